/*
 * Draws the box of a hard copy on the text screen, and watches and ends its print job. The sink
 * turns the job's started and stopRequested calls into screen changes and a check by jobStopped,
 * which asks the port before the keyboard. finishJob closes the port before it asks for a file
 * name to show.
 */
#include "output/HardCopyBox.h"

#include "datafile/FieldText.h"
#include "platform/Keys.h"

namespace zyl {

namespace {
constexpr int boxRow = 5, boxColumn = 54, boxHeight = 5, boxWidth = 25;
constexpr int noteRow = boxRow + boxHeight + 2;
}  // namespace

void drawHardCopyBox(TextScreen& text, bool colourDisplay, std::string_view title)
{
    text.setColour(colourDisplay ? 11 : 1, 0);
    drawFrame(text, boxRow, boxColumn, boxHeight, boxWidth);
    text.printAt(5, 61, title);
}

void showCheckPrinter(TextScreen& text) { text.printAt(7, 58, "   Check printer!"); }

void clearBoxRow(TextScreen& text, int row) { text.printAt(row, 56, std::string(24, ' ')); }

void PortCopySink::started()
{
    clearBoxRow(machine_.text(), 7);
    progress_.start();
}

bool PortCopySink::stopRequested()
{
    // Once set, the flag short-circuits jobStopped, so endOnEscape is not called again from here.
    stopped_ = stopped_ || jobStopped(machine_, *port_);
    return stopped_;
}

bool jobStopped(Machine& machine, OutputPort& port)
{
    if (port.stopped())
        return true;
    if (machine.keyboard.poll() != key::Escape)
        return false;
    port.endOnEscape();
    return true;
}

std::unique_ptr<OutputPort> openConfiguredPort(Machine& machine, const std::string& port, bool raw)
{
    return machine.ports.open(upperCase(trim(port)), raw);
}

void finishJob(Machine& machine, OutputPort& port, bool colourDisplay)
{
    port.close();
    const std::string file = port.jobFile();
    if (file.empty())
        return;
    TextScreen& text = machine.text();
    text.setColour(colourDisplay ? 11 : 1, 0);
    const std::string note = " " + file + " ";
    // Centres the note on 27 columns from column 54: 10 characters start at 54 + 8 = 62.
    text.printAt(noteRow, boxColumn + (boxWidth + 2 - static_cast<int>(note.size())) / 2, note);
}

}  // namespace zyl
