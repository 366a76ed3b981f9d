#pragma once
// The 16-colour graphics screen: 640 x 480 (mode 12) or 640 x 350 (mode 9)
// indexed pixels with the standard EGA/VGA palette. Coordinates given to the
// drawing operations are those of the logical window when one is set (the
// plot maps x 0..1000 left to right and y 0..1000 bottom to top), screen
// pixels otherwise. Every operation that draws updates the current position,
// from which the stroke language and relative moves continue.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zyl {

struct Rgb {
    std::uint8_t r, g, b;
};
// The standard 16-colour EGA/VGA palette.
extern const std::array<Rgb, 16> egaPalette;

// A captured rectangle of pixels, stamped back by OR.
struct Sprite {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, palette indices
};

// Text drawn in the stroke font, as noted where it starts (pixels of the
// current position before its first glyph).
struct DrawnText {
    int x = 0, y = 0;
    std::string text;  // CP437
    int colour = 15;
    bool operator==(const DrawnText&) const = default;
};

class GraphicsScreen {
public:
    GraphicsScreen();

    // 480 or 350 lines; clears the screen, resets the window, the current
    // position (screen centre) and the stroke state.
    void setMode(int height);
    int width() const { return 640; }
    int height() const { return height_; }
    // Cell height of the text over the graphics: 16 at 480 lines, 14 at 350.
    int cellHeight() const { return height_ == 480 ? 16 : 14; }

    void clear();  // all pixels to 0

    // Logical window: (x1, y1) is the lower left, (x2, y2) the upper right.
    void setWindow(double x1, double y1, double x2, double y2);
    void resetWindow();

    // Colours are taken modulo 16, as the four planes hold them. Both end
    // points of a line are drawn; its pattern is read from bit 15 down, one
    // bit per pixel from the first point, and a 0 bit leaves the pixel alone.
    void pset(double x, double y, int colour);
    void line(double x1, double y1, double x2, double y2, int colour, std::uint16_t pattern = 0xFFFF);
    void box(double x1, double y1, double x2, double y2, int colour);      // outline
    void fillBox(double x1, double y1, double x2, double y2, int colour);  // filled
    // Fills from (x, y) outwards until pixels of the border colour.
    void paint(double x, double y, int fill, int border);
    // The stroke language: U D L R E F G H with counts, B (move without
    // drawing), C colour, S scale (n/4 pixels per unit), TA angle; case and
    // blanks ignored. Moves are in pixels times the scale from the current position.
    void strokes(std::string_view commands);

    Sprite capture(double x1, double y1, double x2, double y2) const;
    // Stamps with its top left corner at (x, y), combining by OR.
    void stampOr(double x, double y, const Sprite& sprite);

    // The bits of one colour plane (0-3) for the eight pixels starting at
    // pixel column x (a multiple of 8) on pixel row y; the leftmost pixel is bit 7.
    std::uint8_t readPlaneByte(int plane, int x, int y) const;

    // Pixel access in screen pixels (0,0 top left); reads outside give 0.
    std::uint8_t pixel(int px, int py) const;
    void setPixel(int px, int py, int colour);

    // A CP437 character at text row and column (1-based), in fg on bg.
    void drawChar(int row, int col, std::uint8_t code, int fg, int bg);

    // Notes text about to be drawn in the stroke font from the current
    // position, so that a front-end that cannot show thin strokes can show
    // it as characters. Clearing the screen forgets it, and so does a box
    // filled over where it starts.
    void noteText(std::string_view text, int colour);
    const std::vector<DrawnText>& texts() const { return texts_; }

    // Logical coordinates to screen pixels under the current window: the
    // window maps x1..x2 onto pixel columns 0..639 and y2..y1 onto rows
    // 0..height-1; the result is rounded to the nearest pixel, halves to even,
    // and held within -32767..32767 so that wild values stay off the screen.
    int toPixelX(double x) const;
    int toPixelY(double y) const;

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::uint64_t revision() const { return revision_; }

private:
    void plotPixel(int px, int py, int colour);
    void linePixels(int x1, int y1, int x2, int y2, int colour, std::uint16_t pattern);
    // One move of the stroke language by (dx, dy) units before scale and turn.
    void strokeMove(double dx, double dy, bool draw);
    void setCurrent(int px, int py);

    int height_ = 480;
    std::vector<std::uint8_t> pixels_;
    bool windowSet_ = false;
    double wx1_ = 0, wy1_ = 0, wx2_ = 639, wy2_ = 479;
    // Current position in screen pixels (kept fractional for the strokes).
    double curX_ = 320, curY_ = 240;
    int strokeColour_ = 15;
    int strokeScale_ = 4;
    int strokeAngle_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<DrawnText> texts_;
    // The revision at which every pixel was last set to 0: the start clears
    // the screen when making it, when setting the mode and before the title,
    // and only the first of those needs to touch the 307,200 pixels again.
    std::uint64_t blankRevision_ = ~std::uint64_t{0};
};

}  // namespace zyl
