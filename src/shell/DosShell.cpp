#include "shell/DosShell.h"

#include "datafile/DatafileList.h"
#include "ui/Window.h"

namespace zyl {

namespace {

// Where there is no command processor (the browser), the program says so in a
// window of its own over the menu, and leaves a cleared screen for the menu
// to be drawn on, as every item does.
void sayShellUnavailable(Machine& machine)
{
    TextScreen& text = machine.text();
    drawWindow(text, {10, 20, 3, 40, colour::white, colour::blue});
    text.locate(11, 22);
    text.print("The DOS shell is not available in the");
    text.locate(12, 22);
    text.print("browser.");
    text.locate(13, 22);
    text.print("Press any key to continue");
    waitForKeyAfterBeep(machine);
    text.setBackground(0);
    text.clear();
}

}  // namespace

void dosShell(Machine& machine, std::vector<std::string>& datafileList)
{
    if (!machine.commandProcessor.available()) {
        sayShellUnavailable(machine);
        return;
    }
    TextScreen& text = machine.text();
    machine.screen.setTextMode();
    text.setColour(7, 0);
    text.clear();
    text.setColour(15, 4);
    text.print(std::string(80, ' ') + std::string(25, ' ') + "TYPE \"EXIT\" TO RETURN TO ZYL." + std::string(26, ' ') +
               std::string(80, ' '));
    text.setColour(7, 0);
    // The band ends at the start of row 4; the prompt comes two lines below.
    text.locate(6, 1);
    machine.commandProcessor.runInteractive(text, machine.keyboard);
    rebuildDatafileList(machine.files, datafileList);
}

}  // namespace zyl
