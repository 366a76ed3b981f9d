/*
 * Turns the plotter's pen strokes into vector pages, joining segments that continue one another
 * with the same pen into one polyline. The open polyline waits in pending_ until a segment does
 * not fit it, or a dot, character, new page or finish() flushes it, so that drawing order is kept.
 * A page reaches the document only with its first drawing or at finish().
 */
#include "output/render/PlotterVectors.h"

#include <cmath>

#include "output/render/PlotterPicture.h"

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
    // The waiting polyline belongs to the old page, so it goes out before the size changes.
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
    if (pending_.empty())
        return;
    begin();
    document_.polyline(pending_, pendingPen_);
    pending_.clear();
}

void PlotterVectors::draw(std::vector<PagePoint> points, const PagePen& pen)
{
    begin();
    document_.polyline(points, pen);
}

void PlotterVectors::line(PlotterPoint from, PlotterPoint to, int pen, const PlotterLineType& type)
{
    const PagePen drawn{penInk(pen), penWidthPoints, type.dash * pointsPerPlotterUnit, type.gap * pointsPerPlotterUnit};
    const PagePoint a = pagePoint(from), b = pagePoint(to);
    // Segments A-B and B-C of one pen become the polyline A, B, C; a gap or another pen starts
    // afresh.
    if (pending_.empty() || !samePen(drawn, pendingPen_) || !near(pending_.back(), a)) {
        flush();
        pending_ = {a};
        pendingPen_ = drawn;
    }
    pending_.push_back(b);
}

void PlotterVectors::dot(PlotterPoint at, int pen)
{
    flush();
    const PagePoint p = pagePoint(at);
    draw({p, p}, {penInk(pen), penWidthPoints});
}

void PlotterVectors::character(PlotterPoint at, double width, double height, std::uint8_t code, int pen)
{
    flush();
    const GlyphOutline outline = glyphOutline(glyphStrokesOf(glyphs_, code));
    const PagePen drawn{penInk(pen), penWidthPoints};
    for (const auto& run : outline.runs) {
        std::vector<PagePoint> points;
        points.reserve(run.size());
        // Glyph rows count downwards from the top, so they are flipped: with height 12, row 0
        // lands at at.y + 12 and row 6, the baseline, at at.y.
        for (const GlyphPoint& g : run)
            points.push_back(
                pagePoint({at.x + g.x * width / glyphColumns, at.y + (glyphRows - g.y) * height / glyphRows}));
        draw(std::move(points), drawn);
    }
}

void PlotterVectors::finish()
{
    flush();
    // Gives a page on which nothing was drawn its place as a blank one.
    begin();
}

}  // namespace zyl
