// The capability analysis of one sample: the moments, the sigma within by
// the method asked for, both families of indices, Cpm, the tails and the
// intervals, each from its own routine of this folder.
#include <algorithm>

#include "stats/ProcessCapability.h"

namespace zyl {

namespace {

// Fills one result record from a sample, leaving empty each figure whose inputs are absent. The
// request's subgroups settle the method and the reported subgroup size first, and the method then
// picks the estimator of sigma within. That sigma and the overall deviation go through the same
// index, z and tail routines, giving two parallel families. Control runs one way: the moments come
// before the sigmas, these before the indices, and the intervals come last since they start from
// indices already stored.
std::vector<std::size_t> subgroupSizes(const Subgrouping& subgroups, std::size_t n)
{
    if (!subgroups.sizes.empty())
        return subgroups.sizes;
    // A run length of 0 counts as 1, since it divides n next.
    const std::size_t every = std::max<std::size_t>(subgroups.every, 1);
    // 23 values in runs of 5 give four runs of 5 here and a last one of 3 below.
    std::vector<std::size_t> sizes(n / every, every);
    if (n % every)
        sizes.push_back(n % every);
    return sizes;
}

// Sizes {5, 5, 5} give 5 and {5, 4} give nothing. With `every` the nominal size is reported even
// when the last run is shorter.
std::optional<std::size_t> commonSize(const Subgrouping& subgroups)
{
    if (subgroups.sizes.empty())
        return std::max<std::size_t>(subgroups.every, 1);
    const auto& s = subgroups.sizes;
    if (std::all_of(s.begin(), s.end(), [&](std::size_t size) { return size == s.front(); }))
        return s.front();
    return std::nullopt;
}

std::optional<double> sigmaWithin(std::span<const double> values, const Subgrouping& subgroups, WithinMethod method)
{
    switch (method) {
    case WithinMethod::movingRange: return movingRangeSigma(values);
    case WithinMethod::medianMovingRange: return medianMovingRangeSigma(values);
    case WithinMethod::pooled: return pooledSigma(values, subgroupSizes(subgroups, values.size()));
    case WithinMethod::rBar: return rBarSigma(values, subgroupSizes(subgroups, values.size()));
    case WithinMethod::sBar: return sBarSigma(values, subgroupSizes(subgroups, values.size()));
    }
    return std::nullopt;
}

TailPpm expectedPpm(double mean, std::optional<double> sigma, const CapabilityLimits& limits)
{
    TailPpm ppm;
    // Written as a negation so that a NaN sigma leaves the tails empty, as 0 and a missing one do.
    if (!sigma || !(*sigma > 0))
        return ppm;
    if (limits.lower)
        ppm.below = expectedPpmBelow(*limits.lower, mean, *sigma);
    if (limits.upper)
        ppm.above = expectedPpmAbove(*limits.upper, mean, *sigma);
    return ppm;
}

// Counted from the values themselves, so these tails need no sigma.
TailPpm observedPpm(std::span<const double> values, const CapabilityLimits& limits)
{
    TailPpm ppm;
    if (limits.lower)
        ppm.below = observedValuesPpmBelow(values, *limits.lower);
    if (limits.upper)
        ppm.above = observedValuesPpmAbove(values, *limits.upper);
    return ppm;
}

// The total of the tails there are; nothing when neither is.
TailPpm withTotal(TailPpm ppm)
{
    // A missing tail adds 0: 120 ppm above an upper limit alone totals 120.
    if (ppm.below || ppm.above)
        ppm.total = ppm.below.value_or(0) + ppm.above.value_or(0);
    return ppm;
}

}  // namespace

WithinMethod withinMethodFor(const CapabilityRequest& request)
{
    if (request.method)
        return *request.method;
    const std::optional<std::size_t> size = commonSize(request.subgroups);
    // Sizes {1, 1, 1} count as single values; mixed sizes such as {1, 4} have no common size and
    // fall to pooled.
    return size && *size == 1 ? WithinMethod::movingRange : WithinMethod::pooled;
}

CapabilityAnalysis capabilityAnalysis(std::span<const double> values, std::size_t missing,
                                      const CapabilityRequest& request)
{
    CapabilityAnalysis a;
    const CapabilityLimits& limits = request.limits;
    const int level = request.confidence;
    a.n = values.size();
    a.missing = missing;
    a.sigmaWithin.method = withinMethodFor(request);
    a.sigmaWithin.subgroupSize = commonSize(request.subgroups);
    a.intervals.level = level;
    a.ppmObserved = withTotal(observedPpm(values, limits));
    // An empty sample still reports its counts, method, level and observed tails, but no moments
    // or anything built on them.
    if (values.empty())
        return a;

    const SampleMoments moments = sampleMoments(values);
    const auto n = static_cast<double>(values.size());
    a.mean = moments.mean;
    a.sdOverall = moments.sd;
    // Without a measured order the value stays empty though the method is still named, and the
    // whole within family below stays empty with it.
    if (request.measuredOrder)
        a.sigmaWithin.value = sigmaWithin(values, request.subgroups, a.sigmaWithin.method);

    if (a.sigmaWithin.value) {
        const CapabilityIndices within = capabilityIndices(moments.mean, *a.sigmaWithin.value, limits);
        a.cp = within.cp, a.cpl = within.cpl, a.cpu = within.cpu, a.cpk = within.cpk;
        a.zBenchWithin = zBench(moments.mean, *a.sigmaWithin.value, limits);
    }
    // A single value has a mean but no deviation, so the overall family is skipped.
    if (a.sdOverall) {
        const CapabilityIndices overall = capabilityIndices(moments.mean, *a.sdOverall, limits);
        a.pp = overall.cp, a.ppl = overall.cpl, a.ppu = overall.cpu, a.ppk = overall.cpk;
        a.zBenchOverall = zBench(moments.mean, *a.sdOverall, limits);
    }
    // Constant values can make sigma within 0, which must not become the divisor.
    if (a.sdOverall && a.sigmaWithin.value && *a.sigmaWithin.value > 0)
        a.stability = *a.sdOverall / *a.sigmaWithin.value;
    a.cpm = cpmAgainstTarget(moments, n, limits);
    a.ppmWithin = withTotal(expectedPpm(moments.mean, a.sigmaWithin.value, limits));
    a.ppmOverall = withTotal(expectedPpm(moments.mean, a.sdOverall, limits));

    // Both families use the same interval routines with the full sample count n, whichever way the
    // sigma was estimated.
    if (a.cp)
        a.intervals.cp = cpInterval(*a.cp, n, level);
    if (a.cpk) {
        a.intervals.cpk = cpkInterval(*a.cpk, n, level);
        a.cpkLower = cpkLowerBound(*a.cpk, n, level);
    }
    if (a.pp)
        a.intervals.pp = cpInterval(*a.pp, n, level);
    if (a.ppk) {
        a.intervals.ppk = cpkInterval(*a.ppk, n, level);
        a.ppkLower = cpkLowerBound(*a.ppk, n, level);
    }
    // A Cpm exists only with a target and at least two values, which is what makes both
    // dereferences here valid.
    if (a.cpm)
        a.intervals.cpm = cpmInterval(*a.cpm, n, moments.mean, *a.sdOverall, *limits.target, level);
    return a;
}

}  // namespace zyl
