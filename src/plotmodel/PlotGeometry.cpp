/*
 * Maps data values and cumulative probabilities onto plot coordinates and builds the axis texts
 * that go with them. plotGeometry() fills one PlotGeometry, whose members then do the mapping:
 * transform() takes a data value to scale units, and the factor takes those to x. The tick
 * functions hand out views of static tables, so the views stay valid for the whole run.
 */
#include "plotmodel/PlotGeometry.h"

#include <cmath>

#include "datafile/NumberForm.h"
#include "datafile/NumberMasks.h"
#include "platform/Failure.h"
#include "stats/ScaleTransform.h"

namespace zyl {

namespace {

// The cumulative percentages of the probability axis, as decimal texts
// read at double precision.
constexpr double coarseTickTable[] = {.01, .05, .2, .5, 1,  2,  5,  10,   20,   30,    40,   50,
                                      60,  70,  80, 90, 95, 98, 99, 99.5, 99.8, 99.95, 99.99};

constexpr double fineTickTable3[] = {.3, .4, .6, .7, .8,   .9,   1.2,  1.4,  1.6,  1.8,  3,    4,    6,    7,   8,
                                     9,  11, 12, 13, 14,   15,   16,   17,   18,   19,   22,   24,   26,   28,  32,
                                     34, 36, 38, 42, 44,   46,   48,   52,   54,   56,   58,   62,   64,   66,  68,
                                     72, 74, 76, 78, 81,   82,   83,   84,   85,   86,   87,   88,   89,   91,  92,
                                     93, 94, 96, 97, 98.2, 98.4, 98.6, 98.8, 99.1, 99.2, 99.3, 99.4, 99.6, 99.7};

constexpr double fineTickTable4[] = {.005, .02,  .03,   .04,  .1,   .15,  .3,    .4,   .75,   1.5,   3,     4,
                                     6,    7,    8,     9,    12,   14,   16,    18,   25,    35,    45,    55,
                                     65,   75,   82,    84,   86,   88,   91,    92,   93,    94,    96,    97,
                                     98,   98.5, 99.25, 99.5, 99.6, 99.7, 99.85, 99.9, 99.96, 99.97, 99.98, 99.995};

// A number as the plot writes it: the number form without its trailing blank.
std::string withoutTrailingBlank(std::string text)
{
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

int roundToInt(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

double PlotGeometry::transform(double v) const
{
    return paper ? paperValue(*paper, v) : scaleTransform(v, scaleType, v);
}

// Works from the scale type and does not look at paper, so it undoes transform() on the normal
// paper.
double PlotGeometry::inverse(double u) const { return scaleInverse(u, scaleType, u); }

ValueAxis PlotGeometry::valueAxis() const { return {static_cast<float>(factor), scaleMinT, scaleType}; }

PlotGeometry plotGeometry(const PlotHeader& header, int sigmaScale) { return plotGeometry(header, sigmaScale, {}); }

PlotGeometry plotGeometry(const PlotHeader& header, int sigmaScale, const std::optional<ProbabilityPaper>& paper)
{
    PlotGeometry geometry;
    geometry.paper = paper;
    geometry.sigmaScale = sigmaScale;
    geometry.scaleType = header.scaleType;
    geometry.scaleMin = header.scaleMinimum;
    geometry.scaleMax = header.scaleMaximum;
    // transform() reads paper and scaleType, so both must be set before this point.
    geometry.scaleMinT = geometry.transform(geometry.scaleMin);
    geometry.scaleMaxT = geometry.transform(geometry.scaleMax);
    // These two bypass the paper; without one they equal scaleMinT and scaleMaxT.
    geometry.fitMinT = scaleTransform(geometry.scaleMin, geometry.scaleType, geometry.scaleMin);
    geometry.fitMaxT = scaleTransform(geometry.scaleMax, geometry.scaleType, geometry.scaleMax);
    // The ends must transform to different values, or this divides by zero. A linear scale from 0
    // to 10 gives the factor 42, which puts 5 at x 310.
    geometry.factor = (plotArea::right - plotArea::left) / (geometry.scaleMaxT - geometry.scaleMinT);
    return geometry;
}

int statisticsRowY(int k, int graphicsMode)
{
    // Entry 0 is filler, as k counts from 1; k is not checked.
    static constexpr int mode9Rows[] = {0, 124, 101, 75, 49, 23};
    if (graphicsMode == 9)
        return mode9Rows[k];
    return 153 - 25 * k;
}

std::span<const double> coarseTicks() { return coarseTickTable; }

std::span<const double> fineTicks(int sigmaScale)
{
    if (sigmaScale == 4)
        return fineTickTable4;
    return fineTickTable3;
}

std::string sigmaLabel(int j) { return (j >= 0 ? " " : "") + std::to_string(j); }

std::string probabilityLabel(double percent) { return padLeft(withoutTrailingBlank(numberFormDouble(percent)), 6); }

namespace {
// 100 times the complement 100 - P, to the nearest integer.
int complementHundredths(double percent) { return roundToInt(10000 - 100 * percent); }
}  // namespace

std::string complementLabel(double percent)
{
    // Rounding to whole hundredths first clears the binary residue of 100 - P: 99.8 gives 20, then
    // .2 in single precision.
    const float complement = static_cast<float>(complementHundredths(percent)) / 100.0f;
    return withoutTrailingBlank(numberFormSingle(complement));
}

bool probabilityLabelsShown(double percent, int sigmaScale, int graphicsMode)
{
    if (sigmaScale != 4 || graphicsMode != 9)
        return true;
    // Compared as whole hundredths of the complement, since percentages such as 99.8 have no exact
    // binary form: 20 stands for 99.8 and 9980 for 0.2.
    switch (complementHundredths(percent)) {
    case 4000:
    case 6000:
    case 9900:
    case 100:
    case 20:
    case 9980: return false;
    default: return true;
    }
}

std::vector<PlacedText> valueAxisLabels(const PlotGeometry& geometry, const std::string& labelFormat)
{
    const int length = static_cast<int>(labelFormat.size());
    // A character counts as 6 units wide and x is the left edge, so taking off half the width
    // centres the label on its value.
    const double halfWidth = length * 6 / 2.0;
    std::vector<PlacedText> labels;

    int last = roundToInt(plotArea::left - halfWidth);
    labels.push_back({last, 239, formatWithMask(geometry.scaleMin, labelFormat)});
    const double range = geometry.scaleMax - geometry.scaleMin;
    for (int j = 1; j <= 9; ++j) {
        const double v = range * j / 10 + geometry.scaleMin;
        const int x =
            roundToInt((geometry.transform(v) - geometry.scaleMinT) * geometry.factor + plotArea::left - halfWidth);
        // The gap is measured from the last label placed, so a skipped tenth leaves last alone.
        // With a 5-character format on a linear 0 to 10 scale, tenths lie 42 apart and the gap
        // must exceed 50, so 2, 4, 6 and 8 are labelled.
        if (length * 10 < x - last) {
            labels.push_back({x, 241, formatWithMask(v, labelFormat)});
            last = x;
        }
    }
    const int x = roundToInt(plotArea::right - halfWidth);
    // The maximum needs a little less room, 9 units a character instead of 10; in that example it
    // has 84 and needs more than 45.
    if (length * 9 < x - last)
        labels.push_back({x, 241, formatWithMask(geometry.scaleMax, labelFormat)});
    return labels;
}

}  // namespace zyl
