/*
 * Builds the shared questions on two editors: askDatafileName for names picked from the page, and
 * editField for plain fields. askField is the base of the yes/no questions, which read its text
 * together with its exit key. It leaves the field colours set, so a caller chooses its own before
 * printing again.
 */
#include "dialogs/FileChoice.h"

#include "datafile/DatafileIo.h"
#include "ui/DatafilePicker.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

std::string chooseFile(Machine& machine, const std::vector<std::string>& names,
                       const std::function<void(TextScreen&)>& drawPrompt, int row, int col)
{
    // The position is local, so every call starts at the first name again.
    int position = 1;
    return askDatafileName(machine, names, position, drawPrompt, row, col).name;
}

Answer askField(Machine& machine, const std::string& initial, int width, int row, int col)
{
    Answer answer{initial, {}};
    machine.text().setColour(15, 4);
    editField(machine, answer.text, width, row, col, answer.exitKey);
    // Trimming turns an answer of blanks into an empty one, which the callers test for.
    answer.text = trim(answer.text);
    return answer;
}

bool confirmedYes(Machine& machine, int row, int col)
{
    const Answer answer = askField(machine, "N", 1, row, col);
    machine.text().setColour(7, 0);
    return answer.exitKey != ExitKey::esc && answer.text == "Y";
}

Overwrite askOverwrite(Machine& machine)
{
    machine.beep();
    TextScreen& text = machine.text();
    drawWindow(
        text,
        {.row = 7, .column = 22, .height = 3, .width = 36, .foreground = colour::white, .background = colour::blue});
    redrawShadowOnBlue(text, 7, 60, 12, 24, 38);
    text.setColour(15, 1);
    text.printAt(9, 26, "FILE EXISTS, OVERWRITE (Y/N)?");
    const Answer answer = askField(machine, "N", 1, 9, 56);
    text.setColour(7, 0);
    // Escape is tested before the text, so a typed "Y" left with Escape still means Leave.
    if (answer.text.empty() || answer.exitKey == ExitKey::esc)
        return Overwrite::Leave;
    return answer.text == "Y" ? Overwrite::Yes : Overwrite::AskAgain;
}

void refuseWithLine(Machine& machine, int row, int col, const std::string& line)
{
    TextScreen& text = machine.text();
    text.setColour(15, 1);
    text.printAt(row, col, line);
    waitForKeyAfterBeep(machine);
}

void showWorking(TextScreen& text, int row, int col, const std::string& line)
{
    text.setColour(31, 1);
    text.printAt(row, col, line);
}

}  // namespace zyl
