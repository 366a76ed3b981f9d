#pragma once
// The visible screen as 24-bit pixels: the text screen at 640 x 400 (8 x 16
// cells) or the graphics screen at 640 x 480 / 640 x 350. Used by the window
// back-end and by snapshots.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Screen.h"

namespace zyl {

struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  // row by row, 3 bytes a pixel
};

// blinkOn: whether blinking characters and the cursor are in their visible phase.
RgbImage renderScreen(const Screen& screen, bool blinkOn);
// The graphics screen alone, whatever mode is visible.
RgbImage renderGraphics(const GraphicsScreen& graphics);
// Writes a PNG file; Failure with the file-system code on error.
void writePng(const std::string& path, const RgbImage& image);

}  // namespace zyl
