// The four interval segments of dataset #1 in plot coordinates.
#include <optional>

#include "stats/ConfidenceIntervals.h"

namespace zyl {

namespace {

// Plot coordinates of the value axis and the probability axis.
constexpr double plotLeft = 100;
constexpr double plotRight = 520;
constexpr double plotBottom = 250;
constexpr double plotTop = 800;
// Halfway between plotBottom and plotTop, (250 + 800) / 2, so yAtValue gives exactly this height
// at the centre value.
constexpr double plotMiddle = 525;  // the 50 % line

struct SegmentSpec {
    double centre;
    double sigma;
    bool upper;
};

// A segment from the centre value on the 50 % line to +k or -k sigma,
// cut at the plot's edges; nothing when its end point is outside the plot.
std::optional<IntervalSegment> segment(const SegmentSpec& spec, int k, double minT, double maxT)
{
    // Divides by the scale's width; intervalSegments has already made sure that maxT is above
    // minT.
    const double factor = (plotRight - plotLeft) / (maxT - minT);
    const auto xOf = [&](double v) { return plotLeft + (v - minT) * factor; };
    const auto yAtValue = [&](double v) {
        // Height grows linearly with the distance from the centre in sigmas: -k lands on 250, +k
        // on 800. With centre 10, sigma 2, k 3 and maxT 14, the upper end 16 is cut at 14, two
        // sigmas up: 250 + 5 * 550 / 6 = 708.3.
        return plotBottom + (k + (v - spec.centre) / spec.sigma) * (plotTop - plotBottom) / (2 * k);
    };
    IntervalSegment s;
    if (spec.upper) {
        const double end = spec.centre + k * spec.sigma;
        if (end <= maxT) {
            s.endX = xOf(end);
            s.endY = plotTop;
        } else {
            s.endX = plotRight;
            s.endY = yAtValue(maxT);
        }
    } else {
        const double end = spec.centre - k * spec.sigma;
        if (end >= minT) {
            s.endX = xOf(end);
            s.endY = plotBottom;
        } else {
            s.endX = plotLeft;
            s.endY = yAtValue(minT);
        }
    }
    const double x = xOf(spec.centre);
    s.centreX = x;
    s.centreY = plotMiddle;
    // A centre off the scale moves to the edge along the same straight line, so the slope stays.
    // This needs the end point set above. For x = 40 and an end at (340, 800), the left edge is
    // met at 525 + 275 * 60 / 300 = 580.
    if (x > plotRight) {
        s.centreX = plotRight;
        s.centreY = s.endY + (plotMiddle - s.endY) * (plotRight - s.endX) / (x - s.endX);
    } else if (x < plotLeft) {
        s.centreX = plotLeft;
        s.centreY = plotMiddle + (s.endY - plotMiddle) * (plotLeft - x) / (s.endX - x);
    }
    // Still fails when the whole segment lies off one side, such as an upper segment ending below
    // minT, whose endX is under 100.
    const bool inside = plotLeft <= s.endX && s.endX <= plotRight && plotBottom <= s.endY && s.endY <= plotTop;
    if (!inside)
        return std::nullopt;
    return s;
}

}  // namespace

std::vector<IntervalSegment> intervalSegments(const IntervalBounds& bounds, int sigmaScale, double scaleMinT,
                                              double scaleMaxT)
{
    std::vector<IntervalSegment> segments;
    // The negated comparisons also turn away NaN, which a plain <= test would let through.
    if (!bounds.computed || !(bounds.minSigma > 0) || !(scaleMaxT > scaleMinT))
        return segments;
    const auto add = [&](bool wanted, const SegmentSpec& spec) {
        if (!wanted)
            return;
        if (auto s = segment(spec, sigmaScale, scaleMinT, scaleMaxT))
            segments.push_back(*s);
    };
    // An upper segment runs rightwards from its centre, so a centre beyond the scale maximum
    // leaves nothing to draw; lower segments mirror this. The smaller average takes the smaller
    // sigma upwards and the larger one downwards, the larger average the reverse, so the two bent
    // lines enclose every line within the bounds.
    add(bounds.minAverage <= scaleMaxT, {bounds.minAverage, bounds.minSigma, true});
    add(bounds.minAverage >= scaleMinT, {bounds.minAverage, bounds.maxSigma, false});
    add(bounds.maxAverage <= scaleMaxT, {bounds.maxAverage, bounds.maxSigma, true});
    add(bounds.maxAverage >= scaleMinT, {bounds.maxAverage, bounds.minSigma, false});
    return segments;
}

}  // namespace zyl
