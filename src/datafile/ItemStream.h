#pragma once
// A text read as a stream of items, as ZYL.CFG and comma-separated files
// are: commas and line ends (CR LF, LF or CR) alike end an item, blanks
// before an item are skipped, an item in double quotes is taken without them
// and may hold commas, and two separators in a row give an empty item.
#include <string>
#include <string_view>

namespace zyl {

class ItemStream {
public:
    explicit ItemStream(std::string_view text) : text_(text) {}

    // True when nothing is left to read.
    bool atEnd() const { return pos_ >= text_.size(); }
    // The next item (empty at the end).
    std::string next();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace zyl
