#pragma once
// The geometry of the plot in its logical coordinates (x 0..1000 left to
// right, y 0..1000 bottom to top, in both graphics modes): the value axis
// from x 100 (scale min) to 520 (scale max), linear in plot-scale units; the
// probability axis from y 250 (z = -S) to 800 (z = +S); the tick tables and
// the texts of both axes. Pure: the screen plot and the plotter share it.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "datafile/Datafile.h"
#include "plotmodel/ProbabilityPaper.h"
#include "stats/Histogram.h"
#include "stats/PlotHeader.h"
#include "stats/ScaleTransform.h"

namespace zyl {

// The regions of the plot.
namespace plotArea {
inline constexpr double left = 100;
inline constexpr double right = 520;
inline constexpr double bottom = 250;
inline constexpr double top = 800;
inline constexpr double bandBottom = 810;  // curves and histograms
inline constexpr double bandTop = 920;
inline constexpr double frameRight = 620;
inline constexpr double frameTop = 1000;
inline constexpr double titleBottom = 935;  // the title lines, split at titleSplit
inline constexpr double titleSplit = 310;
inline constexpr double statisticsTop = 161;
}  // namespace plotArea

// A straight line in plot coordinates.
struct PlotSegment {
    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;
};

struct PlotGeometry {
    int sigmaScale = 3;  // S, 3 or 4
    ScaleType scaleType = ScaleType::linear;
    double scaleMin = 0;  // data units
    double scaleMax = 1;
    double scaleMinT = 0;  // T(scale min)
    double scaleMaxT = 1;  // T(scale max)
    double factor = 420;   // f = 420 / (T(max) - T(min))
    // The scale in the datafile's own transform, where the normal fits
    // lie: T(min) and T(max) on the normal paper.
    double fitMinT = 0;
    double fitMaxT = 1;
    // Another paper than the normal: its u(x) is T, its z the probability axis.
    std::optional<ProbabilityPaper> paper;

    // The scale transform of this plot (an unknown type transforms nothing).
    double transform(double v) const;
    double inverse(double u) const;
    // x of a plot-scale value u: 100 + (u - T(min)) * f.
    double xOf(double u) const { return plotArea::left + (u - scaleMinT) * factor; }
    // y of a standard normal quantile z: 250 + (z + S) * 550 / (2S).
    double yOf(double z) const { return plotArea::bottom + (z + sigmaScale) * 550 / (2.0 * sigmaScale); }
    // The z of the probability axis for a normal quantile z.
    double onPaper(double z) const { return paper ? paperZ(*paper, z) : z; }
    // The value axis as the histogram wants it.
    ValueAxis valueAxis() const;
};

// The geometry for the scale settings and scale type of a datafile and the
// sigma scale S.
PlotGeometry plotGeometry(const PlotHeader& header, int sigmaScale);
// The same on the paper of a fitted distribution.
PlotGeometry plotGeometry(const PlotHeader& header, int sigmaScale, const std::optional<ProbabilityPaper>& paper);

// y of the statistics row of dataset k (1 to 5): 128, 103, 78, 53, 28, or in
// graphics mode 9 124, 101, 75, 49, 23.
int statisticsRowY(int k, int graphicsMode);

// Cumulative percentages of the probability axis. The screen draws the
// coarse ticks; the fine tables (one per sigma scale) serve the plotter.
std::span<const double> coarseTicks();
std::span<const double> fineTicks(int sigmaScale);

// Texts of the axes, as the plot draws them.
// A sigma label j: "-3", " 0", " 3".
std::string sigmaLabel(int j);
// The left label of percentage P: its decimal text with a leading blank and
// no zero before the point, padded on the left to 6 (" .01" -> "   .01").
std::string probabilityLabel(double percent);
// The right label, the complement 100 - P to two decimals: " 99.99", " .2".
std::string complementLabel(double percent);
// False for the ticks whose labels the 4-sigma scale leaves out in graphics
// mode 9 (0.2, 1, 40, 60, 99 and 99.8): there they would overlap.
bool probabilityLabelsShown(double percent, int sigmaScale, int graphicsMode);

// One text of the plot at its logical position.
struct PlacedText {
    int x = 0;
    int y = 0;
    std::string text;
};

// The value-axis labels under the plot area with the axis label format:
// the minimum, the tenths that leave room (the room is counted in characters
// of the format) and the maximum when there is room for it.
std::vector<PlacedText> valueAxisLabels(const PlotGeometry& geometry, const std::string& labelFormat);

}  // namespace zyl
