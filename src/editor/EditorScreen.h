#pragma once
// What the raw-data and frequency screens of the editor share: the head
// rows, the foot rows, the entry field, the working window and the abandon
// and legend dialogs.
#include <string>

#include "datafile/Datafile.h"
#include "platform/Machine.h"

namespace zyl {

// Clears the screen to the cyan desktop and draws rows 1 and 2: the legend
// of the dataset, the datafile name and the dataset number.
void drawEditorHead(TextScreen& text, const Datafile& datafile, const std::string& name, int dataset);
// The rule of row 23 and "Data Input" with its bar at rows 24 and 25; the
// raw-data screen puts its statistics heading after "Data Input" first.
void drawEditorFoot(TextScreen& text, const std::string& statisticsHeading);
// The key hint at the end of row 25 in 11 on 3.
void drawKeyHint(TextScreen& text, int col, const std::string& hint);
// "More..." at row 24, column 70, or blanks where it stood.
void drawMoreMark(TextScreen& text, bool more);
// Row 25, column 6: the entry text, or the current cell's text while
// nothing is typed, right-aligned in 10 characters in 0 on 7.
void drawEntryField(TextScreen& text, const std::string& shown);
// A cell's text right-aligned in the 10 columns a cell has.
std::string cellField(const std::string& text);

inline constexpr int legendWidth = 16;

// How long the working window stands before the command goes on.
inline constexpr double workingPause = 0.25;
// The small blinking window of a command that takes time ("SORTING ...").
void showWorking(TextScreen& text, const std::string& message, int col);
// "Any changes you have made will be aborted!": true when the user presses
// Escape again, after which the screen is cleared in 1 on 3.
bool confirmAbandon(Machine& machine);
// The legend field of row 1 edited in 0 on 7; whatever key ends it, what
// it holds becomes the legend of the dataset.
void editLegend(Machine& machine, Datafile& datafile, int dataset);

}  // namespace zyl
