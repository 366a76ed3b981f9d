/*
 * Draws framed windows, their shadows and a progress bar. The text helpers print from wherever the
 * cursor stands, so a row is built left to right after one locate: edge, fill, edge, then shadow.
 * Shadow printing puts back the colours it found, which lets drawWindow set its own colours once
 * and keep them through all its rows. The message box joins these steps: window, lines, prompt,
 * then the wait for a key.
 */
#include "ui/Window.h"

namespace zyl {

namespace {
constexpr std::uint8_t topLeft = 201, topRight = 187, bottomLeft = 200, bottomRight = 188;
constexpr std::uint8_t horizontal = 205, vertical = 186;
constexpr std::uint8_t shadowLower = 220, shadowFull = 219, shadowUpper = 223;

// Prints nothing for a count of zero or less; without the test a negative count would become a
// huge string length.
void printRepeated(TextScreen& text, std::uint8_t code, int times)
{
    if (times > 0)
        text.print(std::string(static_cast<std::size_t>(times), static_cast<char>(code)));
}

void printEdge(TextScreen& text, std::uint8_t left, std::uint8_t fill, int width, std::uint8_t right)
{
    text.putCode(left);
    printRepeated(text, fill, width);
    text.putCode(right);
}

// The shadow colours assume the cyan desktop.
void shadow(TextScreen& text, std::uint8_t code, int times)
{
    const int fg = text.foreground(), bg = text.background();
    text.setColour(0, 3);
    printRepeated(text, code, times);
    text.setColour(fg, bg);
}
}  // namespace

void drawWindow(TextScreen& text, const WindowLayout& window)
{
    const int row = window.row, col = window.column, height = window.height, width = window.width;
    text.setColour(window.foreground, window.background);
    text.locate(row, col);
    printEdge(text, topLeft, horizontal, width, topRight);
    shadow(text, shadowLower, 2);
    for (int i = 1; i <= height; ++i) {
        text.locate(row + i, col);
        printEdge(text, vertical, ' ', width, vertical);
        shadow(text, shadowFull, 2);
    }
    text.locate(row + height + 1, col);
    printEdge(text, bottomLeft, horizontal, width, bottomRight);
    shadow(text, shadowFull, 2);
    // The lower shadow starts two columns in and ends level with the right one: at column 49 with
    // width 27 it covers columns 51 to 79.
    text.locate(row + height + 2, col + 2);
    shadow(text, shadowUpper, width + 2);
    text.setColour(window.foreground, window.background);
}

void drawFrame(TextScreen& text, int row, int col, int height, int width)
{
    text.locate(row, col);
    printEdge(text, topLeft, horizontal, width, topRight);
    for (int i = 1; i <= height; ++i) {
        text.locate(row + i, col);
        printEdge(text, vertical, ' ', width, vertical);
    }
    text.locate(row + height + 1, col);
    printEdge(text, bottomLeft, horizontal, width, bottomRight);
}

void redrawShadowOnBlue(TextScreen& text, int topRow, int topCol, int bottomRow, int bottomCol, int length)
{
    const int fg = text.foreground(), bg = text.background();
    text.setColour(0, 1);
    text.locate(topRow, topCol);
    printRepeated(text, shadowLower, 2);
    text.locate(bottomRow, bottomCol);
    printRepeated(text, shadowUpper, length);
    text.setColour(fg, bg);
}

void waitForKeyAfterBeep(Machine& machine)
{
    machine.beep();
    machine.keyboard.wait();
}

void formMessageBox(Machine& machine, int height, const std::vector<std::string>& lines)
{
    TextScreen& text = machine.text();
    drawWindow(text, {.row = 5, .column = 49, .height = height, .width = 27, .foreground = colour::white});
    int row = 6;
    for (const std::string& line : lines)
        text.printAt(row++, 51, line);
    // With height 5 the prompt is on row 10, so at most four lines, rows 6 to 9, fit above it.
    text.printAt(5 + height, 51, "Press any key to continue");
    waitForKeyAfterBeep(machine);
}

void ProgressBar::show(GraphicsScreen& graphics, int step, int highlight)
{
    const int colour = highlight != 0 ? 11 : 1;
    if (step == 0) {
        graphics.box(720, 800, 950, 720, colour);
        counter_ = 0;
        return;
    }
    // Once full, further steps repaint the 46th segment, from x = 720 + 5 * 45 = 945 to 950, the
    // right edge of the box.
    if (counter_ < 46)
        ++counter_;
    const int x = 720 + 5 * (counter_ - 1);
    graphics.fillBox(x, 800, x + 5, 720, colour);
}

}  // namespace zyl
