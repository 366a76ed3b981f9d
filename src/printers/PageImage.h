#pragma once
// A printed page as a picture: white paper and inks of the 16-colour
// palette, written as a palette PNG. The renderers of the printer streams
// draw on it.
#include <cstdint>
#include <string_view>

#include "platform/ScreenImage.h"

namespace zyl {

namespace ink {
inline constexpr std::uint8_t paper = 15;
inline constexpr std::uint8_t black = 0;
}  // namespace ink

// The largest page image the printer emulation draws, so that no stream
// can make it take memory without bound: as long as maximumPageSheets
// sheets of A4 (the longer of the papers) at the image's resolution, no
// more than maximumPageDots dots in all (a byte each), and no wider than a
// picture of a PDF or SVG page may be. A stream that draws beyond is
// refused before the memory is taken.
inline constexpr int maximumPageSheets = 40;
inline constexpr long long maximumPageDots = 256LL << 20;
inline constexpr int maximumPageWidth = 32767;

// The most rows a page image of that width and resolution down may have;
// 0 when it is too wide to have any.
int maximumPageRows(int width, double dotsPerInchDown);

class PageImage {
public:
    PageImage(int width, int height);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    // (0, 0) is the top left; dots outside the page are dropped.
    void dot(int x, int y, std::uint8_t colour);
    // The dot nearest to (x, y); a point off the page (or no number at all)
    // is dropped before it is rounded, so no coordinate is too big for an int.
    void dotNear(double x, double y, std::uint8_t colour);
    std::uint8_t at(int x, int y) const;
    // A line one dot wide, both ends included; `on` says which dots of the
    // line's run carry ink (dashed lines), counted from its start.
    void line(double x1, double y1, double x2, double y2, std::uint8_t colour, double dash = 0, double gap = 0);
    // A character of the console font stretched into a cell of the given
    // size, its lower left corner at (x, y).
    void character(double x, double y, double width, double height, std::uint8_t code, std::uint8_t colour);
    // Grows the page downwards to at least `height` rows of paper; false,
    // and nothing grown, beyond maximumPageRows.
    bool extendTo(int height, double dotsPerInchDown);

    const PaletteImage& palette() const { return image_; }

private:
    PaletteImage image_;
};

}  // namespace zyl
