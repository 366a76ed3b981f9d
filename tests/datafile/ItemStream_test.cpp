/*
 * Drains a stream into a list of strings and compares it with the items expected from the text.
 * The same text is read from memory and through a reader that hands it over in small pieces, so an
 * item, a quote or a line end cut between two reads must not change the result. The last test does
 * this with an item far longer than one piece.
 */
#include "datafile/ItemStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/PieceReader.h"

namespace zyl {
namespace {

using test::PieceReader;

// Asks atEnd() before next(), so an empty text gives an empty list. Each item is copied into a
// string of its own before the stream moves on.
std::vector<std::string> items(ItemStream stream)
{
    std::vector<std::string> out;
    while (!stream.atEnd())
        out.emplace_back(stream.next());
    return out;
}

TEST(ItemStream, CommasLineEndsAndQuotesInMemoryAndInPieces)
{
    using V = std::vector<std::string>;
    // Blanks before an item are dropped and those after it stay, unless it was quoted. A final
    // comma adds nothing by itself: "a," gives one item, but in "a,\r\n" the line end closes a
    // second, empty one.
    const std::vector<std::pair<std::string, V>> cases = {
        {"Y\r\n3\r\nN\r\n", {"Y", "3", "N"}},
        {"Y\n3", {"Y", "3"}},
        {"Y\r3\r", {"Y", "3"}},
        {"Y,3,,N", {"Y", "3", "", "N"}},
        {"  LPT1 ,\"A, B\"  ,x", {"LPT1 ", "A, B", "x"}},
        {"\"quoted\" tail\r\nnext", {"quoted", "next"}},
        {"\"open, to the end", {"open, to the end"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"1,2\r\n,3\r\n", {"1", "2", "", "3"}},
        {" 7 , 8 ,,, \r\n", {"7 ", "8 ", "", "", ""}},
        {"a,", {"a"}},
        {"a,\r\n", {"a", ""}},
        {"", {}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(items(ItemStream(text)), expected) << text;
        // Pieces of one byte put the CR and LF of a pair in different reads; they must still count
        // as one line end.
        for (std::size_t piece : {1, 2, 3, 7}) {
            PieceReader file(text, piece);
            EXPECT_EQ(items(ItemStream(file)), expected) << text << " in pieces of " << piece;
        }
    }
}

TEST(ItemStream, AByteOrderMarkAtTheStartIsSkippedWhereAskedFor)
{
    using V = std::vector<std::string>;
    const std::string mark = "\xEF\xBB\xBF";
    // A mark alone leaves no item, and one further on is part of its item.
    const std::vector<std::pair<std::string, V>> cases = {
        {mark + "12.5,3\r\n", {"12.5", "3"}},
        {mark, {}},
        {"1," + mark + "2", {"1", mark + "2"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(items(ItemStream(text, ByteOrderMark::skipped)), expected) << text;
        for (std::size_t piece : {1, 2, 7}) {
            PieceReader file(text, piece);
            EXPECT_EQ(items(ItemStream(file, ByteOrderMark::skipped)), expected) << text << " in pieces of " << piece;
        }
    }
    EXPECT_EQ(items(ItemStream(mark + "Y")), V{mark + "Y"}) << "read as text unless asked for";
}

TEST(ItemStream, ItemsLongerThanTheBufferAndManyPieces)
{
    const std::string longItem(200000, '7');
    std::string text = "1.5," + longItem + "\r\n";
    for (int i = 0; i < 30000; ++i)
        text += std::to_string(i) + (i % 3 == 2 ? "\r\n" : ",");
    PieceReader file(text, 4096);
    const std::vector<std::string> read = items(ItemStream(file));
    // 30000 numbers follow "1.5" and the long item, which makes 30002.
    ASSERT_EQ(read.size(), 30002u);
    EXPECT_EQ(read[0], "1.5");
    EXPECT_EQ(read[1], longItem);
    EXPECT_EQ(read[2], "0");
    EXPECT_EQ(read.back(), "29999");
}

}  // namespace
}  // namespace zyl
