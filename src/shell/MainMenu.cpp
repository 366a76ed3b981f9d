/*
 * Draws the main menu and turns key presses into a MenuChoice, which the caller carries out.
 * mainMenu waits for keys in a loop: the about box and the help are handled inside it and followed
 * by a redraw of the whole screen, while a declined quit redraws only the menu window and the
 * summary. A digit from 1 to 4 or a confirmed quit ends the loop, except that 4 is turned down
 * while the program state has no datafile loaded.
 */
#include "shell/MainMenu.h"

#include "shell/AboutBox.h"

#include "platform/Keys.h"
#include "ui/DatafileSummary.h"
#include "ui/FieldEditor.h"
#include "ui/Help.h"
#include "ui/Window.h"

namespace zyl {

namespace {
// The menu window, its items and the summary of the loaded datafile: drawn
// with the menu, and again over the quit question when the user stays.
void drawMenuWindow(Machine& machine, ProgramState& state)
{
    TextScreen& text = machine.text();
    drawWindow(text, {.row = 7, .column = 22, .height = 7, .width = 37});
    text.printAt(7, 35, "[ MAIN MENU ]");
    text.printAt(15, 47, "[ F1=HELP ]");
    text.printAt(15, 25, "[ ESC=QUIT ]");
    static constexpr const char* items[][2] = {{"1. ", "Datafile Management"},
                                               {"2. ", "Plot Configuration"},
                                               {"3. ", "Load Datafile"},
                                               {"4. ", "Make Plot"},
                                               {"A. ", "About ZYL"}};
    int row = 9;
    for (const auto& item : items) {
        // The five items take rows 9 to 13. Only the number is positioned; the text follows it at
        // the cursor in the second colour.
        text.locate(row++, 30);
        text.setForeground(11);
        text.print(item[0]);
        text.setForeground(3);
        text.print(item[1]);
    }
    showDatafileSummary(machine, state, state.c4Correction);
}

void drawMenu(Machine& machine, ProgramState& state)
{
    TextScreen& text = machine.text();
    machine.screen.setTextMode();
    text.setColour(1, 3);
    text.setBorder(0);
    text.clear();
    drawWindow(text, {.row = 2, .column = 25, .height = 1, .width = 31});
    text.printAt(3, 26, " Velmaris V3.30 ");
    drawMenuWindow(machine, state);
}

// True when the user confirms with "Y"; otherwise the menu window is redrawn.
bool confirmQuit(Machine& machine, ProgramState& state)
{
    for (int hz : {1000, 2000, 1000, 2000})
        machine.tones.tone(hz, 3);
    TextScreen& text = machine.text();
    text.setBackground(3);
    // Blanks columns 22 to 62 in the background colour of the menu screen, so that the menu window
    // is gone before the smaller question box is drawn in its place.
    for (int row = 7; row <= 16; ++row)
        text.printAt(row, 22, std::string(41, ' '));
    drawWindow(
        text,
        {.row = 9, .column = 25, .height = 3, .width = 30, .foreground = colour::white, .background = colour::red});
    text.printAt(9, 37, "[ QUIT ]");
    text.printAt(11, 30, "ARE YOU SURE (Y/N)?");
    // Starting from "N" means that a field left unchanged declines.
    std::string answer = "N";
    text.setColour(15, 4);
    editField(machine, answer, 1, 11, 50, state.lastExitKey);
    // Escape declines even when the field already holds "Y".
    if (answer == "Y" && state.lastExitKey != ExitKey::esc) {
        text.setColour(7, 0);
        text.clear();
        return true;
    }
    // Redrawing the window is enough here, since the title above it was not touched.
    drawMenuWindow(machine, state);
    return false;
}
}  // namespace

MenuChoice mainMenu(Machine& machine, ProgramState& state)
{
    drawMenu(machine, state);
    for (;;) {
        const std::string k = machine.keyboard.wait();
        if (k == key::Escape) {
            if (confirmQuit(machine, state))
                return MenuChoice::Quit;
        } else if (k == "A" || k == "a") {
            showAboutBox(machine);
            drawMenu(machine, state);
        } else if (k == key::F1) {
            showHelp(machine, 3);
            drawMenu(machine, state);
        } else if (k.size() == 1 && k[0] >= '1' && k[0] <= '4') {
            // The size test above keeps longer key strings from passing as digits by their first
            // character. A refused 4 stays in the loop, and its message remains until the menu
            // window is next drawn.
            if (k[0] == '4' && !state.datafileLoaded) {
                TextScreen& text = machine.text();
                text.setColour(15, 1);
                text.printAt(14, 29, "Must load datafile first!");
                machine.beep();
                continue;
            }
            // The digit becomes the enumerator of the same value: '3' - '0' is 3, LoadDatafile.
            // The values in MenuChoice must therefore match the numbers on the menu.
            return static_cast<MenuChoice>(k[0] - '0');
        }
    }
}

}  // namespace zyl
