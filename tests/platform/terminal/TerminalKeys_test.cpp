#include "platform/terminal/TerminalKeys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include "platform/Keys.h"

namespace zyl {
namespace {

TEST(TerminalKeys, FunctionKeysGiveTheWindowsKeyStrings)
{
    struct Case {
        int code;
        std::string expected;
    };
    const Case cases[] = {
        {KEY_F(1), key::F1},     {KEY_F(5), key::F5},     {KEY_F(10), key::F10},
        {KEY_F(11), ""},         {KEY_UP, key::Up},       {KEY_DOWN, key::Down},
        {KEY_LEFT, key::Left},   {KEY_RIGHT, key::Right}, {KEY_HOME, key::Home},
        {KEY_END, key::End},     {KEY_PPAGE, key::PgUp},  {KEY_NPAGE, key::PgDn},
        {KEY_IC, key::Ins},      {KEY_DC, key::Del},      {KEY_BACKSPACE, key::Backspace},
        {KEY_ENTER, key::Enter}, {KEY_BTAB, key::Tab},    {KEY_A1, key::Home},
        {KEY_C3, key::PgDn},     {KEY_MOUSE, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyForCursesKey(c.code), c.expected) << c.code;
}

TEST(TerminalKeys, CharactersAsTheWindowGivesThem)
{
    struct Case {
        char32_t c;
        std::string expected;
    };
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
    EXPECT_EQ(key::altOf('P'), key::AltP);
    EXPECT_EQ(key::altOf('s'), key::AltS);
    EXPECT_EQ(key::altOf('['), "");
    EXPECT_EQ(key::altOf('\0'), "");
}

}  // namespace
}  // namespace zyl
