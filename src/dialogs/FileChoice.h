#pragma once
// What the print, delete, rename and copy dialogs share: the name typed
// above the page of datafile names, the one-character answers and the
// refusal lines.
#include <functional>
#include <string>
#include <vector>

#include "datafile/DatafileIo.h"
#include "platform/Machine.h"
#include "ui/ExitKey.h"

namespace zyl {

// The first field of the dialogs: the page of names from the first one,
// the dialog's window and prompt, and an 8-character name at (row, col),
// paged with Up and the other keys while it is left empty. The name comes
// back trimmed and upper case; empty when the field was left with Escape.
std::string chooseFile(Machine& machine, const std::vector<std::string>& names,
                       const std::function<void(TextScreen&)>& drawPrompt, int row, int col);

struct Answer {
    std::string text;  // trimmed and upper case
    ExitKey exitKey = ExitKey::down;
};
// A field of width characters at (row, col) in 15 on 4 starting with initial.
Answer askField(Machine& machine, const std::string& initial, int width, int row, int col);
// The Y/N question of the small windows: "N" in a one-character field, the
// colours 7 on 0 afterwards; true only for "Y" not left with Escape.
bool confirmedYes(Machine& machine, int row, int col);

enum class Overwrite { Yes, Leave, AskAgain };
// The small window over the page of names when a target exists: "FILE
// EXISTS, OVERWRITE (Y/N)?" after a beep. Leave for an empty answer or
// Escape, AskAgain for another answer than "Y".
Overwrite askOverwrite(Machine& machine);

inline constexpr const char* fileDoesNotExist = "File doesn't exist!  Press any key to continue.";

// A refusal line in 15 on 1, a beep and one key.
void refuseWithLine(Machine& machine, int row, int col, const std::string& line);

// The blinking line of an operation under way, in 31 on 1.
void showWorking(TextScreen& text, int row, int col, const std::string& line);

}  // namespace zyl
