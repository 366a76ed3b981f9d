// The background of the screen plot: the frame, grids, axes, titles and
// limits that the walk hands the screen steps, at the screen's places.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "plot/ScreenLayout.h"
#include "plot/ScreenPlotSteps.h"
#include "ui/Pause.h"

namespace zyl {

namespace {

namespace layout = screenLayout;

int roundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

void drawPlotAreaOutline(PlotContext& c)
{
    GraphicsScreen& g = c.graphics();
    const int colour = c.colours.coarseGridLine;
    g.box(plotArea::left, plotArea::bottom, plotArea::right, plotArea::top, colour);
    g.line(plotArea::left, plotArea::bandBottom, plotArea::right, plotArea::bandBottom, colour);
}

}  // namespace

bool ScreenPlotSteps::frame()
{
    GraphicsScreen& g = c_.graphics();
    const int border = c_.colours.border;
    g.box(0, 0, plotArea::frameRight, plotArea::frameTop, border);
    g.line(0, plotArea::titleBottom, plotArea::titleSplit, plotArea::titleBottom, border);
    g.line(plotArea::titleSplit, plotArea::titleBottom, plotArea::frameRight, plotArea::titleBottom, border);
    g.line(plotArea::titleSplit, plotArea::frameTop, plotArea::titleSplit, plotArea::titleBottom, border);
    g.line(0, plotArea::statisticsTop, plotArea::frameRight, plotArea::statisticsTop, border);
    drawPlotAreaOutline(c_);
    return true;
}

// Vertical lines at the fiftieths, dotted, then at the tenths; the screen
// leaves out the fine ticks of the probability axis.
bool ScreenPlotSteps::grid(const PlotGrid& grid)
{
    if (pollEscape(c_.machine.keyboard))
        return false;
    for (const auto& [xs, colour, pattern] :
         {std::tuple{&grid.fineX, c_.colours.fineGridLine, std::uint16_t{0x1111}},
          std::tuple{&grid.coarseX, c_.colours.coarseGridLine, std::uint16_t{0xFFFF}}})
        for (const double x : *xs)
            c_.graphics().line(x, plotArea::bottom, x, plotArea::top, colour, pattern);
    return true;
}

// A grid line and two labels (the percentage on the left, its complement
// on the right) for every tick; the outline again over the lines' ends.
bool ScreenPlotSteps::probabilityAxis(const std::vector<ProbabilityTick>& ticks)
{
    for (const ProbabilityTick& tick : ticks) {
        if (tick.labelled)
            c_.drawText(probabilityLabel(tick.percent), layout::percentLabelX, roundToInt(tick.y + layout::labelRise),
                        c_.colours.coarseGrid);
        c_.graphics().line(plotArea::left, tick.y, plotArea::right, tick.y, c_.colours.coarseGridLine);
        if (tick.labelled)
            c_.drawText(complementLabel(tick.percent), layout::complementLabelX, roundToInt(tick.y + layout::labelRise),
                        c_.colours.coarseGrid);
        if (pollEscape(c_.machine.keyboard))
            return false;
    }
    drawPlotAreaOutline(c_);
    return true;
}

// Ticks on the right edge of the frame, the longer ones with their labels.
bool ScreenPlotSteps::sigmaAxis(const SigmaAxis& axis)
{
    GraphicsScreen& g = c_.graphics();
    const int border = c_.colours.border;
    for (const double y : axis.halfTicks)
        g.line(layout::halfTickLeft, y, plotArea::frameRight, y, border);
    for (const SigmaTick& tick : axis.ticks) {
        c_.drawText(sigmaLabel(tick.sigma), layout::sigmaLabelX, roundToInt(tick.y + layout::labelRise), border);
        g.line(layout::tickLeft, tick.y, plotArea::frameRight, tick.y, border);
    }
    return true;
}

bool ScreenPlotSteps::axisTitles(const AxisTitles& titles)
{
    const int border = c_.colours.border;
    c_.drawText(c_.machine.clock.date(), layout::date.x, layout::date.y, border);
    c_.drawText(c_.machine.clock.time(), layout::time.x, layout::time.y, border);
    // The titles of the percentage axes run downwards, one character a line.
    const auto downwards = [&](std::string_view title, int x) {
        for (std::size_t i = 1; i <= title.size(); ++i)
            c_.drawText(title.substr(i - 1, 1), x, layout::downwardTop - layout::downwardStep * static_cast<int>(i),
                        border);
    };
    downwards("%UNDER", layout::underTitleX);
    downwards("%OVER", layout::overTitleX);
    c_.drawText(titles.scaleType, layout::scaleType.x, layout::scaleType.y, border);
    c_.drawText("SCALE", layout::scaleWord.x, layout::scaleWord.y, border);

    const int headings = c_.colours.headings;
    for (const PlacedText& label : titles.valueLabels)
        c_.drawText(label.text, label.x, label.y, headings);
    const std::string& heading = titles.scaleHeading;
    c_.drawText(heading,
                roundToInt(layout::scaleHeadingCentre -
                           static_cast<double>(heading.size()) * layout::scaleHeadingCharacter / 2),
                layout::scaleHeadingY, headings);
    return true;
}

bool ScreenPlotSteps::titles(const PlotTitles& titles)
{
    const int headings = c_.colours.headings;
    zyl::drawText(c_.graphics(), c_.glyphs, titles.title, layout::title.x, layout::title.y, layout::titleScale, 0,
                  headings, 6, 0);
    c_.drawText(titles.description1, layout::description1.x, layout::description1.y, headings);
    c_.drawText(titles.description2, layout::description2.x, layout::description2.y, headings);
    c_.drawText(titles.userId, layout::userId.x, layout::userId.y, headings);
    return true;
}

// A line through the plot area and the curve band, a short mark under the
// value axis and the limit's name below that.
bool ScreenPlotSteps::limits(const std::vector<LimitMark>& marks)
{
    GraphicsScreen& g = c_.graphics();
    const int colour = c_.colours.limits;
    for (const LimitMark& mark : marks) {
        g.line(mark.x, plotArea::bottom, mark.x, plotArea::bandTop, colour);
        g.line(mark.x, layout::limitMarkBottom, mark.x, layout::limitMarkTop, colour);
        c_.drawText(mark.name, roundToInt(mark.x - layout::limitNameShift), layout::limitNameY, colour);
    }
    return true;
}

}  // namespace zyl
