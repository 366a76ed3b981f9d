/*
 * Finds the visible piece of a normal line shifted along the probability axis. Each end is taken
 * on the bottom or top edge if it falls within the scale, otherwise on the side edge.
 */
#include "plotmodel/NormalityBands.h"

namespace zyl {

namespace {

bool insidePlotArea(double x, double y)
{
    return plotArea::left <= x && x <= plotArea::right && plotArea::bottom <= y && y <= plotArea::top;
}

}  // namespace

std::optional<PlotSegment> normalityBand(const NormalFit& fit, double shift, const PlotGeometry& geometry)
{
    const int s = geometry.sigmaScale;
    // Solves z = (u - mean) / sigma + shift for z = -S and z = +S. Mean 10, sigma 2, S 3 and shift
    // 0.5 give 3 and 15.
    const double lo = fit.mean - (s + shift) * fit.sigma;
    const double hi = fit.mean + (s - shift) * fit.sigma;
    PlotSegment band;
    if (lo >= geometry.scaleMinT) {
        band.x1 = geometry.xOf(lo);
        band.y1 = plotArea::bottom;
    } else {
        band.x1 = plotArea::left;
        band.y1 = geometry.yOf(shift + (geometry.scaleMinT - fit.mean) / fit.sigma);
    }
    if (hi <= geometry.scaleMaxT) {
        band.x2 = geometry.xOf(hi);
        band.y2 = plotArea::top;
    } else {
        band.x2 = plotArea::right;
        band.y2 = geometry.yOf(shift + (geometry.scaleMaxT - fit.mean) / fit.sigma);
    }
    if (!insidePlotArea(band.x1, band.y1) || !insidePlotArea(band.x2, band.y2))
        return std::nullopt;
    return band;
}

}  // namespace zyl
