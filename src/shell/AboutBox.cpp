/*
 * Draws the about box over the current text screen, fills in the memory and disk figures, and
 * returns after a key. The box is left on the screen for the caller to clear.
 */
#include "shell/AboutBox.h"

#include "datafile/FormatField.h"
#include "ui/Window.h"

namespace zyl {

std::string figureInMask(const char* mask, double value)
{
    // With mask "###", 12345 comes back marked as "%12345" and leaves as "12345".
    std::string figure = formatField(mask, value);
    // The mask's overflow mark would hide a figure that is only large.
    if (!figure.empty() && figure[0] == '%')
        figure.erase(0, 1);
    return figure;
}

void showAboutBox(Machine& machine)
{
    TextScreen& text = machine.text();
    drawWindow(
        text,
        {.row = 9, .column = 25, .height = 10, .width = 45, .foreground = colour::yellow, .background = colour::brown});
    text.printAt(9, 39, "[ ABOUT ZYL V3.30 ]");
    text.printAt(11, 29, "Welcome to Velmaris V3.30!");
    // Divided as a double, so the fraction reaches the mask: 1536 bytes are 1.5.
    const double memoryK = static_cast<double>(machine.files.freeMemory()) / 1024;
    text.printAt(18, 28, "You have " + figureInMask("###", memoryK) + "K free memory and");
    const double diskK = static_cast<double>(machine.files.freeDiskSpace()) / 1024;
    text.printAt(19, 28,
                 "drive " + std::string(1, machine.files.currentDrive()) + ":" + " has " +
                     figureInMask("#######", diskK) + "K free disk space.");
    machine.keyboard.wait();
}

}  // namespace zyl
