#include "plot/ScreenPlotSteps.h"

#include "plotmodel/ComparisonLines.h"
#include "plotmodel/StatisticsRows.h"
#include "ui/Pause.h"

namespace zyl {

namespace {

constexpr std::uint16_t dashed = 0xF0F0;

// The symbol image of a point covers x - 3 to x + 2 and y - 10 to y + 8:
// (x - 3, y - 10) is its lower left corner, so that the glyph is centred on
// the point and the points lie about their fitted line. Its top edge is 18
// units above that corner.
inline constexpr double symbolLeft = -3;
inline constexpr double symbolTop = -10 + 18;

}  // namespace

ScreenPlotSteps::ScreenPlotSteps(PlotContext& context) : c_(context) {}

bool ScreenPlotSteps::stopRequested() { return pollEscape(c_.machine.keyboard); }

void ScreenPlotSteps::points(int k, const std::vector<PointPlace>& places)
{
    GraphicsScreen& g = c_.graphics();
    const int rowY = c_.rowYOf(k);
    const std::string_view symbol = datasetSymbol(k);
    zyl::drawText(g, c_.glyphs, symbol, statisticsColumn::symbol, rowY, 4, 0, c_.colours.datasetColour(k), 0, 0);
    Sprite image;
    image.width = 5;
    image.height = 7;
    const int left = g.toPixelX(statisticsColumn::symbol), top = g.toPixelY(rowY);
    for (int row = 0; row < image.height; ++row)
        for (int col = 0; col < image.width; ++col)
            image.pixels.push_back(g.pixel(left + col, top + row));
    // Stamping by OR twice in one place changes nothing: of the thousands of
    // points of a large dataset, those falling on the pixel of the one before
    // are left out.
    int lastX = -1, lastY = -1;
    for (const PointPlace& place : places) {
        const double x = place.x + symbolLeft, y = place.y + symbolTop;
        const int px = g.toPixelX(x), py = g.toPixelY(y);
        if (px == lastX && py == lastY)
            continue;
        g.stampOr(x, y, image);
        lastX = px;
        lastY = py;
    }
}

void ScreenPlotSteps::normalLine(int k, const PlotSegment& segment)
{
    c_.graphics().line(segment.x1, segment.y1, segment.x2, segment.y2, c_.colours.datasetColour(k));
}

void ScreenPlotSteps::normalityBands(int k, const std::vector<PlotSegment>& bands)
{
    for (const PlotSegment& band : bands)
        c_.graphics().line(band.x1, band.y1, band.x2, band.y2, c_.colours.datasetColour(k), dashed);
}

void ScreenPlotSteps::statisticsHeading(const std::vector<StatisticsText>& texts)
{
    for (const StatisticsText& text : texts)
        c_.drawText(text.text, text.x, text.y, c_.colours.headings);
}

void ScreenPlotSteps::bellCurve(int k, const BellCurve& curve)
{
    const int colour = c_.colours.datasetColour(k);
    for (std::size_t i = 1; i < curve.points.size(); ++i) {
        const PointPlace& from = curve.points[i];
        const PointPlace& to = curve.points[i - 1];
        c_.graphics().line(from.x, from.y, to.x, to.y, colour);
    }
}

void ScreenPlotSteps::histogram(int k, const std::vector<HistogramBar>& bars)
{
    const int colour = c_.colours.datasetColour(k);
    GraphicsScreen& g = c_.graphics();
    for (const HistogramBar& bar : bars) {
        g.line(bar.left, histogramBase, bar.left, bar.top, colour);
        g.line(bar.left, bar.top, bar.right, bar.top, colour);
        g.line(bar.right, histogramBase, bar.right, bar.top, colour);
    }
}

void ScreenPlotSteps::intervalLines(const std::vector<IntervalSegment>& segments)
{
    const int colour = c_.colours.datasetColour(1);
    for (const IntervalSegment& s : segments)
        c_.graphics().line(s.endX, s.endY, s.centreX, s.centreY, colour);
}

void ScreenPlotSteps::statisticsRow(int k, const std::vector<StatisticsText>& texts)
{
    const int colour = c_.colours.datasetColour(k);
    for (const StatisticsText& text : texts)
        c_.drawText(text.text, text.x, text.y, colour);
}

void ScreenPlotSteps::intervalRow(const IntervalRowTexts& row)
{
    c_.drawText(row.label.text, row.label.x, row.label.y, c_.colours.headings);
    const int colour = c_.colours.datasetColour(1);
    for (const StatisticsText& text : row.figures)
        c_.drawText(text.text, text.x, text.y, colour);
}

void ScreenPlotSteps::comparison(const ComparisonResult& result)
{
    const std::array<std::string, 3> lines = comparisonLines(result, ComparisonTarget::screen);
    for (int line = 1; line <= 3; ++line)
        c_.drawText(lines[static_cast<std::size_t>(line - 1)], statisticsColumn::label,
                    comparisonLineY(line, c_.input.graphicsMode), c_.colours.headings);
}

}  // namespace zyl
