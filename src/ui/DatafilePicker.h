#pragma once
// The page of datafile names shown above every prompt that asks for an
// existing datafile, and the paging convention those prompts share: an
// empty name with Up shows the previous page, with any other key but Escape
// the next one, and the page after the fifth is the first again.
#include <functional>
#include <string>
#include <vector>

#include "platform/Machine.h"
#include "ui/ExitKey.h"

namespace zyl {

inline constexpr int datafilePageSize = 48;  // 6 rows of 8 names

// Shows the names from position on (rows 7 to 12) and advances position by
// one page. A position past the list (other than 1) only beeps; nothing is
// drawn and the position stays.
void showDatafilePage(Machine& machine, int& position, const std::vector<std::string>& names);

// The page position after an empty name left with exitKey (other than Escape).
int pagePositionAfter(int position, ExitKey exitKey);

struct NameAnswer {
    std::string name;                 // trimmed and upper case; empty only when left with Escape
    ExitKey exitKey = ExitKey::down;  // how the name field was left
};

// The prompt loop: shows the page at position, lets drawPrompt draw the
// operation's window and texts, and edits an empty 8-character name at
// (fieldRow, fieldCol) in 15 on 4, until a name is typed or the field is
// left empty with Escape. The caller sets position to 1 when it begins.
NameAnswer askDatafileName(Machine& machine, const std::vector<std::string>& names, int& position,
                           const std::function<void(TextScreen&)>& drawPrompt, int fieldRow, int fieldCol);

}  // namespace zyl
