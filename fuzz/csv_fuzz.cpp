// The item reader of comma-separated files (import, condense, the editor's
// import) on any bytes. It never yields more items than the text has
// separators plus one, and reading the file piece by piece, at whatever
// sizes the pieces come, gives the same items as reading the whole text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/ItemStream.h"

namespace {

// A file handed out in pieces whose sizes the first input byte chooses.
class PieceReader : public zyl::FileReader {
public:
    PieceReader(std::string_view text, std::size_t piece) : text_(text), piece_(piece) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        const std::size_t n = std::min({size, piece_, text_.size() - pos_});
        std::copy_n(text_.data() + pos_, n, buffer);
        pos_ += n;
        return n;
    }

private:
    std::string_view text_;
    std::size_t piece_;
    std::size_t pos_ = 0;
};

std::vector<std::string> itemsOf(zyl::ItemStream& stream)
{
    std::vector<std::string> items;
    while (!stream.atEnd())
        items.emplace_back(stream.next());
    return items;
}

// Commas and line ends; CR LF is one line end.
std::size_t separators(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == ',' || text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    zyl::ItemStream whole(text);
    const std::vector<std::string> items = itemsOf(whole);
    if (items.size() > separators(text) + 1)
        std::abort();
    PieceReader reader(text, piece);
    zyl::ItemStream pieces(reader);
    if (itemsOf(pieces) != items)
        std::abort();
    // With the byte-order mark skipped, as the comma-separated files are
    // read: the same items in memory and in pieces, and the same as without
    // once the text does not begin with the mark.
    zyl::ItemStream wholeSkipping(text, zyl::ByteOrderMark::skipped);
    const std::vector<std::string> skipped = itemsOf(wholeSkipping);
    PieceReader again(text, piece);
    zyl::ItemStream piecesSkipping(again, zyl::ByteOrderMark::skipped);
    if (itemsOf(piecesSkipping) != skipped || (!text.starts_with("\xEF\xBB\xBF") && skipped != items))
        std::abort();
    return 0;
}
