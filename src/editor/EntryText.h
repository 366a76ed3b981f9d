#pragma once
// The number being typed for the current cell: digits, one decimal point
// and a leading minus, at most 7 characters (8 after a leading minus).
#include <string>

namespace zyl {

class EntryText {
public:
    const std::string& text() const { return text_; }
    bool empty() const { return text_.empty(); }

    // A digit, "." or "-" as the entry takes it, Backspace removing the
    // last character. Returns false for any other character. A key that
    // does not apply (a digit beyond the limit, a second point, a minus
    // after the first character) changes nothing.
    bool type(char c);
    // The entry is committed or abandoned: empty, limit 7, no point.
    void clear();

private:
    static constexpr std::size_t normalLimit = 7, limitAfterMinus = 8;

    std::string text_;
    std::size_t limit_ = normalLimit;
    bool pointTyped_ = false;
};

}  // namespace zyl
