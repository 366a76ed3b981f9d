/*
 * Asks for an existing file, a printer port and a confirmation, in that order, and only then calls
 * printDatafile. An unknown name beeps and returns to the name question, whereas Escape at the
 * port or anything but "Y" at the confirmation ends the dialog without printing.
 */
#include <cstdlib>

#include "dialogs/FileChoice.h"
#include "dialogs/FileDialogs.h"
#include "output/DatafilePrintout.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

namespace {
void drawPrintPrompt(TextScreen& text)
{
    drawWindow(text, {.row = 15, .column = 18, .height = 3, .width = 46});
    text.printAt(15, 33, "[ PRINT FILE ]");
    text.printAt(17, 22, "What file do you wish to print?");
}

// The port digit 1 to 3, or 0 when the question was left with Escape. Any
// other value beeps and is asked again.
int askPort(Machine& machine)
{
    for (;;) {
        const Answer answer = askField(machine, "1", 1, 9, 60);
        if (answer.exitKey == ExitKey::esc)
            return 0;
        // atoi gives 0 for a letter or an empty field, so these fail the range test just as "0" or
        // "4" does; 0 stays free to mean Escape.
        const int digit = std::atoi(answer.text.c_str());
        if (digit >= 1 && digit <= 3)
            return digit;
        machine.beep();
    }
}
}  // namespace

void printFileDialog(Machine& machine, const std::vector<std::string>& datafileList)
{
    std::string name;
    for (;;) {
        name = chooseFile(machine, datafileList, drawPrintPrompt, 17, 55);
        if (name.empty())
            return;
        // The check needs the file name from fileNameOf, but printDatafile is given the name as
        // chosen.
        if (machine.files.fileExists(fileNameOf(name)))
            break;
        machine.beep();
    }
    machine.tones.tone(1000, 3);
    TextScreen& text = machine.text();
    drawWindow(text, {.row = 7, .column = 18, .height = 4, .width = 45});
    redrawShadowOnBlue(text, 7, 65, 13, 20, 47);
    text.setColour(11, 1);
    text.printAt(9, 21, "Select printer port:  1=LPT1, 2=LPT2 ?");
    text.printAt(10, 21, "                      3=LPT3");
    const int port = askPort(machine);
    if (port == 0)
        return;
    text.setColour(11, 1);
    text.printAt(11, 26, "      ARE YOU SURE (Y/N)?");
    // The field starts with "N", so accepting it unchanged prints nothing.
    if (confirmedYes(machine, 11, 52))
        printDatafile(machine, name, port);
}

}  // namespace zyl
