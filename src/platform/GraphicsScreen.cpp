#include "platform/GraphicsScreen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "platform/Cp437Font.h"
#include "platform/Failure.h"
#include "platform/StrokeLanguage.h"

namespace zyl {

const std::array<Rgb, 16> egaPalette = {{
    {0x00, 0x00, 0x00},
    {0x00, 0x00, 0xAA},
    {0x00, 0xAA, 0x00},
    {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00},
    {0xAA, 0x00, 0xAA},
    {0xAA, 0x55, 0x00},
    {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55},
    {0x55, 0x55, 0xFF},
    {0x55, 0xFF, 0x55},
    {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55},
    {0xFF, 0x55, 0xFF},
    {0xFF, 0xFF, 0x55},
    {0xFF, 0xFF, 0xFF},
}};

namespace {

constexpr int screenWidth = 640;
// Coordinates are held within 16 bits, as the adapter's own arithmetic was:
// a line towards a far-away point then costs at most 65535 steps.
constexpr double coordinateLimit = 32767.0;

// Nearest pixel, halves to even; NaN and huge values land far off the screen.
int roundPixel(double v)
{
    if (!(v > -coordinateLimit))
        return -static_cast<int>(coordinateLimit);
    if (!(v < coordinateLimit))
        return static_cast<int>(coordinateLimit);
    return static_cast<int>(std::nearbyint(v));
}

std::uint8_t colourIndex(int colour) { return static_cast<std::uint8_t>(colour & 15); }

// An inclusive pixel rectangle cut to the screen; empty when x1 > x2 or y1 > y2.
struct PixelRect {
    int x1, y1, x2, y2;
};

PixelRect clipped(int ax, int ay, int bx, int by, int height)
{
    return {std::max(std::min(ax, bx), 0), std::max(std::min(ay, by), 0), std::min(std::max(ax, bx), screenWidth - 1),
            std::min(std::max(ay, by), height - 1)};
}

// 1 for each of the n pixels of the colour, 0 for the others. A fill of the
// whole screen reads every pixel here: blocks of a fixed size, on buffers
// that cannot overlap, become vector compares.
void markColour(const std::uint8_t* __restrict pixels, std::size_t n, std::uint8_t colour,
                std::uint8_t* __restrict marks)
{
    constexpr std::size_t block = 64;
    std::size_t i = 0;
    for (; i + block <= n; i += block)
        for (std::size_t j = 0; j < block; ++j)
            marks[i + j] = pixels[i + j] == colour;
    for (; i < n; ++i)
        marks[i] = pixels[i] == colour;
}

}  // namespace

GraphicsScreen::GraphicsScreen() { setMode(480); }

void GraphicsScreen::setMode(int height)
{
    if (height != 480 && height != 350)
        throw Failure(FailureCode::Unexpected, "no graphics mode of " + std::to_string(height) + " lines");
    height_ = height;
    const auto size = static_cast<std::size_t>(screenWidth * height_);
    if (pixels_.size() != size || revision_ != blankRevision_)
        pixels_.assign(size, 0);
    resetWindow();
    curX_ = screenWidth / 2;
    curY_ = height_ / 2;
    strokeColour_ = 15;
    strokeScale_ = 4;
    strokeAngle_ = 0;
    texts_.clear();
    blankRevision_ = ++revision_;
}

void GraphicsScreen::clear()
{
    if (revision_ != blankRevision_)
        std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
    texts_.clear();
    blankRevision_ = ++revision_;
}

void GraphicsScreen::noteText(std::string_view text, int colour)
{
    texts_.push_back({roundPixel(curX_), roundPixel(curY_), std::string(text), colour & 15});
}

void GraphicsScreen::setWindow(double x1, double y1, double x2, double y2)
{
    if (x1 == x2 || y1 == y2)
        throw Failure(FailureCode::Unexpected, "empty graphics window");
    windowSet_ = true;
    wx1_ = x1;
    wy1_ = y1;
    wx2_ = x2;
    wy2_ = y2;
}

void GraphicsScreen::resetWindow()
{
    windowSet_ = false;
    wx1_ = 0;
    wy1_ = 0;
    wx2_ = screenWidth - 1;
    wy2_ = height_ - 1;
}

int GraphicsScreen::toPixelX(double x) const
{
    if (!windowSet_)
        return roundPixel(x);
    return roundPixel((x - wx1_) * (screenWidth - 1) / (wx2_ - wx1_));
}

int GraphicsScreen::toPixelY(double y) const
{
    if (!windowSet_)
        return roundPixel(y);
    return roundPixel((wy2_ - y) * (height_ - 1) / (wy2_ - wy1_));
}

void GraphicsScreen::setCurrent(int px, int py)
{
    curX_ = px;
    curY_ = py;
}

void GraphicsScreen::plotPixel(int px, int py, int colour)
{
    if (static_cast<unsigned>(px) < static_cast<unsigned>(screenWidth) &&
        static_cast<unsigned>(py) < static_cast<unsigned>(height_))
        pixels_[static_cast<std::size_t>(py * screenWidth + px)] = colourIndex(colour);
}

std::uint8_t GraphicsScreen::pixel(int px, int py) const
{
    if (static_cast<unsigned>(px) < static_cast<unsigned>(screenWidth) &&
        static_cast<unsigned>(py) < static_cast<unsigned>(height_))
        return pixels_[static_cast<std::size_t>(py * screenWidth + px)];
    return 0;
}

void GraphicsScreen::setPixel(int px, int py, int colour)
{
    plotPixel(px, py, colour);
    ++revision_;
}

// Bresenham from the first point to the second, both end points included.
// The pattern is read from bit 15 down, one bit per pixel, and starts over
// every 16 pixels; a 0 bit leaves the pixel as it is.
void GraphicsScreen::linePixels(int x1, int y1, int x2, int y2, int colour, std::uint16_t pattern)
{
    // The plot's frames, grid and boxes are solid lines across or down the
    // screen: the same pixels as the walk below, set a run at a time.
    if (pattern == 0xFFFF && (x1 == x2 || y1 == y2)) {
        const PixelRect r = clipped(x1, y1, x2, y2, height_);
        for (int py = r.y1; py <= r.y2 && r.x1 <= r.x2; ++py) {
            const auto row = pixels_.begin() + py * screenWidth;
            std::fill(row + r.x1, row + r.x2 + 1, colourIndex(colour));
        }
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    unsigned bit = 0;
    for (;;) {
        if (pattern & (0x8000u >> (bit & 15u)))
            plotPixel(x1, y1, colour);
        ++bit;
        if (x1 == x2 && y1 == y2)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void GraphicsScreen::pset(double x, double y, int colour)
{
    const int px = toPixelX(x), py = toPixelY(y);
    plotPixel(px, py, colour);
    setCurrent(px, py);
    ++revision_;
}

void GraphicsScreen::line(double x1, double y1, double x2, double y2, int colour, std::uint16_t pattern)
{
    const int px2 = toPixelX(x2), py2 = toPixelY(y2);
    linePixels(toPixelX(x1), toPixelY(y1), px2, py2, colour, pattern);
    setCurrent(px2, py2);
    ++revision_;
}

void GraphicsScreen::box(double x1, double y1, double x2, double y2, int colour)
{
    const int ax = toPixelX(x1), ay = toPixelY(y1);
    const int bx = toPixelX(x2), by = toPixelY(y2);
    linePixels(ax, ay, bx, ay, colour, 0xFFFF);
    linePixels(bx, ay, bx, by, colour, 0xFFFF);
    linePixels(bx, by, ax, by, colour, 0xFFFF);
    linePixels(ax, by, ax, ay, colour, 0xFFFF);
    setCurrent(bx, by);
    ++revision_;
}

void GraphicsScreen::fillBox(double x1, double y1, double x2, double y2, int colour)
{
    const int bx = toPixelX(x2), by = toPixelY(y2);
    const PixelRect r = clipped(toPixelX(x1), toPixelY(y1), bx, by, height_);
    for (int py = r.y1; py <= r.y2 && r.x1 <= r.x2; ++py) {
        const auto row = pixels_.begin() + py * screenWidth;
        std::fill(row + r.x1, row + r.x2 + 1, colourIndex(colour));
    }
    std::erase_if(texts_, [&](const DrawnText& t) { return t.x >= r.x1 && t.x <= r.x2 && t.y >= r.y1 && t.y <= r.y2; });
    setCurrent(bx, by);
    ++revision_;
}

// Scan-line flood fill, 4-connected, with an explicit stack of seeds so that
// even a fill of the whole screen never recurses. A pixel is closed when it
// is of the border colour or already filled; the separate record of filled
// pixels keeps the fill from stopping at pixels that happen to have the fill
// colour already. Runs of open pixels are found with memchr on that record,
// since the title screen fills nearly the whole screen at every start.
void GraphicsScreen::paint(double x, double y, int fill, int border)
{
    const int px = toPixelX(x), py = toPixelY(y);
    setCurrent(px, py);
    const bool blank = revision_ == blankRevision_;
    ++revision_;
    if (static_cast<unsigned>(px) >= static_cast<unsigned>(screenWidth) ||
        static_cast<unsigned>(py) >= static_cast<unsigned>(height_))
        return;
    const std::uint8_t fillColour = colourIndex(fill);
    const std::uint8_t borderColour = colourIndex(border);
    // A blank screen, as the title fills it, is one open region; or none,
    // where 0 is the border colour and so the first pixel closed.
    if (blank) {
        if (borderColour != 0)
            std::fill(pixels_.begin(), pixels_.end(), fillColour);
        return;
    }
    // Every entry is set by markColour: made without zeroing them first.
    const std::unique_ptr<std::uint8_t[]> closed(new std::uint8_t[pixels_.size()]);
    markColour(pixels_.data(), pixels_.size(), borderColour, closed.get());
    const std::uint8_t* const record = closed.get();
    // The first pixel of [from, to) whose record is the given one, or to.
    auto firstWith = [record](std::uint8_t state, std::size_t from, std::size_t to) {
        const void* found = std::memchr(record + from, state, to - from);
        return found ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(found) - record) : to;
    };

    std::vector<std::size_t> seeds;
    seeds.push_back(static_cast<std::size_t>(py * screenWidth + px));
    while (!seeds.empty()) {
        const std::size_t k = seeds.back();
        seeds.pop_back();
        if (closed[k])
            continue;
        const std::size_t rowStart = k - k % screenWidth;
        const std::size_t rowEnd = rowStart + screenWidth;  // one past the row
        std::size_t left = k;
        while (left > rowStart && !closed[left - 1])
            --left;
        const std::size_t right = firstWith(1, k, rowEnd);
        std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(left),
                  pixels_.begin() + static_cast<std::ptrdiff_t>(right), fillColour);
        std::fill(closed.get() + left, closed.get() + right, std::uint8_t{1});
        // One seed per open run in the rows above and below the span.
        auto seedRow = [&](std::size_t from, std::size_t to) {
            for (std::size_t j = firstWith(0, from, to); j < to; j = firstWith(0, firstWith(1, j, to), to))
                seeds.push_back(j);
        };
        if (rowStart >= screenWidth)
            seedRow(left - screenWidth, right - screenWidth);
        if (rowEnd < pixels_.size())
            seedRow(left + screenWidth, right + screenWidth);
    }
}

void GraphicsScreen::strokeMove(double dx, double dy, bool draw)
{
    const double unit = strokeScale_ / 4.0;
    double mx = dx * unit, my = dy * unit;
    if (strokeAngle_ != 0) {
        // Turned anticlockwise as seen on the screen (y grows downwards).
        const double a = strokeAngle_ * 3.14159265358979323846 / 180.0;
        const double c = std::cos(a), s = std::sin(a);
        const double rx = mx * c + my * s;
        my = my * c - mx * s;
        mx = rx;
    }
    const double nx = curX_ + mx, ny = curY_ + my;
    if (draw)
        linePixels(roundPixel(curX_), roundPixel(curY_), roundPixel(nx), roundPixel(ny), strokeColour_, 0xFFFF);
    curX_ = nx;
    curY_ = ny;
}

void GraphicsScreen::strokes(std::string_view commands)
{
    ++revision_;
    readStrokes(commands, [this](const StrokeStep& step) {
        switch (step.kind) {
        case StrokeStep::Kind::move:
            strokeMove(static_cast<double>(step.dx), static_cast<double>(step.dy), step.draw);
            break;
        case StrokeStep::Kind::colour: strokeColour_ = static_cast<int>(step.value & 15); break;
        case StrokeStep::Kind::scale: strokeScale_ = static_cast<int>(std::clamp(step.value, 0L, 255L)); break;
        case StrokeStep::Kind::angle: strokeAngle_ = static_cast<int>(step.value % 360); break;
        }
    });
}

Sprite GraphicsScreen::capture(double x1, double y1, double x2, double y2) const
{
    const int ax = toPixelX(x1), ay = toPixelY(y1), bx = toPixelX(x2), by = toPixelY(y2);
    const int left = std::min(ax, bx), top = std::min(ay, by);
    Sprite sprite;
    sprite.width = std::max(ax, bx) - left + 1;
    sprite.height = std::max(ay, by) - top + 1;
    sprite.pixels.reserve(static_cast<std::size_t>(sprite.width * sprite.height));
    for (int row = 0; row < sprite.height; ++row)
        for (int col = 0; col < sprite.width; ++col)
            sprite.pixels.push_back(pixel(left + col, top + row));
    return sprite;
}

void GraphicsScreen::stampOr(double x, double y, const Sprite& sprite)
{
    if (sprite.width <= 0 || sprite.height <= 0 ||
        sprite.pixels.size() < static_cast<std::size_t>(sprite.width * sprite.height))
        return;
    const int left = toPixelX(x), top = toPixelY(y);
    const PixelRect r = clipped(left, top, left + sprite.width - 1, top + sprite.height - 1, height_);
    // A plot stamps thousands of symbols: row by row through pointers.
    const std::size_t columns = r.x2 < r.x1 ? 0 : static_cast<std::size_t>(r.x2 - r.x1 + 1);
    for (int py = r.y1; py <= r.y2 && columns > 0; ++py) {
        std::uint8_t* to = pixels_.data() + static_cast<std::size_t>(py * screenWidth + r.x1);
        const std::uint8_t* from =
            sprite.pixels.data() + static_cast<std::size_t>((py - top) * sprite.width + (r.x1 - left));
        for (std::size_t i = 0; i < columns; ++i)
            to[i] |= colourIndex(from[i]);
    }
    ++revision_;
}

std::uint8_t GraphicsScreen::readPlaneByte(int plane, int x, int y) const
{
    if (plane < 0 || plane > 3)
        return 0;
    unsigned bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = (bits << 1) | ((pixel(x + i, y) >> plane) & 1u);
    return static_cast<std::uint8_t>(bits);
}

void GraphicsScreen::drawChar(int row, int col, std::uint8_t code, int fg, int bg)
{
    const int cell = cellHeight();
    const std::uint8_t* glyph = cp437Glyph(cell, code);
    const int left = 8 * (col - 1), top = cell * (row - 1);
    for (int r = 0; r < cell; ++r)
        for (int b = 0; b < 8; ++b)
            plotPixel(left + b, top + r, (glyph[r] & (0x80 >> b)) ? fg : bg);
    ++revision_;
}

}  // namespace zyl
