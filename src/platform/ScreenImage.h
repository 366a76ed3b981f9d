#pragma once
// The visible screen as palette indices: the text screen at 640 x 400 (8 x 16
// cells) or the graphics screen at 640 x 480 / 640 x 350. Used by the window
// back-end and by snapshots and batch pictures, which are written as 4-bit
// palette PNGs of the 16 colours: a pixel of the file is the screen's own
// colour number, and the file is a fraction of the size of full colour.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Screen.h"

namespace zyl {

struct PaletteImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // row by row, colours 0-15 of egaPalette
};

// blinkOn: whether blinking characters and the cursor are in their visible phase.
PaletteImage renderScreen(const Screen& screen, bool blinkOn);
// The graphics screen alone, whatever mode is visible.
PaletteImage renderGraphics(const GraphicsScreen& graphics);
// Colours 0-15 row by row where they already lie, so that a picture of the
// graphics screen is written without a copy of it.
struct PalettePixels {
    PalettePixels(const PaletteImage& image) : width(image.width), height(image.height), pixels(image.pixels.data()) {}
    PalettePixels(const GraphicsScreen& graphics)
        : width(graphics.width()), height(graphics.height()), pixels(graphics.pixels().data())
    {}
    int width, height;
    const std::uint8_t* pixels;
};

// The picture as the bytes of a PNG file.
std::string encodePng(PalettePixels picture);

}  // namespace zyl
