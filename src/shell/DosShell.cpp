#include "shell/DosShell.h"

#include "datafile/DatafileList.h"

namespace zyl {

void dosShell(Machine& machine, std::vector<std::string>& datafileList)
{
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
