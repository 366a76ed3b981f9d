/*
 * Checks the box in which a failure is reported: the line failureLine makes from a code, then what
 * reportFailure draws, sounds and returns. The key that answers the box is queued before the call,
 * because reportFailure comes back only with the answer: Abort for Escape, Restart for the other
 * key tried. Each drawing test has a TestMachine of its own, so no screen or tone carries over.
 */
#include "shell/ErrorBox.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

TEST(ErrorBox, FailureLines)
{
    // The number is always the code's own, even where the text is shared: 5 and 9 both read
    // UNEXPECTED ERROR but keep their numbers.
    const std::vector<std::pair<int, std::string>> cases = {{53, "ERROR # 53 : FILE NOT FOUND"},
                                                            {27, "ERROR # 27 : OUT OF PAPER"},
                                                            {5, "ERROR # 5 : UNEXPECTED ERROR"},
                                                            {62, "ERROR # 62 : INPUT PAST END OF FILE"},
                                                            {75, "ERROR # 75 : PATH/FILE ACCESS ERROR"},
                                                            {7, "ERROR # 7 : OUT OF MEMORY"},
                                                            {11, "ERROR # 11 : DIVISION BY ZERO"},
                                                            {14, "ERROR # 14 : OUT OF STRING SPACE"},
                                                            {24, "ERROR # 24 : DEVICE TIMEOUT"},
                                                            {25, "ERROR # 25 : DEVICE FAULT"},
                                                            {52, "ERROR # 52 : BAD FILENAME OR NUMBER"},
                                                            {54, "ERROR # 54 : BAD FILE MODE"},
                                                            {55, "ERROR # 55 : FILE ALREADY OPEN"},
                                                            {57, "ERROR # 57 : DEVICE I/O ERROR"},
                                                            {61, "ERROR # 61 : DISK FULL"},
                                                            {64, "ERROR # 64 : BAD FILENAME"},
                                                            {68, "ERROR # 68 : DEVICE UNAVAILABLE"},
                                                            {69, "ERROR # 69 : COMM BUFFER OVERFLOW"},
                                                            {70, "ERROR # 70 : PERMISSION DENIED"},
                                                            {71, "ERROR # 71 : DISK NOT READY"},
                                                            {72, "ERROR # 72 : DISK-MEDIA ERROR"},
                                                            {76, "ERROR # 76 : PATH NOT FOUND"},
                                                            {81, "ERROR # 81 : INVALID NAME"},
                                                            {9, "ERROR # 9 : UNEXPECTED ERROR"}};
    // The codes by their numbers: each name stands for the number the box shows.
    for (const auto& [code, line] : cases)
        EXPECT_EQ(failureLine(static_cast<FailureCode>(code)), line);
}

TEST(ErrorBox, DrawnOnTheTextScreenFromGraphics)
{
    test::TestMachine t;
    // An assertion that ends the test, since without graphics mode the later check that the box
    // left it would prove nothing.
    ASSERT_TRUE(t.screen.setGraphicsMode(12));
    t.keyboard.keys = {"x"};
    EXPECT_EQ(reportFailure(t.machine, FailureCode::FileNotFound), AfterFailure::Restart);
    const TextScreen& text = t.screen.text;
    EXPECT_FALSE(t.screen.inGraphics());
    // The arguments are row, column and length. The length must fit the expected text exactly:
    // "ERROR # 53 : FILE NOT FOUND" has 27 characters, so 27 are read from column 22.
    EXPECT_EQ(text.textAt(8, 37, 9), "[ OOPS! ]");
    EXPECT_EQ(text.textAt(10, 22, 27), "ERROR # 53 : FILE NOT FOUND");
    EXPECT_EQ(text.textAt(12, 22, 39), "You may abort ZYL by pressing the <ESC>");
    EXPECT_EQ(text.textAt(14, 22, 26), "by pressing any other key.");
    // Two opposite corners pin the box's place and size: rows 8 to 16 and columns 20 to 63, with
    // the message inside from column 22.
    EXPECT_EQ(text.cell(8, 20).code, 201);
    EXPECT_EQ(text.cell(16, 63).code, 188);
    EXPECT_EQ(text.cell(10, 22).fg, 15);
    EXPECT_EQ(text.cell(10, 22).bg, 4);
    // The whole list is compared, so a second tone would fail as surely as a wrong one.
    EXPECT_EQ(t.tones.played, (std::vector<std::pair<int, double>>{{50, 20}}));
}

TEST(ErrorBox, DrawnOverTheTextScreenAsItStands)
{
    test::TestMachine t;
    // Row 1 lies outside the box. Its text must still be there afterwards, which shows that from
    // text mode the box is drawn without clearing the screen first.
    t.screen.text.printAt(1, 1, "MAIN MENU");
    t.keyboard.keys = {"x"};
    reportFailure(t.machine, FailureCode::InputPastEndOfFile);
    EXPECT_EQ(t.screen.text.textAt(1, 1, 9), "MAIN MENU");
    EXPECT_EQ(t.screen.text.textAt(10, 22, 35), "ERROR # 62 : INPUT PAST END OF FILE");
}

TEST(ErrorBox, EscapeAbortsAndClears)
{
    test::TestMachine t;
    t.keyboard.keys = {key::Escape};
    EXPECT_EQ(reportFailure(t.machine, FailureCode::Unexpected), AfterFailure::Abort);
    // The ten cells where the error line began must be blank, so Escape takes the box away. After
    // the other key it stays, which is why the tests above can read it once reportFailure has
    // returned.
    EXPECT_EQ(t.screen.text.textAt(10, 22, 10), std::string(10, ' '));
    EXPECT_EQ(t.screen.text.cell(1, 1).bg, 0);
}

}  // namespace
}  // namespace zyl
