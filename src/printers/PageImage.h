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
    // Grows the page downwards to at least `height` rows of paper.
    void extendTo(int height);

    const PaletteImage& palette() const { return image_; }

private:
    PaletteImage image_;
};

}  // namespace zyl
