// The terminal on the text screen: what a command processor writes, in the
// colours and at the places of the PC's screen, and what the keys send.
#include "platform/posix/TerminalScreen.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"

namespace zyl {
namespace {

class TerminalScreenTest : public testing::Test {
protected:
    TextScreen text;
    std::string sent;
    // Declared last and so destroyed first, while the screen and the string it works on still
    // exist.
    std::unique_ptr<TerminalScreen> terminal;

    // The terminal takes over the screen as it stands at this moment, so a test that prepares text
    // or a cursor position does so before calling this. Bytes the terminal sends collect in sent.
    void start()
    {
        terminal = std::make_unique<TerminalScreen>(text, [this](std::string_view b) { sent += b; });
    }
    // Writing is followed by update, so the checks on text see the finished result.
    void show(std::string_view bytes)
    {
        terminal->write(bytes);
        terminal->update();
    }
};

TEST_F(TerminalScreenTest, StartsFromTheScreenAsItStandsAndScrollsIt)
{
    text.setColour(15, 4);
    text.printAt(2, 26, "BAND");
    text.setColour(7, 0);
    text.locate(6, 1);
    start();
    show("$ ");
    EXPECT_EQ(text.textAt(2, 26, 4), "BAND");
    EXPECT_EQ(text.cell(2, 26).fg, 15);
    EXPECT_EQ(text.cell(2, 26).bg, 4);
    EXPECT_EQ(text.textAt(6, 1, 2), "$ ");
    EXPECT_EQ(text.cursorRow(), 6);
    EXPECT_EQ(text.cursorColumn(), 3);
    EXPECT_TRUE(text.cursorVisible());
    // Output past the last row scrolls the band away.
    show(std::string(21, '\n'));
    // From row 6, 21 line feeds lead to row 27, two past the last of 25 rows. The screen scrolls
    // by two: the band on row 2 is gone and the prompt moves from row 6 to 4.
    EXPECT_EQ(text.textAt(1, 26, 4), "    ");
    EXPECT_EQ(text.textAt(4, 1, 2), "$ ");
}

TEST_F(TerminalScreenTest, ColoursAndCharactersAreThePcs)
{
    start();
    struct Case {
        const char* sgr;
        int fg, bg;
        bool blink;
    };
    // Terminal and PC number the colours with the red and blue bits swapped: red, 31, is PC colour
    // 4, and yellow, 43, is 6. Bright adds 8, so bold green becomes 10. The last case is a full
    // RGB colour that must land on PC colour 14.
    const Case cases[] = {
        {"", 7, 0, false},
        {"\x1b[31m", 4, 0, false},
        {"\x1b[34;43m", 1, 6, false},
        {"\x1b[1;32m", 10, 0, false},
        {"\x1b[96m", 11, 0, false},
        {"\x1b[7m", 0, 7, false},
        {"\x1b[5m", 7, 0, true},
        {"\x1b[38;2;255;255;85m", 14, 0, false},
    };
    int row = 1;
    for (const Case& c : cases) {
        // Each case gets its own row and a reset first, so no attribute carries over from the one
        // before.
        show("\x1b[" + std::to_string(row) + ";1H\x1b[0m" + c.sgr + "x");
        const Cell& cell = text.cell(row, 1);
        EXPECT_EQ(cell.fg, c.fg) << row;
        EXPECT_EQ(cell.bg, c.bg) << row;
        EXPECT_EQ(cell.blink, c.blink) << row;
        ++row;
    }
    show("\x1b[20;1H\x1b[0m\xE2\x95\x94\xC3\xA9\xE2\x82\xAC");  // a frame corner, e acute, and a euro sign the PC lacks
    // Several UTF-8 bytes become one cell each, in the PC's character set, with a question mark
    // for what it lacks.
    EXPECT_EQ(text.textAt(20, 1, 3), "\xC9\x82?");
}

TEST_F(TerminalScreenTest, KeysSendWhatATerminalSends)
{
    start();
    // The reverse of the output: PC character 0x82 leaves as the two UTF-8 bytes of e acute. An
    // extended key without a terminal sequence, here Alt+1, sends nothing.
    const std::pair<std::string, std::string> cases[] = {
        {"a", "a"},           {key::Enter, "\r"},       {key::Backspace, "\x7f"}, {key::Escape, "\x1b"},
        {key::Up, "\x1b[A"},  {key::Left, "\x1b[D"},    {key::Del, "\x1b[3~"},    {"\x03", "\x03"},
        {"\x82", "\xC3\xA9"}, {key::extended(120), ""},
    };
    for (const auto& [k, bytes] : cases) {
        sent.clear();
        terminal->press(k);
        EXPECT_EQ(sent, bytes) << static_cast<int>(static_cast<unsigned char>(k.back()));
    }
}

TEST_F(TerminalScreenTest, AHiddenCursorIsHidden)
{
    start();
    // The private mode 25 switches the cursor: l hides it and h shows it again.
    show("\x1b[?25l");
    EXPECT_FALSE(text.cursorVisible());
    show("\x1b[?25h");
    EXPECT_TRUE(text.cursorVisible());
}

}  // namespace
}  // namespace zyl
