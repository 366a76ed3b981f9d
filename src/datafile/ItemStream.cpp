#include "datafile/ItemStream.h"

namespace zyl {

namespace {
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
}

std::string ItemStream::next()
{
    while (!atEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
        ++pos_;
    std::string item;
    if (!atEnd() && text_[pos_] == '"') {
        const std::size_t close = text_.find('"', pos_ + 1);
        const std::size_t stop = close == std::string_view::npos ? text_.size() : close;
        item = text_.substr(pos_ + 1, stop - pos_ - 1);
        pos_ = close == std::string_view::npos ? text_.size() : close + 1;
        // Anything between the closing quote and the separator is dropped.
        while (!atEnd() && text_[pos_] != ',' && !isLineEnd(text_[pos_]))
            ++pos_;
    } else {
        const std::size_t start = pos_;
        while (!atEnd() && text_[pos_] != ',' && !isLineEnd(text_[pos_]))
            ++pos_;
        item = text_.substr(start, pos_ - start);
    }
    if (!atEnd() && text_[pos_] == ',') {
        ++pos_;
    } else {
        if (!atEnd() && text_[pos_] == '\r')
            ++pos_;
        if (!atEnd() && text_[pos_] == '\n')
            ++pos_;
    }
    return item;
}

}  // namespace zyl
