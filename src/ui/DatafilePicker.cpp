/*
 * Shows the datafile names a page at a time and asks for one until a name is typed or Escape is
 * pressed. The paging state is position, the 1-based index of the next name to show: drawing a
 * page moves it on by 48, so pagePositionAfter starts from the page after the visible one.
 */
#include "ui/DatafilePicker.h"

#include <algorithm>

#include "ui/FieldEditor.h"

namespace zyl {

namespace {
constexpr int firstNameRow = 7, lastNameRow = 12;
constexpr int firstNameColumn = 2, columnStep = 10, lastNameColumn = 72;
constexpr std::uint8_t arrowDown = 25, arrowUp = 24;
constexpr int nameWidth = 8;
// Pages start at 1, 49, 97, 145 and 193, so the 241 reached after the fifth is the first to pass
// this mark.
constexpr int lastPageStart = 200;

void blankRows(TextScreen& text, int first, int last, int bg)
{
    text.setColour(0, bg);
    for (int row = first; row <= last; ++row)
        text.printAt(row, 1, std::string(TextScreen::columns, ' '));
}
}  // namespace

void showDatafilePage(Machine& machine, int& position, const std::vector<std::string>& names)
{
    const int count = static_cast<int>(names.size());
    // Position 1 is let through so that an empty list still gets its message.
    if (position > count && position > 1) {
        machine.beep();
        return;
    }
    TextScreen& text = machine.text();
    blankRows(text, 6, 13, 1);
    blankRows(text, 14, 17, 3);

    text.setColour(15, 1);
    for (int row = firstNameRow; row <= lastNameRow; ++row)
        for (int col = firstNameColumn; col <= lastNameColumn; col += columnStep) {
            // A name longer than a DOS name is cut so that it cannot run
            // into its neighbour.
            if (position <= count)
                text.printAt(row, col, names[static_cast<std::size_t>(position - 1)].substr(0, columnStep - 1));
            ++position;
        }

    text.setColour(0, 3);
    text.locate(4, 63);
    text.putCode(arrowDown);
    text.print(" next, ");
    text.locate(5, 63);
    text.putCode(arrowUp);
    text.print(" previous");

    if (count == 0) {
        text.setColour(15, 1);
        text.printAt(8, 30, "No ZYL datafiles found!");
    }
}

int pagePositionAfter(int position, ExitKey exitKey)
{
    // With the page from 49 on the screen, position is 97, and 97 - 96 = 1 is the page before; on
    // the first page 49 - 96 is raised to 1.
    if (exitKey == ExitKey::up)
        return std::max(1, position - 2 * datafilePageSize);
    return position >= lastPageStart ? 1 : position;
}

NameAnswer askDatafileName(Machine& machine, const std::vector<std::string>& names, int& position,
                           const std::function<void(TextScreen&)>& drawPrompt, int fieldRow, int fieldCol)
{
    for (;;) {
        // Drawing the page blanks rows 6 to 17, so the prompt has to come after it.
        showDatafilePage(machine, position, names);
        drawPrompt(machine.text());
        machine.text().setColour(15, 4);
        NameAnswer answer;
        editField(machine, answer.name, nameWidth, fieldRow, fieldCol, answer.exitKey);
        answer.name = upperCase(trim(answer.name));
        if (!answer.name.empty() || answer.exitKey == ExitKey::esc)
            return answer;
        position = pagePositionAfter(position, answer.exitKey);
    }
}

}  // namespace zyl
