#pragma once
// The one field editor: every text the user types goes through editField.
#include <string>

// Every field keeps its text as datafile/FieldText says.
#include "datafile/FieldText.h"
#include "platform/Machine.h"

namespace zyl {

namespace exitkey {
inline const std::string up = "UP";
inline const std::string down = "DOWN";
inline const std::string f1 = "F1";
inline const std::string f10 = "F10";
inline const std::string esc = "ESC";
}  // namespace exitkey

// Edits text in a field of width characters at (row, col) in the colours set
// by the caller. On return text is the field upper-cased with its trailing
// blanks (exactly width characters) and exitKey is "UP", "DOWN", "F1", "F10" or "ESC".
void editField(Machine& machine, std::string& text, int width, int row, int col, std::string& exitKey);

}  // namespace zyl
