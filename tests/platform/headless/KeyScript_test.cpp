/*
 * Feeds key scripts to parseKeyScript and compares the kind and value of the steps it returns, or
 * expects std::invalid_argument for a script it must refuse.
 */
#include "platform/headless/KeyScript.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Keys.h"

namespace zyl {
namespace {

using Kind = ScriptStep::Kind;

TEST(KeyScript, CharactersSpecialKeysAndDirectives)
{
    // A doubled brace stands for one brace, the line end yields no step, and {AHEAD} makes the key
    // after it an Ahead step instead of a Key.
    const auto steps = parseKeyScript("a{{\r\n{F10}{ALT+3}{SNAP menu}{ESC}{AHEAD}x{AHEAD}{ENTER}");
    const std::vector<std::pair<Kind, std::string>> expected = {
        {Kind::Key, "a"},     {Kind::Key, "{"},         {Kind::Key, key::F10}, {Kind::Key, key::alt(3)},
        {Kind::Snap, "menu"}, {Kind::Key, key::Escape}, {Kind::Ahead, "x"},    {Kind::Ahead, key::Enter}};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].kind, expected[i].first) << i;
        EXPECT_EQ(steps[i].value, expected[i].second) << i;
    }
}

TEST(KeyScript, AllNamedKeysAreKnown)
{
    const auto steps = parseKeyScript(
        "{ENTER}{ESC}{BKSP}{TAB}{UP}{DOWN}{LEFT}{RIGHT}{HOME}{END}{PGUP}{PGDN}{INS}{DEL}"
        "{F1}{F2}{F3}{F4}{F5}{F6}{F7}{F8}{F9}{F10}{ALT+1}{ALT+2}{ALT+3}{ALT+4}{ALT+5}{ALT+I}{ALT+P}{ALT+S}");
    EXPECT_EQ(steps.size(), 32u);
    EXPECT_EQ(steps[14].value, key::F1);
    // The length is passed because the key starts with a zero byte, at which a plain literal would
    // end. Index 24 follows 14 named keys and 10 function keys.
    EXPECT_EQ(steps[24].value, std::string("\0x", 2));  // Alt+1 is scan code 120
}

TEST(KeyScript, BadScriptsNameTheProblem)
{
    // The last script needs its length of 10 for the same reason. A trailing {AHEAD} is refused
    // because no key follows it.
    for (const std::string& bad : std::vector<std::string>{"{NOPE}", "{F1", "{SNAP ../x}", "{SNAP a/b}", "a{AHEAD}",
                                                           std::string("{SNAP a\0b}", 10)})
        EXPECT_THROW(parseKeyScript(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace zyl
