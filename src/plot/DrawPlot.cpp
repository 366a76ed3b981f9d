#include "plot/DrawPlot.h"

#include <algorithm>
#include <cmath>

#include "datafile/FieldText.h"
#include "platform/Failure.h"
#include "plot/ScreenPlotSteps.h"
#include "plotmodel/PlotPasses.h"
#include "ui/Pause.h"

namespace zyl {

namespace {

int roundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

void prepare(PlotContext& c)
{
    // The figures first: a colour outside the table or a sigma scale of
    // nought fails before the screen changes mode.
    preparePlot(c);
    if (!c.machine.screen.setGraphicsMode(c.input.graphicsMode))
        throw Failure(FailureCode::DeviceUnavailable, "graphics mode not available");
    c.graphics().setWindow(0, 0, 1000, 1000);
}

void drawFrameAndTitleLines(PlotContext& c)
{
    GraphicsScreen& g = c.graphics();
    const int border = c.colours.border;
    g.box(0, 0, plotArea::frameRight, 1000, border);
    g.line(0, plotArea::titleBottom, 310, plotArea::titleBottom, border);
    g.line(310, plotArea::titleBottom, plotArea::frameRight, plotArea::titleBottom, border);
    g.line(310, 1000, 310, plotArea::titleBottom, border);
    g.line(0, plotArea::statisticsTop, plotArea::frameRight, plotArea::statisticsTop, border);
}

void drawPlotAreaOutline(PlotContext& c)
{
    GraphicsScreen& g = c.graphics();
    const int colour = c.colours.coarseGridLine;
    g.box(plotArea::left, plotArea::bottom, plotArea::right, plotArea::top, colour);
    g.line(plotArea::left, plotArea::bandBottom, plotArea::right, plotArea::bandBottom, colour);
}

// Ticks on the right edge of the frame: one every half standard deviation,
// the longer ones with their labels -S to S one every standard deviation.
void drawSigmaAxis(PlotContext& c)
{
    GraphicsScreen& g = c.graphics();
    const int s = c.sigmaScale();
    const int border = c.colours.border;
    for (int i = 0; i <= 4 * s; ++i) {
        const double y = c.geometry.yOf(i / 2.0 - s);
        g.line(615, y, 620, y, border);
    }
    for (int i = 0; i <= 2 * s; ++i) {
        const double y = c.geometry.yOf(i - s);
        c.drawText(sigmaLabel(i - s), 590, roundToInt(y + 6), border);
        g.line(611, y, 620, y, border);
    }
}

// Vertical grid lines at the given divisions of the scale in data units.
void drawValueGrid(PlotContext& c, int divisions, int colour, std::uint16_t pattern)
{
    const PlotGeometry& geometry = c.geometry;
    const double range = geometry.scaleMax - geometry.scaleMin;
    for (int j = 1; j < divisions; ++j) {
        const double x = geometry.xOf(geometry.transform(geometry.scaleMin + range * j / divisions));
        c.graphics().line(x, plotArea::bottom, x, plotArea::top, colour, pattern);
    }
}

// The probability axis: a grid line and two labels (the percentage on the
// left, its complement on the right) for every coarse tick within -S to S.
bool drawProbabilityAxis(PlotContext& c)
{
    const int s = c.sigmaScale();
    const int mode = c.input.graphicsMode;
    for (const double percent : coarseTicks()) {
        const double z = normalQuantile(percent / 100);
        if (z < -s || z > s)
            continue;
        const double y = c.geometry.yOf(z);
        const bool labelled = probabilityLabelsShown(percent, s, mode);
        if (labelled)
            c.drawText(probabilityLabel(percent), 40, roundToInt(y + 6), c.colours.coarseGrid);
        c.graphics().line(plotArea::left, y, plotArea::right, y, c.colours.coarseGridLine);
        if (labelled)
            c.drawText(complementLabel(percent), 518, roundToInt(y + 6), c.colours.coarseGrid);
        if (pollEscape(c.machine.keyboard))
            return false;
    }
    return true;
}

void drawDateAndAxisTitles(PlotContext& c)
{
    const int border = c.colours.border;
    c.drawText(c.machine.clock.date(), 5, 926, border);
    c.drawText(c.machine.clock.time(), 5, 904, border);
    // The titles of the percentage axes run downwards, one character a line.
    const auto downwards = [&](std::string_view title, int x) {
        for (std::size_t i = 1; i <= title.size(); ++i)
            c.drawText(title.substr(i - 1, 1), x, 600 - 22 * static_cast<int>(i), border);
    };
    downwards("%UNDER", 48);
    downwards("%OVER", 565);
    c.drawText(c.datafile().text(line::scaleType), 10, 243, border);
    c.drawText("SCALE", 10, 220, border);
}

void drawHeadings(PlotContext& c)
{
    const int headings = c.colours.headings;
    for (const PlacedText& label : valueAxisLabels(c.geometry, c.input.scale.labelFormat))
        c.drawText(label.text, label.x, label.y, headings);

    const Datafile& datafile = c.datafile();
    const std::string heading = trim(datafile.text(line::scaleHeading));
    c.drawText(heading, roundToInt(310 - static_cast<double>(heading.size()) * 9 / 2), 218, headings);
    zyl::drawText(c.graphics(), c.glyphs, datafile.text(line::title), 10, 983, 8, 0, headings, 6, 0);
    c.drawText(datafile.text(line::description1), 316, 986, headings);
    c.drawText(datafile.text(line::description2), 316, 961, headings);
    c.drawText(datafile.text(line::userId), 588, 926, headings);
}

// A limit within the scale: a line through the plot area and the curve
// band, a short mark under the value axis and its name below that.
void drawLimit(PlotContext& c, float limit, std::string_view name)
{
    const PlotGeometry& geometry = c.geometry;
    if (!(geometry.scaleMinT <= limit && limit <= geometry.scaleMaxT))
        return;
    const double x = (limit - geometry.scaleMinT) * geometry.factor + plotArea::left;
    GraphicsScreen& g = c.graphics();
    g.line(x, plotArea::bottom, x, plotArea::bandTop, c.colours.limits);
    g.line(x, 189, x, 197, c.colours.limits);
    c.drawText(name, roundToInt(x - 12.5), 182, c.colours.limits);
}

void drawLimitLines(PlotContext& c)
{
    if (!c.limits.limitsFlag)
        return;
    if (c.limits.lowerGiven)
        drawLimit(c, c.limits.lower, "LSL");
    if (c.limits.upperGiven)
        drawLimit(c, c.limits.upper, "USL");
}

}  // namespace

bool renderPlot(PlotContext& c)
{
    prepare(c);
    drawFrameAndTitleLines(c);
    drawPlotAreaOutline(c);
    drawSigmaAxis(c);
    if (pollEscape(c.machine.keyboard))
        return false;
    drawValueGrid(c, 50, c.colours.fineGridLine, 0x1111);
    drawValueGrid(c, 10, c.colours.coarseGridLine, 0xFFFF);
    if (!drawProbabilityAxis(c))
        return false;
    drawPlotAreaOutline(c);
    drawDateAndAxisTitles(c);
    drawHeadings(c);
    drawLimitLines(c);
    ScreenPlotSteps steps(c);
    return runDatasetPasses(c, steps);
}

}  // namespace zyl
