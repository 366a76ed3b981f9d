#pragma once
// CP437 glyph bitmaps of the text screens, embedded at build time from
// Debian's console fonts: 8 x 16 cells (text screen, 640 x 480 graphics) and
// 8 x 14 cells (640 x 350 graphics). Each glyph is cellHeight bytes, one per
// pixel row, leftmost pixel in bit 7.
#include <cstdint>

namespace zyl {

const std::uint8_t* cp437Glyph(int cellHeight, std::uint8_t code);

}  // namespace zyl
