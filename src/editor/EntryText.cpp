/*
 * Builds the text of a number one key at a time from digits, one point and a leading minus. type
 * returns false only for characters it has no use for, and true even when a full text leaves a
 * digit out.
 */
#include "editor/EntryText.h"

namespace zyl {

bool EntryText::type(char c)
{
    if (c >= '0' && c <= '9') {
        if (text_.size() < limit_)
            text_ += c;
    } else if (c == '\b') {
        // Checked while the point is still the last character; once it is removed, another may be
        // typed.
        if (!text_.empty() && text_.back() == '.')
            pointTyped_ = false;
        if (!text_.empty())
            text_.pop_back();
    } else if (c == '.') {
        if (text_.size() < limit_ && !pointTyped_) {
            text_ += c;
            pointTyped_ = true;
        }
    } else if (c == '-') {
        if (text_.empty()) {
            text_ += c;
            limit_ = limitAfterMinus;
        }
    } else {
        return false;
    }
    return true;
}

void EntryText::clear()
{
    text_.clear();
    limit_ = normalLimit;
    pointTyped_ = false;
}

}  // namespace zyl
