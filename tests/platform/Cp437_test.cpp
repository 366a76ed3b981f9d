/*
 * Checks the code page 437 mapping in both directions, and that the UTF-8 decoder reads back what
 * the encoder writes and steps over broken bytes.
 */
#include "platform/Cp437.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

TEST(Cp437, EveryCodeRoundTripsThroughUnicode)
{
    for (int code = 1; code < 256; ++code) {
        const auto back = unicodeToCp437(cp437ToUnicode(static_cast<std::uint8_t>(code)));
        ASSERT_TRUE(back.has_value()) << code;
        EXPECT_EQ(*back, code);
    }
    EXPECT_EQ(unicodeToCp437(U' '), 32) << "a blank is 32, not the blank-looking 0";
    EXPECT_FALSE(unicodeToCp437(U'\u20AC').has_value()) << "the euro sign is not in code page 437";
}

TEST(Cp437, Utf8DecodesWhatItEncodesAndReplacesBrokenBytes)
{
    const std::string text = "a" + utf8(0x00E9) + utf8(0x2554) + "\xF0\x9F\x98\x80";
    std::size_t pos = 0;
    EXPECT_EQ(nextCodePoint(text, pos), U'a');
    EXPECT_EQ(nextCodePoint(text, pos), 0x00E9u);
    EXPECT_EQ(nextCodePoint(text, pos), 0x2554u);
    EXPECT_EQ(nextCodePoint(text, pos), 0x1F600u);
    EXPECT_EQ(pos, text.size());

    for (const std::string broken : {"\xC3", "\xE2\x95", "\x80", "\xC3("}) {
        pos = 0;
        EXPECT_EQ(nextCodePoint(broken, pos), 0xFFFDu) << broken.size();
        // Just one byte is consumed even when more was expected, so after "\xC3(" the next call
        // can still read the bracket as a character.
        EXPECT_EQ(pos, 1u);
    }
}

}  // namespace
}  // namespace zyl
