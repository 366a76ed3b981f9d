#include "output/HpglStream.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "datafile/NumberForm.h"
#include "output/HpglPlotSteps.h"
#include "plotmodel/PlotPasses.h"

namespace zyl {

namespace {

// A number as STR$ writes it: the number form without its trailing blank.
std::size_t numberTextLength(const std::string& numberForm) { return numberForm.size() - 1; }

// A whole coordinate of the layout written bare.
std::string plain(double coordinate) { return std::to_string(static_cast<long long>(coordinate)); }

// Where the plotter puts the texts and marks that the walk hands it, in the
// plot's units; its lines in the plot area follow plotArea. The one place
// of the plotter's layout besides its character sizes and scaling.
namespace plotterLayout {
struct Place {
    int x = 0;
    int y = 0;
};
// "PA" to a place, and the statement's end.
std::string moveTo(Place place) { return "PA" + std::to_string(place.x) + "," + std::to_string(place.y) + ";"; }

constexpr double halfTickLeft = 615;  // the right edge's ticks run to the frame
constexpr double tickLeft = 611;
constexpr Place date{5, 921};
constexpr Place time{5, 908};
constexpr Place underTitle{48, 580};  // the percentage titles run downwards
constexpr Place overTitle{565, 580};
constexpr Place scaleType{10, 232};
constexpr Place scaleWord{10, 217};
constexpr int valueLabelY = 232;
constexpr double scaleHeadingCentre = 310;  // 4.5 units a character left of it
constexpr int scaleHeadingY = 211;
constexpr Place title{10, 953};
constexpr Place description1{316, 975};
constexpr Place description2{316, 948};
constexpr Place userId{590, 921};
constexpr int statisticsHeadingDrop = 11;  // under the screen's line of the heading
constexpr double limitMarkBottom = 189;
constexpr double limitMarkTop = 201;
constexpr double limitNameY = 171;
}  // namespace plotterLayout
namespace layout = plotterLayout;
namespace area = plotArea;

// Lines through the layout's corners: each stroke from its first point with
// the pen down through the others, "PA" before the first stroke, "PU"
// before each later one, and the pen up at the end.
std::string hpglPath(std::initializer_list<std::initializer_list<std::pair<double, double>>> strokes)
{
    std::string path;
    for (const auto& stroke : strokes) {
        path += path.empty() ? "PA" : "PU";
        std::string_view separator;
        for (const auto& [x, y] : stroke) {
            path += std::string(separator) + plain(x) + "," + plain(y);
            separator = separator.empty() ? ",PD" : ",";
        }
        path += ",";
    }
    return path + "PU;";
}

// The plotter's drawing of a plot: its set-up and end around the walk, the
// background at the plotter's places and, from HpglPlotSteps, the datasets.
class HpglPlot : public HpglPlotSteps {
public:
    HpglPlot(HpglWriter& writer, PlotFigures& figures, const HpglJob& job)
        : HpglPlotSteps(writer, figures), w_(writer), f_(figures), job_(job), pens_(figures.input.settings.pens)
    {}

    void draw()
    {
        setUp();
        if (w_.abortCheck() || !runPlotPasses(f_, *this).finished || w_.aborted())
            return;
        w_.line("SP;PA0,0;");
        w_.raw(hpglDeviceReset(job_.device));
    }

    bool frame() override
    {
        w_.line(hpglPen(pens_.border));
        w_.line(hpglPath(
            {{{0, 0}, {0, area::frameTop}, {area::frameRight, area::frameTop}, {area::frameRight, 0}, {0, 0}}}));
        w_.line(hpglPath(
            {{{0, area::titleBottom}, {area::titleSplit, area::titleBottom}, {area::frameRight, area::titleBottom}},
             {{area::titleSplit, area::frameTop}, {area::titleSplit, area::titleBottom}}}));
        w_.line(hpglPath({{{0, area::statisticsTop}, {area::frameRight, area::statisticsTop}}}));
        return !w_.abortCheck();
    }

    bool grid(const PlotGrid& grid) override
    {
        fineGrid(grid);
        if (w_.abortCheck())
            return false;
        coarseGrid(grid);
        return !w_.abortCheck();
    }

    // A grid line and both percentages for every tick.
    bool probabilityAxis(const std::vector<ProbabilityTick>& ticks) override
    {
        w_.line("SI.15,.2;");
        for (const ProbabilityTick& tick : ticks) {
            const std::string y = hpglSingle(tick.y);
            const std::string percent = numberFormDouble(tick.percent);
            w_.line(hpglPen(pens_.coarseGrid));
            w_.line("PA" + plain(area::left) + "," + y + ";");
            w_.line("CP" + hpglDouble(-static_cast<double>(numberTextLength(percent)) - 0.5) + hpglDouble(-0.25) + ";");
            w_.label(percent);
            w_.line("PA" + plain(area::left) + "," + y + ",PD" + plain(area::right) + "," + y + "PU;");
            w_.line("CP.10,-.25;");
            w_.label(numberFormSingle(static_cast<float>(std::nearbyint(10000 - 100 * tick.percent)) / 100.0f));
            if (w_.abortCheck())
                return false;
        }
        w_.stepBar();
        return !w_.abortCheck();
    }

