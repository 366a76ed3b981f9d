#pragma once
// Text-screen primitives shared by every screen.
#include <string>
#include <vector>

#include "platform/Colours.h"
#include "platform/Machine.h"

namespace zyl {

// Where a window stands and its colours: the top left corner of its frame,
// its inner rows and columns, the colours of its frame and its interior.
// Most windows are light cyan on blue.
struct WindowLayout {
    int row = 1;
    int column = 1;
    int height = 1;
    int width = 1;
    int foreground = colour::lightCyan;
    int background = colour::blue;
};

// Window with a double-line frame, cleared to its background, with its
// two-column shadow. Leaves the colours at the window's.
void drawWindow(TextScreen& text, const WindowLayout& window);
// The same frame and cleared interior in the current colours, without shadow.
void drawFrame(TextScreen& text, int row, int col, int height, int width);
// A small window drawn over the blue page of datafile names gets its shadow
// again in 0 on 1: two characters 220 from (topRow, topCol) and length
// characters 223 from (bottomRow, bottomCol). The colours are kept.
void redrawShadowOnBlue(TextScreen& text, int topRow, int topCol, int bottomRow, int bottomCol, int length);
// Beeps and waits for one key, which is discarded (the message-box convention:
// the caller has drawn the window and its lines).
void waitForKeyAfterBeep(Machine& machine);
// The forms' message box: drawWindow at (5, 49) with the given inner height,
// width 27, colours 15 on 1; the lines from row 6 at column 51 and "Press any
// key to continue" on the last inner row; then a beep and one key.
void formMessageBox(Machine& machine, int height, const std::vector<std::string>& lines);

// The progress bar over a plot: step 0 starts a new bar, any other step adds
// a segment (at most 46); highlight chooses colour 11 over 1.
class ProgressBar {
public:
    void show(GraphicsScreen& graphics, int step, int highlight);
    int filled() const { return counter_; }

private:
    int counter_ = 0;
};

}  // namespace zyl
