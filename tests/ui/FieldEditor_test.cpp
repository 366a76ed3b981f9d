/*
 * Feeds queued keys to editField and checks the text, the exit key and the cursor it leaves
 * behind. A table of key sequences covers the editing rules, and a separate test looks at the
 * screen after an edit. In these cases the text comes back in upper case, padded or cut to the
 * field width, even when Escape leaves the field.
 */
#include "ui/FieldEditor.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

struct EditCase {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    std::string initial;
    int width;
    // One entry is one key press. The last has to leave the field, because the queue keyboard
    // throws when it runs empty.
    std::vector<std::string> keys;
    std::string expectedText;
    ExitKey expectedExit;
};

class FieldEditorCases : public ::testing::TestWithParam<EditCase> {};

TEST_P(FieldEditorCases, ReturnsFieldAndExitKey)
{
    const EditCase& c = GetParam();
    test::TestMachine t;
    for (const auto& k : c.keys)
        t.keyboard.keys.push_back(k);
    std::string text = c.initial;
    ExitKey exitKey;
    editField(t.machine, text, c.width, 5, 10, exitKey);
    EXPECT_EQ(text, c.expectedText);
    EXPECT_EQ(exitKey, c.expectedExit);
    // A key still queued would mean that the field was left too early.
    EXPECT_TRUE(t.keyboard.keys.empty()) << "keys left over";
    EXPECT_FALSE(t.screen.text.cursorVisible());
}

const std::string E = key::Enter;
// Typing starts at the first column in overwrite mode, and the cursor stops at the last: in width
// 3, a, b and c fill the field, then d and e both land on the third column, giving ABE. In insert
// mode an X before ABC pushes the C out, giving XAB.
INSTANTIATE_TEST_SUITE_P(
    Keys, FieldEditorCases,
    ::testing::Values(
        EditCase{"EnterIsDown", "ab", 4, {E}, "AB  ", ExitKey::down},
        EditCase{"DownIsDown", "", 3, {key::Down}, "   ", ExitKey::down},
        EditCase{"UpF1F10", "x", 1, {key::Up}, "X", ExitKey::up}, EditCase{"F1", "x", 1, {key::F1}, "X", ExitKey::f1},
        EditCase{"F10", "x", 1, {key::F10}, "X", ExitKey::f10},
        EditCase{"EscKeepsEditsUpperCased", "abc", 3, {"z", key::Escape}, "ZBC", ExitKey::esc},
        EditCase{"LongTextCutAtOnce", "ABCDEFGH", 5, {key::Escape}, "ABCDE", ExitKey::esc},
        EditCase{"OverwriteLastColumnRepeats", "", 3, {"a", "b", "c", "d", "e", E}, "ABE", ExitKey::down},
        EditCase{"InsertDropsLastCharacter", "ABC", 3, {key::Ins, "X", E}, "XAB", ExitKey::down},
        EditCase{"HomeBackspaceDoesNothing", "ABC", 3, {key::End, key::Home, key::Backspace, E}, "ABC", ExitKey::down},
        EditCase{"HomeDelRemovesFirst", "ABC", 4, {key::Home, key::Del, E}, "BC  ", ExitKey::down},
        EditCase{
            "BackspaceRemovesBefore", "ABC", 4, {key::Right, key::Right, key::Backspace, E}, "AC  ", ExitKey::down},
        EditCase{"EndIsLastColumn", "A", 4, {key::End, "Z", E}, "A  Z", ExitKey::down},
        EditCase{"LeftStopsAtStart", "AB", 2, {key::Left, "X", E}, "XB", ExitKey::down},
        EditCase{"RightStopsAtEnd", "", 2, {key::Right, key::Right, key::Right, "Q", E}, " Q", ExitKey::down},
        EditCase{"TildeNeverTyped", "", 2, {"~", "a", E}, "A ", ExitKey::down},
        EditCase{"IgnoredKeys",
                 "",
                 2,
                 {key::Tab, key::PgUp, key::PgDn, key::F5, std::string(1, '\x80'), "b", E},
                 "B ",
                 ExitKey::down},
        EditCase{"InsThenInsIsOverwrite", "AB", 2, {key::Ins, key::Ins, "X", E}, "XB", ExitKey::down}),
    [](const auto& p) { return p.param.name; });

TEST(FieldEditor, ShowsTypedCaseWhileEditingAndCursorShapes)
{
    test::TestMachine t;
    TextScreen& text = t.screen.text;
    text.setColour(15, 4);
    std::string value = "N";
    ExitKey exitKey;
    t.keyboard.keys = {key::Ins, "y"};
    // Stop on Esc after checking the screen: the queue keyboard throws when empty.
    t.keyboard.keys.push_back(key::Escape);
    editField(t.machine, value, 3, 11, 50, exitKey);
    EXPECT_EQ(text.cell(11, 50).code, 'y');  // shown as typed
    EXPECT_EQ(text.cell(11, 51).code, 'N');
    EXPECT_EQ(text.cell(11, 50).fg, 15);
    EXPECT_EQ(text.cell(11, 50).bg, 4);
    // N is padded to three characters, y goes in before it, and the upper case comes with the
    // return.
    EXPECT_EQ(value, "YN ");
    EXPECT_EQ(text.cursorStart(), 3);  // insert mode shape left as it was
}

}  // namespace
}  // namespace zyl
