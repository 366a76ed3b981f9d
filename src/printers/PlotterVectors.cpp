/*
 * Turns plotter calls into polylines and placed characters of a vector document. Connected lines
 * and like marks are held back and sent out together; line() and symbol() each flush the other's
 * queue first, so the two are never filled at once and the drawing order is kept. The document's
 * page is begun only when something goes out. finish() has to come last, or the held-back part is
 * lost.
 */
#include "printers/PlotterVectors.h"

#include <cmath>

#include "printers/PlotterPicture.h"

namespace zyl {

namespace {

// The glyph cell: x 0 to 4 across the character's width, y 0 (top) to 6
// (the baseline) over its height.
constexpr double glyphColumns = 4, glyphRows = 6;

bool samePen(const PagePen& a, const PagePen& b)
{
    return a.ink == b.ink && a.width == b.width && a.dash == b.dash && a.gap == b.gap;
}

bool near(PagePoint a, PagePoint b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; }

}  // namespace

PlotterVectors::PlotterVectors(VectorDocument& document) : document_(document) {}

void PlotterVectors::page(double width, double height)
{
    // Goes out before the sizes change, because begin() and pagePoint() work with the current
    // page's width and height.
    flush();
    width_ = width;
    height_ = height;
    pageBegun_ = false;
}

void PlotterVectors::begin()
{
    if (pageBegun_)
        return;
    document_.page(width_ * pointsPerPlotterUnit, height_ * pointsPerPlotterUnit);
    pageBegun_ = true;
}

void PlotterVectors::flush()
{
    flushLine();
    flushSymbols();
}

void PlotterVectors::flushLine()
{
    if (pendingLine_.empty())
        return;
    begin();
    document_.polyline(pendingLine_, linePen_);
    pendingLine_.clear();
}

void PlotterVectors::flushSymbols()
{
    if (pendingSymbols_.empty())
        return;
    begin();
    document_.characters(pendingSymbols_, symbolWidth_, symbolHeight_, symbolPen_);
    pendingSymbols_.clear();
}

void PlotterVectors::line(PlotterPoint from, PlotterPoint to, int pen, const PlotterLineType& type)
{
    flushSymbols();
    const PagePen drawn{penInk(pen), penWidthPoints, type.dash * pointsPerPlotterUnit, type.gap * pointsPerPlotterUnit};
    const PagePoint a = pagePoint(from), b = pagePoint(to);
    // Lines A to B and B to C in one pen become the run A, B, C. Another pen, or a start away from
    // the last point, sends the run out and begins a new one.
    if (pendingLine_.empty() || !samePen(drawn, linePen_) || !near(pendingLine_.back(), a)) {
        flushLine();
        pendingLine_ = {a};
        linePen_ = drawn;
    }
    pendingLine_.push_back(b);
}

void PlotterVectors::dot(PlotterPoint at, int pen)
{
    flush();
    begin();
    const PagePoint p = pagePoint(at);
    // A dot is a line from the point to itself.
    document_.polyline({p, p}, {penInk(pen), penWidthPoints});
}

const CharacterLines& PlotterVectors::cellLines(std::uint8_t code)
{
    // Filled on first use; a character without strokes keeps an empty list and is not read again.
    std::optional<CharacterLines>& lines = cellLines_[code];
    if (!lines) {
        lines.emplace();
        for (const auto& run : glyphOutline(glyphStrokesOf(glyphs_, code)).runs) {
            std::vector<PagePoint>& cell = lines->emplace_back();
            // Glyph rows count down from the top and cell heights up from the baseline: glyph
            // point (2, 0) becomes (0.5, 1), and (4, 6) becomes (1, 0).
            for (const GlyphPoint& g : run)
                cell.push_back({g.x / glyphColumns, (glyphRows - g.y) / glyphRows});
        }
    }
    return *lines;
}

void PlotterVectors::character(PlotterPoint at, double width, double height, std::uint8_t code, int pen)
{
    flush();
    begin();
    const PagePen drawn{penInk(pen), penWidthPoints};
    for (const auto& run : cellLines(code)) {
        std::vector<PagePoint> points;
        points.reserve(run.size());
        for (const PagePoint& c : run)
            points.push_back(pagePoint({at.x + c.x * width, at.y + c.y * height}));
        document_.polyline(points, drawn);
    }
}

void PlotterVectors::symbol(PlotterPoint at, double width, double height, std::uint8_t code, int pen)
{
    flushLine();
    const PagePen drawn{penInk(pen), penWidthPoints};
    const double cellWidth = width * pointsPerPlotterUnit, cellHeight = height * pointsPerPlotterUnit;
    // The held marks go out with the pen and size they were placed with, before the lines below
    // overwrite these.
    if (!samePen(drawn, symbolPen_) || cellWidth != symbolWidth_ || cellHeight != symbolHeight_)
        flushSymbols();
    // The shape is given to the document before any mark that uses it can go out. The bits are not
    // cleared by page(), so one definition serves all pages.
    if (!defined_[code]) {
        document_.defineCharacter(code, cellLines(code));
        defined_.set(code);
    }
    pendingSymbols_.push_back({pagePoint(at), code});
    symbolPen_ = drawn;
    symbolWidth_ = cellWidth;
    symbolHeight_ = cellHeight;
}

void PlotterVectors::finish()
{
    flush();
    begin();
}

}  // namespace zyl