    // Half-sigma ticks, then the sigma ticks with their labels.
    bool sigmaAxis(const SigmaAxis& axis) override
    {
        w_.line(hpglPen(pens_.border));
        for (const double at : axis.halfTicks) {
            const std::string y = hpglSingle(at);
            w_.line("PA" + plain(layout::halfTickLeft) + "," + y + ",PD" + plain(area::frameRight) + "," + y + ",PU;");
        }
        for (const SigmaTick& tick : axis.ticks) {
            const std::string y = hpglSingle(tick.y);
            const std::string label = numberFormSingle(static_cast<float>(tick.sigma));
            w_.line("PA" + plain(layout::tickLeft) + "," + y + ",PD" + plain(area::frameRight) + "," + y + ",PU;");
            w_.line("CP" + hpglDouble(-static_cast<double>(numberTextLength(label)) - 1.5) + hpglDouble(-0.25) + ";");
            w_.label(label);
            if (w_.abortCheck())
                return false;
        }
        w_.stepBar();
        return !w_.abortCheck();
    }

    bool axisTitles(const AxisTitles& titles) override
    {
        dateAndAxisTitles(titles);
        if (w_.abortCheck())
            return false;
        valueAxisLabels(titles);
        return !w_.abortCheck();
    }

    bool titles(const PlotTitles& titles) override
    {
        w_.line(hpglPen(pens_.headings));
        w_.line("SI.36,.75;");
        w_.line(layout::moveTo(layout::title));
        w_.label(titles.title);
        w_.stepBar();
        w_.line("SI.183,.37;");
        w_.line(layout::moveTo(layout::description1));
        w_.label(titles.description1);
        w_.line(layout::moveTo(layout::description2));
        w_.label(titles.description2);
        w_.stepBar();
        w_.line("SI.15,.2;");
        w_.line(layout::moveTo(layout::userId));
        w_.label(titles.userId);
        w_.line("SI.18,.22");
        for (const StatisticsText& text : titles.statisticsHeading) {
            w_.line(layout::moveTo({text.x, text.y - layout::statisticsHeadingDrop}));
            w_.label(text.text);
            w_.stepBar();
        }
        return !w_.abortCheck();
    }

    // Each limit a line two units wide from the plot's bottom to the top of
    // the density band, a short mark under the value axis, and its name.
    bool limits(const std::vector<LimitMark>& marks) override
    {
        w_.line(hpglPen(pens_.limits));
        for (const LimitMark& mark : marks) {
            for (const double at : {mark.x, mark.x + 1}) {
                const std::string xs = hpglDouble(at);
                w_.line("PA" + xs + plain(layout::limitMarkBottom) + ",PD" + xs + "," + plain(layout::limitMarkTop) +
                        ",PU;");
                w_.line("PA" + xs + plain(area::bottom) + ",PD" + xs + "," + plain(area::bandTop) + ",PU;");
            }
            w_.line("SI.15,.2;");
            w_.raw("PA" + hpglDouble(mark.x) + plain(layout::limitNameY) + ";CP-1,0;" + hpglLabel(mark.name));
        }
        w_.stepBar();
        return !w_.abortCheck();
    }

private:
    void setUp()
    {
        if (job_.device == OutputDevice::laserJet3)
            w_.raw("\x1B&l1O\x1B%0B");
        else if (job_.device == OutputDevice::paintJetHpgl)
            w_.raw("\x1B%-1B");
        w_.line("IN;");
        if (job_.device == OutputDevice::hpglPlotter)
            w_.line("PS4;");
        w_.line("RO90;");
        w_.line("IP;IW;");
        w_.line(job_.device == OutputDevice::laserJet3     ? "SC-20,640,-65,1065;"
                : job_.device == OutputDevice::hpglPlotter ? "SC0,620,-25,1025;"
                                                           : "SC-45,685,-80,1080;");
        w_.line("VS40;");
    }

