/*
 * Works out the two normality bands of a dataset as straight lines clipped to the plot area and
 * draws them dashed. drawNormalityBands gets one half-width for the sample size and passes it on
 * with either sign, and normalityBand finds the ends for each sign separately, so one band can
 * appear without the other.
 */
#include "plot/NormalityBands.h"

#include "plot/StatisticsBlock.h"

namespace zyl {

namespace {

constexpr std::uint16_t dashed = 0xF0F0;  // four pixels on, four off

bool insidePlotArea(double x, double y) {
    return plotArea::left <= x && x <= plotArea::right && plotArea::bottom <= y && y <= plotArea::top;
}

}  // namespace

std::optional<BandLine> normalityBand(const NormalFit& fit, double shift, const PlotGeometry& geometry) {
    const int s = geometry.sigmaScale;
    // Solves z = -s and z = s for u. With mean 10, sigma 2, s = 3 and shift 0.5 the band runs from
    // 10 - 7 = 3 to 10 + 5 = 15.
    const double lo = fit.mean - (s + shift) * fit.sigma;
    const double hi = fit.mean + (s - shift) * fit.sigma;
    BandLine band;
    if (lo >= geometry.scaleMinT) {
        band.x1 = geometry.xOf(lo);
        band.y1 = plotArea::bottom;
    } else {
        band.x1 = plotArea::left;
        // The band enters through the left edge, so its height there is the z it has at the start
        // of the scale.
        band.y1 = geometry.yOf(shift + (geometry.scaleMinT - fit.mean) / fit.sigma);
    }
    if (hi <= geometry.scaleMaxT) {
        band.x2 = geometry.xOf(hi);
        band.y2 = plotArea::top;
    } else {
        band.x2 = plotArea::right;
        band.y2 = geometry.yOf(shift + (geometry.scaleMaxT - fit.mean) / fit.sigma);
    }
    // Catches, for instance, a band that starts beyond the right edge or is already above the top
    // at the left edge.
    if (!insidePlotArea(band.x1, band.y1) || !insidePlotArea(band.x2, band.y2)) return std::nullopt;
    return band;
}

void drawNormalityBands(PlotContext& context, int k) {
    const float halfWidth = normalityBandHalfWidth(datasetSampleSize(context.datafile(), k));
    // The value -1 marks a sample size that has no bands.
    if (halfWidth == -1) return;
    const int colour = context.colours.datasetColour(k);
    for (const double shift : {static_cast<double>(halfWidth), -static_cast<double>(halfWidth)}) {
        if (const auto band = normalityBand(context.fit(k), shift, context.geometry))
            context.graphics().line(band->x1, band->y1, band->x2, band->y2, colour, dashed);
    }
}

}  // namespace zyl

