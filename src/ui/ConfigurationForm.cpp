/*
 * Runs the configuration screen as a loop over one current field, editing a working copy of the
 * values. A table ties a position in the configuration to its prompt, screen place and width, and
 * that position also drives editing, checking and help. Each pass edits the field, checks its
 * value alone, then the whole copy for conflicts, and only then acts on the key that left the
 * field. The caller's configuration is handed over for saving on F10 alone.
 */
#include "ui/ConfigurationForm.h"

#include <array>

#include "datafile/ConfigurationChecks.h"
#include "datafile/ConfigurationFile.h"
#include "platform/UnsavedWork.h"
#include "ui/FieldEditor.h"
#include "ui/FormDesktop.h"
#include "ui/Help.h"
#include "ui/Window.h"

namespace zyl {

namespace {

// position indexes the Configuration and tells the checks which field is meant; length is both the
// width drawn and the width edited.
struct ConfigurationField {
    int position;
    const char* prompt;
    int promptRow, promptCol;
    int valueRow, valueCol;
    int length;
};

// The order here sets the drawing order, not the moves between fields, which come from
// nextConfigurationField and previousConfigurationField. The array size must match the entries: a
// missing one would be zero-filled, with a null prompt.
constexpr std::array<ConfigurationField, 19> fields{{
    {cfg::normalLine, "   Normal line (Y/N) . . . . . . . . ? ", 6, 1, 6, 40, 1},
    {cfg::sigmaScale, "   Sigma scale (3 or 4). . . . . . . ? ", 7, 1, 7, 40, 1},
    {cfg::confidenceIntervals, "   Confidence intervals (90/95/N). . ? ", 8, 1, 8, 40, 2},
    {cfg::c4Correction, "   C4 sigma correction (Y/N) . . . . ? ", 9, 1, 9, 40, 1},
    {cfg::normalityBands, "   95% normality confidence intervals? ", 10, 1, 10, 40, 1},
    {cfg::histogram, "   Histogram (Y/N) . . . . . . . . . ? ", 11, 1, 11, 40, 1},
    {cfg::comparison, "   Dataset comparison (Y/N). . . . . ? ", 12, 1, 12, 40, 1},
    {cfg::outputDevice, "   Output device (1-9) . . . . ? ", 18, 30, 18, 63, 1},
    {cfg::outputPort, "   Output port . . . . . . . . ?", 19, 30, 19, 63, 4},
    {cfg::borderColour, "Border  . . . . . . ? ", 6, 50, 6, 72, 1},
    {cfg::headingColour, "Headings. . . . . . ? ", 7, 50, 7, 72, 1},
    {cfg::coarseGridColour, "Coarse grid . . . . ? ", 8, 50, 8, 72, 1},
    {cfg::fineGridColour, "Fine grid . . . . . ? ", 9, 50, 9, 72, 1},
    {cfg::limitsColour, "Spec. limits. . . . ? ", 10, 50, 10, 72, 1},
    {cfg::dataset1Colour, "Data sample #1. . . ? ", 11, 50, 11, 72, 1},
    {cfg::dataset1Colour + 1, "Data sample #2. . . ? ", 12, 50, 12, 72, 1},
    {cfg::dataset1Colour + 2, "Data sample #3. . . ? ", 13, 50, 13, 72, 1},
    {cfg::dataset1Colour + 3, "Data sample #4. . . ? ", 14, 50, 14, 72, 1},
    {cfg::dataset1Colour + 4, "Data sample #5. . . ? ", 15, 50, 15, 72, 1},
}};

constexpr std::array<const char*, 9> deviceList{
    "   IBM Graphics Printer = 1", "   IBM Proprinter       = 2", "   Epson Printer        = 3",
    "   Okidata 2410 Printer = 4", "   HPGL Plotter         = 5", "   HP Laserjet III      = 6",
    "   HP Laserjet II/IID   = 7", "   HP Paintjet XL       = 8", "   HP Paintjet XL w/HPGL= 9",
};

// A position without an entry gets the first one, so the returned reference is valid for any
// argument.
const ConfigurationField& fieldAt(int position)
{
    for (const ConfigurationField& field : fields)
        if (field.position == position)
            return field;
    return fields.front();
}

void drawConfigurationForm(TextScreen& text, const Configuration& working)
{
    drawFormDesktop(text, 25, "   PLOT CONFIGURATION");
    text.setColour(1, 3);
    text.printAt(5, 1, " PLOT OPTIONS");
    text.printAt(14, 1, " OUTPUT DEVICE ");
    text.printAt(5, 48, "PLOT COLORS (0-6)");
    text.setColour(0, 3);
    for (std::size_t i = 0; i < deviceList.size(); ++i)
        text.printAt(15 + static_cast<int>(i), 1, deviceList[i]);
    text.printAt(20, 30, "   (LPT1,LPT2,LPT3,COM1,COM2)");
    for (const ConfigurationField& field : fields)
        text.printAt(field.promptRow, field.promptCol, field.prompt);
    for (const ConfigurationField& field : fields)
        drawFormValue(text, field.valueRow, field.valueCol, working[field.position], field.length);
    text.setColour(1, 3);
    text.printAt(25, 37, "<F1>=HELP   <F10>=EXIT & SAVE   <ESC>=ABORT");
}

// Leaves the window standing over the form, so the caller has to redraw. The lines start at row 6
// and the key prompt sits at row 5 + height: a height of 5 leaves rows 6 to 9 for lines and puts
// the prompt on row 10.
void showConflict(Machine& machine, const ConfigurationConflict& conflict)
{
    TextScreen& text = machine.text();
    drawWindow(text, {.row = 5,
                      .column = 48,
                      .height = conflict.height,
                      .width = 28,
                      .foreground = colour::white,
                      .background = colour::blue});
    int row = 6;
    for (const std::string& line : conflict.lines)
        text.printAt(row++, 50, line);
    text.printAt(5 + conflict.height, 51, "Press any key to continue");
    waitForKeyAfterBeep(machine);
}

}  // namespace

ExitKey plotConfigurationForm(Machine& machine, Configuration& configuration, bool& c4Correction)
{
    const UnsavedWork unsaved;
    TextScreen& text = machine.text();
    // Edits go to this copy, so leaving with Escape needs no undoing.
    Configuration working = configuration;
    drawConfigurationForm(text, working);
    int current = cfg::normalLine;

    for (;;) {
        const ConfigurationField& field = fieldAt(current);
        std::string& value = working[current];
        ExitKey exitKey;
        text.setColour(15, 4);
        editField(machine, value, field.length, field.valueRow, field.valueCol, exitKey);
        // The value is checked before the exit key is looked at, so a refused one keeps the cursor
        // in this field whichever key was pressed.
        const auto accepted = acceptedConfigurationValue(current, value);
        if (!accepted) {
            machine.beep();
            continue;
        }
        value = *accepted;
        if (const auto conflict = findConfigurationConflict(working)) {
            showConflict(machine, *conflict);
            // The fix may fall on another field than the current one, and the window has covered
            // part of the form, so the whole form is redrawn. The exit key is dropped: an F10 that
            // meets a conflict saves nothing and has to be pressed again.
            working[conflict->fixPosition] = conflict->fixValue;
            drawConfigurationForm(text, working);
            current = conflict->resumeAt;
            continue;
        }

        if (exitKey == ExitKey::down) {
            current = nextConfigurationField(current);
        } else if (exitKey == ExitKey::up) {
            current = previousConfigurationField(current);
        } else if (exitKey == ExitKey::esc) {
            return exitKey;
        } else if (exitKey == ExitKey::f10) {
            saveConfiguration(machine.files, configuration, working);
            // The flag is read from configuration, not from working, so this must come after the
            // save.
            c4Correction = c4CorrectionOf(configuration);
            return exitKey;
        } else if (exitKey == ExitKey::f1) {
            // Help topics are numbered 100 above the field's position; current stays, so the same
            // field is edited next.
            showHelp(machine, 100 + current);
            drawConfigurationForm(text, working);
        }
    }
}

}  // namespace zyl