    // Only with a fine-grid colour above 0: then the vertical lines in pairs,
    // one up and one down, leaving out those of the tenths, and the
    // horizontal lines of the fine tick table there and back.
    void fineGrid(const PlotGrid& grid)
    {
        if (!(pens_.fineGrid.get() > 0))
            return;
        w_.line(hpglPen(pens_.fineGrid));
        const auto xOf = [&](int division) { return hpglDouble(grid.fineX[static_cast<std::size_t>(division - 1)]); };
        for (int k = 1; k < 50; k += 5)
            for (int first : {k, k + 2}) {
                if (w_.abortCheck())
                    return;
                const std::string up = xOf(first);
                const std::string down = xOf(first + 1);
                w_.line("PA" + up + plain(area::bottom) + ",PD" + up + "," + plain(area::top) + ",PU;");
                w_.line("PA" + down + plain(area::top) + ",PD" + down + "," + plain(area::bottom) + ",PU;");
            }
        const std::vector<GridTick>& ticks = grid.fineTicks;
        std::size_t next = 0;
        // Each pass selects the pen before it reads the table, so the pass
        // that meets the table's end still selects it.
        for (;;) {
            if (w_.abortCheck())
                return;
            w_.line(hpglPen(pens_.fineGrid));
            if (next >= ticks.size())
                break;
            const GridTick& there = ticks[next++];
            if (!there.inside)
                continue;
            const std::string y = hpglSingle(there.y);
            w_.line("PA" + plain(area::left) + "," + y + ",PD" + plain(area::right) + "," + y + "PU;");
            if (next >= ticks.size())
                break;
            const GridTick& back = ticks[next++];
            if (!back.inside)
                continue;
            const std::string yBack = hpglSingle(back.y);
            w_.line("PA" + plain(area::right) + "," + yBack + ",PD" + plain(area::left) + "," + yBack + "PU;");
        }
        w_.stepBar();
    }

    void coarseGrid(const PlotGrid& grid)
    {
        w_.line(hpglPen(pens_.coarseGrid));
        w_.line(hpglPath({{{area::left, area::bottom},
                           {area::right, area::bottom},
                           {area::right, area::top},
                           {area::left, area::top},
                           {area::left, area::bottom}}}));
        const std::string band = hpglInteger(static_cast<long long>(area::bandBottom));
        w_.line("PA" + plain(area::left) + "," + band + ",PD" + plain(area::right) + "," + band + ",PU;");
        w_.stepBar();
        w_.stepBar();
        w_.line(hpglPen(pens_.coarseGrid));
        for (const double at : grid.coarseX) {
            const std::string x = hpglDouble(at);
            w_.line("PA" + x + plain(area::bottom) + ",PD" + x + "," + plain(area::top) + ",PU;");
        }
        w_.stepBar();
    }

    void dateAndAxisTitles(const AxisTitles& titles)
    {
        w_.line(hpglPen(pens_.border));
        w_.line(layout::moveTo(layout::date));
        w_.label(job_.date);
        w_.line(layout::moveTo(layout::time));
        w_.label(job_.time);
        w_.stepBar();
        // The titles of the percentage axes run downwards, a character a line.
        w_.line("SI.2,.2;");
        for (const auto& [start, title] :
             {std::pair{layout::underTitle, "%UNDER"}, std::pair{layout::overTitle, "%OVER"}}) {
            w_.line(layout::moveTo(start));
            for (const char c : std::string_view(title)) {
                w_.label(std::string(1, c));
                w_.line("CP-1,-1;");
            }
        }
        w_.stepBar();
        w_.line("SI.15,.2;");
        w_.line(layout::moveTo(layout::scaleType));
        w_.label(titles.scaleType);
        w_.line(layout::moveTo(layout::scaleWord));
        w_.label("SCALE");
    }

    // The labels of the screen's value axis, at y 232, and the scale heading.
    void valueAxisLabels(const AxisTitles& titles)
    {
        w_.line(hpglPen(pens_.headings));
        w_.line("SI.18,.28;");
        // The bar steps once for the minimum and once for the labels after it.
        bool first = true;
        for (const PlacedText& label : titles.valueLabels) {
            w_.line("PA" + hpglInteger(label.x) + "," + std::to_string(layout::valueLabelY) + ";");
            w_.label(label.text);
            if (first)
                w_.stepBar();
            first = false;
        }
        w_.stepBar();
        const std::string& heading = titles.scaleHeading;
        w_.line(hpglPen(pens_.headings));
        // Halves go to the even integer, as every rounding of the plot.
        w_.line("PA" +
                hpglInteger(static_cast<long long>(
                    std::nearbyint(layout::scaleHeadingCentre - 4.5 * static_cast<double>(heading.size())))) +
                "," + std::to_string(layout::scaleHeadingY) + ";");
        w_.label(heading);
        w_.stepBar();
    }

    HpglWriter& w_;
    PlotFigures& f_;
    const HpglJob& job_;
    const PlotPens& pens_;
};

}  // namespace

void writeHpglPlot(const PlotInput& screenInput, PlotRecords& records, const HpglJob& job, JobSink& sink)
{
    // The plotter's rows stand where they stand in graphics mode 12.
    PlotInput input = screenInput;
    input.graphicsMode = 12;
    PlotFigures figures(input, records);
    preparePlot(figures);
    HpglWriter writer(sink);
    HpglPlot(writer, figures, job).draw();
    records = figures.records;
}

std::string hpglPlot(const PlotInput& input, PlotRecords& records, const HpglJob& job)
{
    KeptJob kept;
    writeHpglPlot(input, records, job, kept);
    return std::move(kept.bytes);
}

}  // namespace zyl
