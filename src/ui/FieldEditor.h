#pragma once
// The one field editor: every text the user types goes through editField.
#include <string>

// Every field keeps its text as datafile/FieldText says.
#include "datafile/FieldText.h"
#include "platform/Machine.h"
#include "ui/ExitKey.h"

namespace zyl {

// Edits text in a field of width characters at (row, col) in the colours set
// by the caller. On return text is the field upper-cased with its trailing
// blanks (exactly width characters) and exitKey tells how it was left.
void editField(Machine& machine, std::string& text, int width, int row, int col, ExitKey& exitKey);

}  // namespace zyl
