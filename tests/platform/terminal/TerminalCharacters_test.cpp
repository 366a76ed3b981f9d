#include "platform/terminal/TerminalCharacters.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

// Frames single and double in the terminal's own line drawing, letters in
// the locale's characters or plain, nothing past ASCII elsewhere.
TEST(TerminalCharacters, NarrowCharactersForLocalesOtherThanUtf8)
{
    const struct {
        char32_t symbol;
        bool latin1;
        NarrowCharacter expected;
    } cases[] = {
        {U'A', false, {'A', false}},      {U'\u2550', false, {'q', true}},    {U'\u2500', false, {'q', true}},
        {U'\u2551', false, {'x', true}},  {U'\u2554', false, {'l', true}},    {U'\u255D', false, {'j', true}},
        {U'\u2560', false, {'t', true}},  {U'\u253C', false, {'n', true}},    {U'\u2588', false, {'0', true}},
        {U'\u2591', false, {'a', true}},  {U'\u2191', false, {'-', true}},    {U'\u00B1', false, {'g', true}},
        {U'\u00E9', false, {'e', false}}, {U'\u00E9', true, {'\xe9', false}}, {U'\u03A3', false, {'?', false}},
        {U'\u00A0', false, {' ', false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(narrowCharacter(c.symbol, c.latin1), c.expected) << static_cast<int>(c.symbol);
}

}  // namespace
}  // namespace zyl
