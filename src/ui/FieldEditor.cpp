/*
 * Edits one fixed-width field on the screen, key by key, until a key that leaves it. The field
 * stays exactly width characters long and offset, the cursor's place in it, stays from 0 to width
 * - 1; each change to the text keeps both and then reprints the field. The text goes back to the
 * caller however the field was left, Escape included, so the caller must judge by exitKey.
 */
#include "ui/FieldEditor.h"

#include "platform/Keys.h"

namespace zyl {

namespace {
constexpr int overwriteStart = 6, insertStart = 3, cursorEndLine = 7;

void reprint(TextScreen& text, const std::string& field, int row, int col, int offset)
{
    text.setCursorVisible(false);
    text.printAt(row, col, field);
    text.locate(row, col + offset);
    text.setCursorVisible(true);
}

// The blank added at the end makes up for the erased character and keeps the width.
void removeAt(std::string& field, int offset)
{
    field.erase(static_cast<std::size_t>(offset), 1);
    field += ' ';
}
}  // namespace

void editField(Machine& machine, std::string& text, int width, int row, int col, ExitKey& exitKey)
{
    TextScreen& screen = machine.text();
    std::string field = text.substr(0, static_cast<std::size_t>(width));
    field.resize(static_cast<std::size_t>(width), ' ');

    screen.printAt(row, col, field);
    screen.locate(row, col);
    screen.setCursorShape(overwriteStart, cursorEndLine);
    screen.setCursorVisible(true);
    int offset = 0;
    bool insert = false;
    // Enter and the down arrow rely on this value and simply break.
    exitKey = ExitKey::down;

    for (;;) {
        const std::string k = machine.keyboard.wait();
        // The tilde is code 126 and would pass the printable test below, so it is kept out here.
        if (k.empty() || k == "~")
            continue;
        if (k == key::Enter)
            break;
        if (k == key::Right) {
            if (offset + 1 < width)
                screen.locate(row, col + ++offset);
        } else if (k == key::Left) {
            if (offset > 0)
                screen.locate(row, col + --offset);
        } else if (k == key::Backspace) {
            if (offset > 0) {
                // Stepping back first makes this erase the character left of the cursor; Del
                // erases the one under it.
                removeAt(field, --offset);
                reprint(screen, field, row, col, offset);
            }
        } else if (k == key::Home) {
            offset = 0;
            screen.locate(row, col);
        } else if (k == key::End) {
            offset = width - 1;
            screen.locate(row, col + offset);
        } else if (k == key::Up) {
            exitKey = ExitKey::up;
            break;
        } else if (k == key::Down) {
            break;
        } else if (k == key::F1) {
            exitKey = ExitKey::f1;
            break;
        } else if (k == key::F10) {
            exitKey = ExitKey::f10;
            break;
        } else if (k == key::Escape) {
            exitKey = ExitKey::esc;
            break;
        } else if (k == key::Del) {
            removeAt(field, offset);
            reprint(screen, field, row, col, offset);
        } else if (k == key::Ins) {
            insert = !insert;
            screen.setCursorShape(insert ? insertStart : overwriteStart, cursorEndLine);
        } else if (k.size() == 1 && k[0] >= 32 && k[0] <= 126) {
            const int p = offset + 1;
            if (insert) {
                // The field is one too long for a moment and the resize drops its last character:
                // X typed at offset 1 of \"ABCD\" gives \"AXBC\".
                field.insert(static_cast<std::size_t>(p - 1), 1, k[0]);
                field.resize(static_cast<std::size_t>(width));
            } else {
                field[static_cast<std::size_t>(p - 1)] = k[0];
            }
            // The cursor stops at the last column: at width 8, typing at offset 7 gives p = 8 and
            // offset stays 7.
            offset = p == width ? width - 1 : p;
            reprint(screen, field, row, col, offset);
        }
    }

    screen.setCursorVisible(false);
    text = upperCase(field);
}

}  // namespace zyl
