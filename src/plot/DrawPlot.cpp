#include "plot/DrawPlot.h"

#include <algorithm>
#include <cmath>

#include "datafile/FieldText.h"
#include "platform/Failure.h"
#include "plot/ComparisonDrawing.h"
#include "plot/HistogramDrawing.h"
#include "plot/IntervalDrawing.h"
#include "plot/NormalityBands.h"
#include "plot/StatisticsBlock.h"
#include "ui/Pause.h"

namespace zyl {

namespace {

int roundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

bool intervalsActive(const Configuration& configuration)
{
    return configuration.is(cfg::confidenceIntervals, "90") || configuration.is(cfg::confidenceIntervals, "95");
}

// Both passes over the datasets skip alike: with confidence intervals on,
// datasets #2 and #3 give their rows to the interval rows; with the
// comparison on, the passes end after dataset #2.
bool comparisonActive(PlotContext& c)
{
    const Datafile& datafile = c.datafile();
    return c.configuration().is(cfg::comparison, "Y") && datafile.dataset(1).count > 1 &&
           datafile.dataset(2).count > 1;
}

int nextDataset(PlotContext& c, int k)
{
    if (k == 1 && intervalsActive(c.configuration()))
        return 4;
    if (k == 2 && comparisonActive(c))
        return datasetCount + 1;
    return k + 1;
}

void prepare(PlotContext& c)
{
    const PlotInput& input = c.input;
    c.colours = plotColours(input.configuration, input.colourDisplay);
    if (!c.machine.screen.setGraphicsMode(input.graphicsMode))
        throw Failure(FailureCode::DeviceUnavailable, "graphics mode not available");
    c.graphics().setWindow(0, 0, 1000, 1000);
    c.geometry = plotGeometry(input.scale, input.datafile.text(line::scaleType),
                              sigmaScaleOf(input.configuration[cfg::sigmaScale]));
    c.fits = {};
    c.maxPeakHeight = 0;
    for (int k = 1; k <= datasetCount; ++k)
        c.rowY[static_cast<std::size_t>(k)] = statisticsRowY(k, input.graphicsMode);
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
        const double y = plotArea::bottom + 550.0 * i / (4 * s);
        g.line(615, y, 620, y, border);
    }
    for (int i = 0; i <= 2 * s; ++i) {
        const double y = plotArea::bottom + 550.0 * i / (2 * s);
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
        const double y = ((s + z) / (2 * s)) * 550 + plotArea::bottom;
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
    c.limits = plotLimits(c.datafile(), c.input.scale);
    if (!c.limits.limitsFlag)
        return;
    if (c.limits.lowerGiven)
        drawLimit(c, c.limits.lower, "LSL");
    if (c.limits.upperGiven)
        drawLimit(c, c.limits.upper, "USL");
}

// The dataset's symbol at the start of its statistics row, read back as a
// 5 x 7 pixel image (the glyph cell) to mark every point with.
Sprite drawRowSymbol(PlotContext& c, int k, int colour)
{
    GraphicsScreen& g = c.graphics();
    const int y = c.rowYOf(k);
    const std::string_view symbol = datasetSymbol(k);
    zyl::drawText(g, c.glyphs, symbol, 10, y, 4, 0, colour, 0, 0);
    if (c.statisticsTexts)
        c.statisticsTexts->push_back({10, y, std::string(symbol)});
    Sprite image;
    image.width = 5;
    image.height = 7;
    const int left = g.toPixelX(10), top = g.toPixelY(y);
    for (int row = 0; row < image.height; ++row)
        for (int col = 0; col < image.width; ++col)
            image.pixels.push_back(g.pixel(left + col, top + row));
    return image;
}

// The symbol image of a point covers x - 3 to x + 2 and y - 10 to y + 8:
// (x - 3, y - 10) is its lower left corner, so that the glyph is centred on
// the point and the points lie about their fitted line. Its top edge is 18
// units above that corner.
inline constexpr double symbolLeft = -3;
inline constexpr double symbolTop = -10 + 18;

// Points within the scale and within -S to S, marked by OR-ing the symbol
// image onto the plot.
void drawPoints(PlotContext& c, const std::vector<PlotPoint>& points, const Sprite& symbol)
{
    const PlotGeometry& geometry = c.geometry;
    const int s = c.sigmaScale();
    const auto scaleMin = static_cast<float>(geometry.scaleMin);
    const auto scaleMax = static_cast<float>(geometry.scaleMax);
    for (const PlotPoint& point : points) {
        if (point.value < scaleMin || point.value > scaleMax || point.z < -s || point.z > s)
            continue;
        const double x = geometry.xOf(geometry.transform(point.value));
        if (x < plotArea::left || x > plotArea::right)
            continue;
        const double y = (s + point.z) * 550 / (2 * s) + plotArea::bottom;
        c.graphics().stampOr(x + symbolLeft, y + symbolTop, symbol);
    }
}

// The normal line from where it enters the plot area to where it leaves:
// at z = -S and +S, or cut at the left and right edge.
void drawNormalLine(PlotContext& c, const NormalFit& fit, int colour)
{
    const PlotGeometry& geometry = c.geometry;
    double x1 = plotArea::left, y1 = 0, x2 = plotArea::right, y2 = 0;
    if (fit.lowEnd >= geometry.scaleMinT) {
        x1 = geometry.xOf(fit.lowEnd);
        y1 = plotArea::bottom;
    } else {
        y1 = geometry.yOf((geometry.scaleMinT - fit.mean) / fit.sigma);
    }
    if (fit.highEnd <= geometry.scaleMaxT) {
        x2 = geometry.xOf(fit.highEnd);
        y2 = plotArea::top;
    } else {
        y2 = geometry.yOf((geometry.scaleMaxT - fit.mean) / fit.sigma);
    }
    c.graphics().line(x1, y1, x2, y2, colour);
}

bool firstPass(PlotContext& c)
{
    Datafile& datafile = c.datafile();
    const Configuration& configuration = c.configuration();
    for (int k = 1; k <= datasetCount; k = nextDataset(c, k)) {
        if (pollEscape(c.machine.keyboard))
            return false;
        if (datafile.dataset(k).count == 0)
            continue;
        const int colour = c.colours.datasetColour(k);
        const std::vector<PlotPoint> points = plotPoints(datafile, k);
        drawPoints(c, points, drawRowSymbol(c, k, colour));
        if (datafile.dataset(k).count < 2)
            continue;
        NormalFit& fit = c.fit(k);
        fit = fitDataset(datafile, k, points, c.input.c4Correction, c.sigmaScale());
        if (!fit.fitted || lineOutsideScale(fit, c.geometry.scaleMinT, c.geometry.scaleMaxT))
            continue;
        if (configuration.is(cfg::normalLine, "Y"))
            drawNormalLine(c, fit, colour);
        if (configuration.is(cfg::normalityBands, "Y"))
            drawNormalityBands(c, k);
        if (fit.sigma > 0)
            updatePeakHeight(c.maxPeakHeight, fit, c.geometry.scaleMinT, c.geometry.scaleMaxT);
    }
    return true;
}

// The bell curve of a fitted dataset in the band above the plot, 51 points
// from lowEnd to highEnd (one point when they are equal), scaled so that the
// highest peak of the plot reaches y 920. Returns the curve's highest y,
// which the histogram reaches; the curve itself is drawn only with the
// normal line option on.
double drawBellCurve(PlotContext& c, const NormalFit& fit, int colour)
{
    const bool drawn = c.configuration().is(cfg::normalLine, "Y");
    const double step = (fit.highEnd - fit.lowEnd) / 50;
    const int steps = step > 0 ? 50 : 0;
    double peakY = 0, previousX = 0, previousY = 0;
    for (int i = 0; i <= steps; ++i) {
        const double u = i == steps ? fit.highEnd : fit.lowEnd + step * i;
        const double y = (curveHeight(u, fit.mean, fit.sigma) / c.maxPeakHeight) * 110 + plotArea::bandBottom;
        const double x = c.geometry.xOf(u);
        peakY = std::max(peakY, y);
        if (drawn && i > 0)
            c.graphics().line(x, y, previousX, previousY, colour);
        previousX = x;
        previousY = y;
    }
    return peakY;
}

// %UNDER, %OVER, Cp and Cpk of dataset k, and for dataset #1 its intervals.
void computeFigures(PlotContext& c, int k, bool lineInside)
{
    const NormalFit& fit = c.fit(k);
    PlotRecords& records = c.records;
    const bool normalLine = c.configuration().is(cfg::normalLine, "Y");
    const bool intervals = k == 1 && intervalsActive(c.configuration());
    if (!lineInside) {
        capabilityFigures(fit, c.limits, normalLine, k, records.capability);
        return;
    }
    if (fit.sigma == 0)
        zeroDeviationFigures(fit, c.limits, k, records.capability);
    const float n = datasetSampleSize(c.datafile(), k);
    if (intervals && n > 1 && fit.sigma >= 0) {
        IntervalInputs inputs;
        inputs.confidence = c.configuration().is(cfg::confidenceIntervals, "90") ? 90 : 95;
        inputs.sampleSize = n;
        inputs.fit = fit;
        inputs.limits = c.limits;
        inputs.normalLine = normalLine;
        if (computeIntervals(inputs, records.capability, records.intervals))
            drawIntervalLines(c);
    } else if (fit.sigma == 0) {
        copyZeroDeviationFigures(records.capability, k, records.intervals);
    }
    capabilityFigures(fit, c.limits, normalLine, k, records.capability);
}

bool secondPass(PlotContext& c)
{
    const Datafile& datafile = c.datafile();
    const PlotGeometry& geometry = c.geometry;
    for (int k = 1; k <= datasetCount; k = nextDataset(c, k)) {
        if (pollEscape(c.machine.keyboard))
            return false;
        if (datasetSampleSize(datafile, k) == 0)
            continue;
        const int colour = c.colours.datasetColour(k);
        // Until this plot computes them, the interval bounds in the record
        // belong to an earlier plot, which the interval rows are not to show.
        if (k == 1 && intervalsActive(c.configuration()))
            c.records.intervals.computed = false;
        NormalFit& fit = c.fit(k);
        // Datasets without a line (one value, or a frequency dataset with a
        // single class) have no curve, no histogram and no figures.
        const bool fitted = fit.fitted;
        const bool lineInside = fitted && !lineOutsideScale(fit, geometry.scaleMinT, geometry.scaleMaxT);
        if (lineInside) {
            fit.lowEnd = std::max(fit.lowEnd, geometry.scaleMinT);
            fit.highEnd = std::min(fit.highEnd, geometry.scaleMaxT);
            const double peakY = fit.sigma > 0 ? drawBellCurve(c, fit, colour) : 0;
            if (c.configuration().is(cfg::histogram, "Y"))
                drawHistogram(c, k, peakY);
        }
        if (fitted)
            computeFigures(c, k, lineInside);
        drawStatisticsRow(c, k);
        if (k == 2 && comparisonActive(c))
            drawComparison(c);
    }
    return true;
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
    if (!firstPass(c))
        return false;
    drawStatisticsHeading(c);
    return secondPass(c);
}

}  // namespace zyl
