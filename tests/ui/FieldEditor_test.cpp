/*
 * Runs the single field editor over scripted keys and checks the text it leaves and the name of
 * the key that ended it. The editor changes the caller's string in place and gives it back in
 * upper case, cut or padded with blanks to the field width, also after Escape. Enter and Down both
 * count as DOWN. The last test looks at the screen during the same process, where letters keep the
 * case they were typed in.
 */
#include "ui/FieldEditor.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

struct EditCase {
    const char* name;
    // May be shorter or longer than the field: "" in a field of 3 comes back as three blanks,
    // "ABCDEFGH" in one of 5 as "ABCDE".
    std::string initial;
    int width;
    std::vector<std::string> keys;
    std::string expectedText;
    std::string expectedExit;
};

class FieldEditorCases : public ::testing::TestWithParam<EditCase> {};

TEST_P(FieldEditorCases, ReturnsFieldAndExitKey)
{
    const EditCase& c = GetParam();
    test::TestMachine t;
    for (const auto& k : c.keys)
        t.keyboard.keys.push_back(k);
    std::string text = c.initial, exitKey;
    editField(t.machine, text, c.width, 5, 10, exitKey);
    EXPECT_EQ(text, c.expectedText);
    EXPECT_EQ(exitKey, c.expectedExit);
    // The script must be used up exactly. A key left over means the editor ended too early, and
    // one key too few makes the keyboard throw.
    EXPECT_TRUE(t.keyboard.keys.empty()) << "keys left over";
    EXPECT_FALSE(t.screen.text.cursorVisible());
}

const std::string E = key::Enter;
// In OverwriteLastColumnRepeats the cursor stays on column 3 once it gets there, so c, d and e
// replace each other and "ABE" remains. In InsertDropsLastCharacter the X pushes ABC to the right
// and the C falls off the end. End goes to the last column of the field and not behind the text,
// hence "A  Z".
INSTANTIATE_TEST_SUITE_P(
    Keys, FieldEditorCases,
    ::testing::Values(
        EditCase{"EnterIsDown", "ab", 4, {E}, "AB  ", "DOWN"},
        EditCase{"DownIsDown", "", 3, {key::Down}, "   ", "DOWN"}, EditCase{"UpF1F10", "x", 1, {key::Up}, "X", "UP"},
        EditCase{"F1", "x", 1, {key::F1}, "X", "F1"}, EditCase{"F10", "x", 1, {key::F10}, "X", "F10"},
        EditCase{"EscKeepsEditsUpperCased", "abc", 3, {"z", key::Escape}, "ZBC", "ESC"},
        EditCase{"LongTextCutAtOnce", "ABCDEFGH", 5, {key::Escape}, "ABCDE", "ESC"},
        EditCase{"OverwriteLastColumnRepeats", "", 3, {"a", "b", "c", "d", "e", E}, "ABE", "DOWN"},
        EditCase{"InsertDropsLastCharacter", "ABC", 3, {key::Ins, "X", E}, "XAB", "DOWN"},
        EditCase{"HomeBackspaceDoesNothing", "ABC", 3, {key::End, key::Home, key::Backspace, E}, "ABC", "DOWN"},
        EditCase{"HomeDelRemovesFirst", "ABC", 4, {key::Home, key::Del, E}, "BC  ", "DOWN"},
        EditCase{"BackspaceRemovesBefore", "ABC", 4, {key::Right, key::Right, key::Backspace, E}, "AC  ", "DOWN"},
        EditCase{"EndIsLastColumn", "A", 4, {key::End, "Z", E}, "A  Z", "DOWN"},
        EditCase{"LeftStopsAtStart", "AB", 2, {key::Left, "X", E}, "XB", "DOWN"},
        EditCase{"RightStopsAtEnd", "", 2, {key::Right, key::Right, key::Right, "Q", E}, " Q", "DOWN"},
        EditCase{"TildeNeverTyped", "", 2, {"~", "a", E}, "A ", "DOWN"},
        EditCase{"IgnoredKeys",
                 "",
                 2,
                 {key::Tab, key::PgUp, key::PgDn, key::F5, std::string(1, '\x80'), "b", E},
                 "B ",
                 "DOWN"},
        EditCase{"InsThenInsIsOverwrite", "AB", 2, {key::Ins, key::Ins, "X", E}, "XB", "DOWN"}),
    [](const auto& p) { return p.param.name; });

TEST(FieldEditor, ShowsTypedCaseWhileEditingAndCursorShapes)
{
    test::TestMachine t;
    TextScreen& text = t.screen.text;
    text.setColour(15, 4);
    std::string value = "N";
    std::string exitKey;
    // Editing starts in overwrite mode, where y would replace the N; after Ins it pushes the N one
    // cell to the right.
    t.keyboard.keys = {key::Ins, "y"};
    // Stop on Esc after checking the screen: the queue keyboard throws when empty.
    t.keyboard.keys.push_back(key::Escape);
    editField(t.machine, value, 3, 11, 50, exitKey);
    EXPECT_EQ(text.cell(11, 50).code, 'y');  // shown as typed
    EXPECT_EQ(text.cell(11, 51).code, 'N');
    EXPECT_EQ(text.cell(11, 50).fg, 15);
    EXPECT_EQ(text.cell(11, 50).bg, 4);
    // Upper case and padding are applied to the returned text, after the cells checked above were
    // drawn.
    EXPECT_EQ(value, "YN ");
    EXPECT_EQ(text.cursorStart(), 3);  // insert mode shape left as it was
}

}  // namespace
}  // namespace zyl
