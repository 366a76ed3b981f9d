#include "datafile/ItemStream.h"

#include <array>
#include <cstring>
#include <optional>

namespace zyl {

namespace {

constexpr std::size_t pieceSize = 64 * 1024;

constexpr auto separators = [] {
    std::array<bool, 256> table{};
    table[','] = table['\r'] = table['\n'] = true;
    return table;
}();

bool isSeparator(char c) { return separators[static_cast<unsigned char>(c)]; }

struct ScannedItem {
    std::size_t begin = 0, end = 0;  // the item's text
    std::size_t next = 0;            // just after its separator
    bool endsLine = true;            // a line end or the end of the text follows it
};

// The item at pos of text. While more text may follow (!whole), an item
// that reaches the end of the text is not known to be complete: nothing
// comes back and the caller reads more. A CR at the end is such a case too,
// since an LF after it belongs to the same line end.
std::optional<ScannedItem> scanItem(std::string_view text, std::size_t pos, bool whole)
{
    const std::size_t size = text.size();
    while (pos < size && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    ScannedItem item;
    if (pos < size && text[pos] == '"') {
        const std::size_t close = text.find('"', pos + 1);
        if (close == std::string_view::npos && !whole)
            return std::nullopt;
        item.begin = pos + 1;
        item.end = close == std::string_view::npos ? size : close;
        pos = close == std::string_view::npos ? size : close + 1;
        // Anything between the closing quote and the separator is dropped.
        while (pos < size && !isSeparator(text[pos]))
            ++pos;
    } else {
        item.begin = pos;
        while (pos < size && !isSeparator(text[pos]))
            ++pos;
        item.end = pos;
    }
    if (pos == size) {
        if (!whole)
            return std::nullopt;
    } else if (text[pos] == ',') {
        item.endsLine = false;
        ++pos;
    } else {
        if (text[pos] == '\r') {
            if (pos + 1 == size && !whole)
                return std::nullopt;
            ++pos;
        }
        if (pos < size && text[pos] == '\n')
            ++pos;
    }
    item.next = pos;
    return item;
}

}  // namespace

void ItemStream::skipByteOrderMark()
{
    if (started_)
        return;
    started_ = true;
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    while (text_.size() - pos_ < mark.size() && !fileEnded_)
        readMore();
    if (text_.substr(pos_).starts_with(mark))
        pos_ += mark.size();
}

bool ItemStream::nothingMoreInTheFile()
{
    while (pos_ >= text_.size() && !fileEnded_)
        readMore();
    return pos_ >= text_.size();
}

std::string_view ItemStream::next()
{
    skipByteOrderMark();
    for (;;) {
        if (const auto item = scanItem(text_, pos_, fileEnded_)) {
            pos_ = item->next;
            endedLine_ = item->endsLine;
            return text_.substr(item->begin, item->end - item->begin);
        }
        readMore();
    }
}

void ItemStream::readMore()
{
    // In a file stream the text is always the front of the buffer.
    const std::size_t rest = text_.size() - pos_;
    if (rest > 0 && pos_ > 0)
        std::memmove(buffer_.data(), buffer_.data() + pos_, rest);
    if (buffer_.empty())
        buffer_.resize(pieceSize);
    else if (rest == buffer_.size())
        buffer_.resize(2 * buffer_.size());  // one item longer than the buffer
    const std::size_t got = file_->read(buffer_.data() + rest, buffer_.size() - rest);
    fileEnded_ = got == 0;
    text_ = std::string_view(buffer_.data(), rest + got);
    pos_ = 0;
}

}  // namespace zyl
