/*
 * Types keys one by one into an EntryText and compares the text that is left. A key that does not
 * fit is dropped and typing goes on. The text holds seven characters, point included, or eight
 * once a minus has been typed.
 */
#include "editor/EntryText.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

struct EntryCase {
    const char* keys;  // \b is Backspace
    const char* text;
};

class EntryTextTest : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryTextTest, TakesDigitsOnePointAndALeadingMinus)
{
    EntryText entry;
    for (const char* k = GetParam().keys; *k; ++k)
        entry.type(*k);
    EXPECT_EQ(entry.text(), GetParam().text);
}

// Backspace over the point allows a new one, so "1.\b.5" gives 1.5, whereas the second point of
// "1.2.3" is dropped. Backspace on an empty text does nothing.
INSTANTIATE_TEST_SUITE_P(Keys, EntryTextTest,
                         testing::Values(EntryCase{"12.5", "12.5"}, EntryCase{"-1234567", "-1234567"},
                                         EntryCase{"1.2.3", "1.23"}, EntryCase{"5-", "5"},
                                         EntryCase{"12345678", "1234567"}, EntryCase{"-12345678", "-1234567"},
                                         EntryCase{"1234.567", "1234.56"}, EntryCase{"1.\b.5", "1.5"},
                                         EntryCase{"1.5\b\b.2", "1.2"}, EntryCase{"\b\b7", "7"}, EntryCase{"--3", "-3"},
                                         EntryCase{".", "."},
                                         // The limit of 8 stays after the minus is gone.
                                         EntryCase{"-\b12345678", "12345678"}));

TEST(EntryText, OtherCharactersAreNotEntryKeysAndClearStartsAfresh)
{
    EntryText entry;
    EXPECT_FALSE(entry.type('a'));
    EXPECT_FALSE(entry.type('*'));
    EXPECT_TRUE(entry.type('-'));
    // Clear also takes back the limit of eight that the minus brought, so only seven of the nine
    // digits stay.
    entry.clear();
    for (char c : std::string("123456789"))
        entry.type(c);
    EXPECT_EQ(entry.text(), "1234567");
}

}  // namespace
}  // namespace zyl
