/*
 * Checks the two mappings from terminal input to the program's key strings: single characters
 * through keyForCharacter, and Alt combinations through key::altOf. In both, an empty string means
 * no key.
 */
#include "platform/terminal/TerminalKeys.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"

namespace zyl {
namespace {

TEST(TerminalKeys, CharactersAsTheWindowGivesThem)
{
    struct Case {
        char32_t c;
        std::string expected;
    };
    // Characters past ASCII come out as code page 437 bytes, so é is 0x82; the euro sign, which
    // that page lacks, gives nothing.
    const Case cases[] = {
        {U'\r', key::Enter}, {U'\n', key::Enter}, {127, key::Backspace}, {U'\b', key::Backspace},
        {U'\t', key::Tab},   {27, key::Escape},   {3, "\x03"},           {U'a', "a"},
        {U'é', "\x82"},      {U'\u2550', "\xcd"}, {U'\u20ac', ""},       {28, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyForCharacter(c.c), c.expected) << static_cast<int>(c.c);
}

TEST(TerminalKeys, AltWithDigitsAndLettersAsTheBiosGaveIt)
{
    EXPECT_EQ(key::altOf('1'), key::alt(1));
    EXPECT_EQ(key::altOf('5'), key::alt(5));
    EXPECT_EQ(key::altOf('0'), key::extended(129));
    EXPECT_EQ(key::altOf('i'), key::AltI);
    // Upper and lower case letters both find their Alt key.
    EXPECT_EQ(key::altOf('P'), key::AltP);
    EXPECT_EQ(key::altOf('s'), key::AltS);
    EXPECT_EQ(key::altOf('['), "");
    EXPECT_EQ(key::altOf('\0'), "");
}

}  // namespace
}  // namespace zyl
