#pragma once
// The common frame of the forms: the cyan desktop with the title window.
#include <span>
#include <string>
#include <string_view>

#include "datafile/Datafile.h"
#include "platform/TextScreen.h"
#include "plotmodel/PlotFields.h"

namespace zyl {

// Clears the screen to the cyan desktop (background and border 3) and draws
// the title window at (1, 25), one row high and titleWidth wide, in 11 on 1,
// with the title at (2, 27).
void drawFormDesktop(TextScreen& text, int titleWidth, std::string_view title);
// "<F1> = HELP" at (25, 68) in 1 on 3.
void drawHelpHint(TextScreen& text);
// A form value in 15 on 4 at (row, col), cut or filled with blanks to width;
// the colours return to the labels' 0 on 3.
void drawFormValue(TextScreen& text, int row, int col, const std::string& value, int width);
// The fields of a plot form, each on its row: its label in 0 on 3 at
// labelColumn and the description line it edits at valueColumn.
void drawFormFields(TextScreen& text, const Datafile& datafile, std::span<const FormField> fields,
                    std::span<const std::string> labels, int labelColumn, int valueColumn);

}  // namespace zyl
