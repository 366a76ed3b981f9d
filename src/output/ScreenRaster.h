#pragma once
// The plot's part of the graphics screen as the raster copies read it:
// byte columns 0 to 50 (pixels 0 to 407), each byte eight pixels with the
// leftmost in bit 7; rows beyond the screen are blank.
#include <cstdint>

#include "platform/GraphicsScreen.h"

namespace zyl {

inline constexpr int copiedByteColumns = 51;

// The last screen row of a graphics mode: 479 in mode 12, 349 in mode 9.
inline int lastScreenRow(int graphicsMode) { return graphicsMode == 12 ? 479 : 349; }

// The bits of colour plane `plane` of byte column b on row `row`.
inline std::uint8_t planeByte(const GraphicsScreen& graphics, int plane, int b, int row, int lastRow)
{
    return row > lastRow ? 0 : graphics.readPlaneByte(plane, 8 * b, row);
}

// A dot wherever a pixel is not black: all four planes, so dark grey prints.
inline std::uint8_t anyColourByte(const GraphicsScreen& graphics, int b, int row, int lastRow)
{
    return planeByte(graphics, 0, b, row, lastRow) | planeByte(graphics, 1, b, row, lastRow) |
           planeByte(graphics, 2, b, row, lastRow) | planeByte(graphics, 3, b, row, lastRow);
}

}  // namespace zyl
