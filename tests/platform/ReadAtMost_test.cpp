#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "platform/FileSystem.h"

#include "support/PieceReader.h"

namespace zyl {
namespace {

using test::PieceReader;

// A text of n bytes that shows a byte out of place or lost.
std::string numbered(std::size_t n)
{
    std::string text(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>('a' + i % 23);
    return text;
}

TEST(ReadAtMost, ReadsTheWholeOfWhatFitsAndRefusesWhatIsLonger)
{
    struct Case {
        std::size_t size, limit, piece;
        bool read;
    };
    const Case cases[] = {
        {0, 0, 4096, true},             // an empty file under no room at all
        {0, 10, 4096, true},            // an empty file
        {10, 10, 4096, true},           // exactly the limit
        {11, 10, 4096, false},          // one byte past it
        {11, 10, 1, false},             // the same a byte at a time
        {200000, 300000, 65536, true},  // several pieces, the last one short
        {200000, 300000, 7, true},      // short reads all the way
        {300000, 299999, 65536, false}  // refused only past the limit
    };
    for (const Case& c : cases) {
        PieceReader reader(numbered(c.size), c.piece);
        const std::optional<std::string> text = readAtMost(reader, c.limit);
        ASSERT_EQ(text.has_value(), c.read) << c.size << " bytes, limit " << c.limit << ", pieces of " << c.piece;
        if (text) {
            EXPECT_EQ(*text, numbered(c.size)) << c.size << " bytes in pieces of " << c.piece;
        }
    }
}

TEST(ReadAtMost, AsksForNoMoreThanOneBytePastTheLimit)
{
    PieceReader reader(numbered(1000000), 65536);
    EXPECT_FALSE(readAtMost(reader, 100).has_value());
    EXPECT_EQ(reader.asked, 101u);
}

}  // namespace
}  // namespace zyl
