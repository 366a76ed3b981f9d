/*
 * Draws the parts of the screen that surround the cells and runs the two small dialogs, abandon
 * and legend. Positions are fixed, and the colour set last stays in force, so the drawing
 * functions set their own before printing. Later prints overwrite earlier ones, which makes the
 * order within a function matter.
 */
#include "editor/EditorScreen.h"

#include "datafile/NumberForm.h"
#include "datafile/NumberMasks.h"
#include "platform/Keys.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

namespace {
constexpr char horizontalLine = static_cast<char>(196);
constexpr char verticalLine = static_cast<char>(179);
constexpr char teeDown = static_cast<char>(194);
constexpr int cellWidth = 10;

void drawLegendField(TextScreen& text, const std::string& legend)
{
    // Cut or padded to exactly 16 characters, so a short legend also paints the rest of its field.
    std::string field = legend.substr(0, legendWidth);
    field.resize(legendWidth, ' ');
    text.setColour(0, 7);
    text.printAt(1, 10, field);
}
}  // namespace

void drawEditorHead(TextScreen& text, const Datafile& datafile, const std::string& name, int dataset)
{
    text.setColour(0, 3);
    text.setBorder(3);
    text.clear();
    text.printAt(1, 2, "Legend: ");
    drawLegendField(text, datafile.legend(dataset));
    // The legend field has left its own colours set.
    text.setColour(0, 3);
    text.printAt(1, 34, "FILENAME => ");
    text.setForeground(15);
    text.print(name);
    text.setForeground(0);
    text.printAt(1, 60, "Data Set #");
    text.setForeground(15);
    text.print(numberFormInteger(dataset));
    text.setForeground(0);
    text.printAt(2, 1, std::string(79, horizontalLine));
}

void drawEditorFoot(TextScreen& text, const std::string& statisticsHeading)
{
    text.setColour(0, 3);
    text.printAt(23, 1, std::string(79, horizontalLine));
    // The tee replaces one character of the rule just drawn, above the bar in column 18.
    text.printAt(23, 18, std::string(1, teeDown));
    text.setForeground(1);
    text.printAt(24, 6, "Data Input" + statisticsHeading);
    text.setForeground(0);
    // The heading starts in column 16, so its third character lies in column 18; the bar has to be
    // printed after it.
    text.printAt(24, 18, std::string(1, verticalLine));
    text.printAt(25, 18, std::string(1, verticalLine));
}

void drawKeyHint(TextScreen& text, int col, const std::string& hint)
{
    text.setColour(11, 3);
    text.printAt(25, col, hint);
}

void drawMoreMark(TextScreen& text, bool more)
{
    text.setColour(1, 3);
    // Seven blanks, as many as "More..." has characters, wipe it out completely.
    text.printAt(24, 70, more ? "More..." : "       ");
}

std::string cellField(const std::string& text) { return padLeft(text, cellWidth); }

void drawEntryField(TextScreen& text, const std::string& shown)
{
    text.setColour(0, 7);
    text.printAt(25, 6, cellField(shown));
}

void showWorking(TextScreen& text, const std::string& message, int col)
{
    drawWindow(text, {.row = 10, .column = 22, .height = 3, .width = 30});
    text.setColour(27, 1);
    text.printAt(12, col, message);
}

bool confirmAbandon(Machine& machine)
{
    TextScreen& text = machine.text();
    drawWindow(
        text,
        {.row = 9, .column = 15, .height = 5, .width = 45, .foreground = colour::white, .background = colour::red});
    text.printAt(11, 16, "  Any changes you have made will be aborted! ");
    text.printAt(13, 16, "    Press the <ESC> key again to confirm.    ");
    machine.beep();
    // The window stays up on this path; the caller has to redraw the page.
    if (machine.keyboard.wait() != key::Escape)
        return false;
    text.setColour(1, 3);
    text.clear();
    return true;
}

void editLegend(Machine& machine, Datafile& datafile, int dataset)
{
    TextScreen& text = machine.text();
    std::string legend = datafile.legend(dataset);
    ExitKey exitKey;
    text.setColour(0, 7);
    editField(machine, legend, legendWidth, 1, 10, exitKey);
    // The field was edited in a copy and goes back without a look at exitKey, so Escape keeps the
    // changes too. Dataset 3 has its legend two lines after legend1.
    datafile.text(line::legend1 + dataset - 1) = legend;
}

}  // namespace zyl
