#include "printers/PageImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Cp437Font.h"

namespace zyl {

PageImage::PageImage(int width, int height)
{
    image_.width = width;
    image_.height = height;
    image_.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), ink::paper);
}

void PageImage::dot(int x, int y, std::uint8_t colour)
{
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height)
        return;
    image_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)] =
        colour;
}

void PageImage::dotNear(double x, double y, std::uint8_t colour)
{
    if (!(x > -1 && y > -1 && x < image_.width && y < image_.height))
        return;
    dot(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), colour);
}

std::uint8_t PageImage::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height)
        return ink::paper;
    return image_
        .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) + static_cast<std::size_t>(x)];
}

void PageImage::line(double x1, double y1, double x2, double y2, std::uint8_t colour, double dash, double gap)
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return;
    const double length = std::hypot(dx, dy);
    // Only the part of the line on the page is stepped along (t0 to t1 of
    // the whole), so that a line to a point far off the page neither takes
    // for ever nor counts more steps than an int holds.
    double t0 = 0, t1 = 1;
    const auto clip = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        return t0 <= t1;
    };
    if (!(clip(-dx, x1 + 1) && clip(dx, image_.width - x1) && clip(-dy, y1 + 1) && clip(dy, image_.height - y1)))
        return;
    const double span = std::max(std::abs(dx), std::abs(dy));
    const int steps = std::max(1, static_cast<int>(std::ceil(std::min(span, 1e9))));
    const int first = static_cast<int>(std::floor(t0 * steps)), last = static_cast<int>(std::ceil(t1 * steps));
    for (int i = first; i <= last; ++i) {
        const double t = static_cast<double>(i) / steps;
        if (dash > 0 && std::fmod(t * length, dash + gap) >= dash)
            continue;
        dotNear(x1 + dx * t, y1 + dy * t, colour);
    }
}

void PageImage::character(double x, double y, double width, double height, std::uint8_t code, std::uint8_t colour)
{
    // The glyphs of the 8 x 16 cells stand on row 12 and reach up to row 2:
    // those ten rows are the character's height.
    constexpr int cellRows = 16, top = 2, base = 12;
    const std::uint8_t* glyph = cp437Glyph(cellRows, code);
    const double rowHeight = height / (base - top);
    const double columnWidth = width / 8;
    for (int row = 0; row < cellRows; ++row)
        for (int column = 0; column < 8; ++column) {
            if (!(glyph[row] & (0x80 >> column)))
                continue;
            // Only the part of the glyph's dot that lies on the page is
            // filled: a character of any size takes at most the page.
            const double left = x + column * columnWidth;
            const double upper = y - (base - row) * rowHeight;
            const auto onPage = [](double v, int size) { return static_cast<int>(std::clamp(v, 0.0, double(size))); };
            const int rowEnd = onPage(std::ceil(upper + rowHeight), image_.height);
            const int columnEnd = onPage(std::ceil(left + columnWidth), image_.width);
            for (int py = onPage(std::floor(upper), image_.height); py < rowEnd; ++py)
                for (int px = onPage(std::floor(left), image_.width); px < columnEnd; ++px)
                    dot(px, py, colour);
        }
}

int maximumPageRows(int width, double dotsPerInchDown)
{
    if (width < 1 || width > maximumPageWidth || !(dotsPerInchDown > 0))
        return 0;
    constexpr double a4Inches = 297 / 25.4;
    const double bySheets = std::floor(maximumPageSheets * a4Inches * dotsPerInchDown);
    const double byDots = static_cast<double>(maximumPageDots / width);
    return static_cast<int>(std::min({bySheets, byDots, static_cast<double>(std::numeric_limits<int>::max())}));
}

bool PageImage::extendTo(int height, double dotsPerInchDown)
{
    if (height <= image_.height)
        return true;
    const int most = maximumPageRows(image_.width, dotsPerInchDown);
    if (height > most)
        return false;
    // Room for an inch more, or twice the rows so far: the pins of a band
    // and the bands after it grow the page without copying it each time.
    const auto width = static_cast<std::size_t>(image_.width);
    const int rows = std::min(most, std::max(height + static_cast<int>(dotsPerInchDown), 2 * image_.height));
    if (image_.pixels.capacity() < width * static_cast<std::size_t>(height))
        image_.pixels.reserve(width * static_cast<std::size_t>(rows));
    image_.pixels.resize(static_cast<std::size_t>(image_.width) * static_cast<std::size_t>(height), ink::paper);
    image_.height = height;
    return true;
}

}  // namespace zyl
