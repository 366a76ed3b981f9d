#include "platform/terminal/TerminalInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Keys.h"

namespace zyl {
namespace {

// The keys of bytes fed at once, then of the quiet after them.
std::vector<std::string> keysOf(std::string_view bytes, TerminalCharset charset = TerminalCharset::Utf8)
{
    TerminalInput input(charset);
    input.feed(bytes);
    std::vector<std::string> keys;
    for (std::string k; !(k = input.next()).empty();)
        keys.push_back(k);
    input.quiet(TerminalInput::sequenceDelayMs);
    for (std::string k; !(k = input.next()).empty();)
        keys.push_back(k);
    return keys;
}

using Keys = std::vector<std::string>;

// Each key in the forms terminals send it, whatever their descriptions say.
TEST(TerminalInput, NamedKeysInEveryCommonForm)
{
    const struct {
        std::string_view bytes;
        std::string key;
    } cases[] = {
        {"\x1b[A", key::Up},
        {"\x1bOA", key::Up},
        {"\x1b[1;5A", key::Up},
        {"\x1b[B", key::Down},
        {"\x1b[C", key::Right},
        {"\x1b[D", key::Left},
        {"\x1b[H", key::Home},
        {"\x1bOH", key::Home},
        {"\x1b[1~", key::Home},
        {"\x1b[7~", key::Home},
        {"\x1b[7^", key::Home},
        {"\x1b[1;2H", key::Home},
        {"\x1b[F", key::End},
        {"\x1bOF", key::End},
        {"\x1b[4~", key::End},
        {"\x1b[8~", key::End},
        {"\x1b[2~", key::Ins},
        {"\x1b[3~", key::Del},
        {"\x1b[3;5~", key::Del},
        {"\x1b[5~", key::PgUp},
        {"\x1b[6~", key::PgDn},
        {"\x1bOP", key::F1},
        {"\x1b[11~", key::F1},
        {"\x1b[[A", key::F1},
        {"\x1b[1;2P", key::F1},
        {"\x1bO2P", key::F1},
        {"\x1b[12~", key::F2},
        {"\x1bOS", key::F4},
        {"\x1b[[E", key::F5},
        {"\x1b[15~", key::F5},
        {"\x1b[17~", key::F6},
        {"\x1b[21~", key::F10},
        {"\x1b[21;2~", key::F10},
        {"\x1bOM", key::Enter},
        {"\x1bOq", "1"},
        {"\x1b[Z", key::Tab},
        {"\x1b"
         "2",
         key::alt(2)},
        {"\x1bs", key::AltS},
        {"\x1b", key::Escape},
        {"\x1bO", key::altOf('o')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keysOf(c.bytes), Keys{c.key}) << testing::PrintToString(std::string(c.bytes));
}

// Sequences that are no key, answers to queries among them, are dropped
// whole, never typed; a character after them is a key again.
TEST(TerminalInput, OtherSequencesAreDroppedWhole)
{
    const std::string_view cases[] = {
        "\x1b[?62;4;22c",
        "\x1b[>41;380;0c",
        "\x1b[6;16;8t",
        "\x1b[?2;0;640;480S",
        "\x1b[24;80R",
        "\x1b[200~\x1b[201~",
        "\x1b[201~",
        "\x1b[99~",
        "\x1b[<0;3;4M",
        "\x1b[I",
        "\x1b]11;rgb:0/0/0\a",
        "\x1b]0;title\x1b\\",
        "\x1bOZ",
        "\x1b[[Z",
        "\x1b[1$x",
    };
    for (const std::string_view bytes : cases)
        EXPECT_EQ(keysOf(std::string(bytes) + "7"), Keys{"7"}) << testing::PrintToString(std::string(bytes));
    // An answer of any length, or cut short by a quiet and never ended.
    EXPECT_EQ(keysOf("\x1b[?" + std::string(20000, '4') + "c7"), Keys{"7"});
    EXPECT_EQ(keysOf("\x1b]" + std::string(20000, 'x') + "\a7"), Keys{"7"});
    EXPECT_EQ(keysOf("\x1b[12;"), Keys{});
    // The same, read a little at a time.
    TerminalInput input(TerminalCharset::Utf8);
    const std::string answer = "\x1b]" + std::string(9000, 'x') + "\x1b\\\x1b[?" + std::string(9000, '4') + "c7";
    std::string got;
    for (std::size_t at = 0; at < answer.size(); at += 100) {
        input.feed(std::string_view(answer).substr(at, 100));
        for (std::string k; !(k = input.next()).empty();)
            got += k;
    }
    EXPECT_EQ(got, "7");
}

// Bytes that are no character of the locale are dropped; the rest is typed.
TEST(TerminalInput, CharactersOfTheLocaleAndNoStrayBytes)
{
    EXPECT_EQ(keysOf("1\xe9"
                     "2\xb2"
                     "3\xc3"
                     "4\x80"
                     "5"),
              (Keys{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(keysOf("\xc3\xa9\xe2\x95\x90\xc3"), (Keys{"\x82", "\xcd"}));
    EXPECT_EQ(keysOf("\xed\xa0\x80\xc0\xaf\xf4\x90\x80\x80x"), Keys{"x"});  // surrogate, overlong, too large
    EXPECT_EQ(keysOf("\xe9\xb2\x9b", TerminalCharset::Latin1), (Keys{"\x82", "\xfd"}));
    EXPECT_EQ(keysOf("a\xe9\xc3\xa9", TerminalCharset::Ascii), Keys{"a"});
    EXPECT_EQ(keysOf("\r\n\x7f\x03\t"), (Keys{key::Enter, key::Enter, key::Backspace, "\x03", key::Tab}));
}

TEST(TerminalInput, PastedTextArrivesAsTyped)
{
    EXPECT_EQ(keysOf("\x1b[200~1\r\n2\x1b\x0c\t\xc3\xa9\x1b[201~\x1b[A"),
              (Keys{"1", key::Enter, "2", key::Tab, "\x82", key::Up}));
}

// A lone Escape, or one cut off from the rest of its sequence, waits for
// the bytes after it until the terminal has been quiet for a moment.
TEST(TerminalInput, EscapeWaitsForTheRestOfItsSequence)
{
    TerminalInput input(TerminalCharset::Utf8);
    input.feed("\x1b");
    EXPECT_EQ(input.next(), "");
    EXPECT_EQ(input.quietNeededMs(), TerminalInput::escapeDelayMs);
    input.quiet(TerminalInput::escapeDelayMs / 2);
    input.feed("[1");
    EXPECT_EQ(input.next(), "");
    input.quiet(TerminalInput::escapeDelayMs);
    input.feed("~7");
    EXPECT_EQ(input.next(), key::Home);
    EXPECT_EQ(input.next(), "7");
    EXPECT_LT(input.quietNeededMs(), 0);

    input.feed("\x1b");
    input.quiet(TerminalInput::escapeDelayMs);
    input.feed("\x1b");
    EXPECT_EQ(input.next(), key::Escape);
    input.quiet(TerminalInput::escapeDelayMs);
    EXPECT_EQ(input.next(), key::Escape);
}

}  // namespace
}  // namespace zyl
