#pragma once
// The capability analysis of one sample as today's capability packages
// compute it (Minitab, JMP, R's qcc, the AIAG SPC manual), beside the
// plot's own row: every value in double precision, in the order measured.
//
// Two sigmas make two families of figures. Sigma within (the moving range
// of single values, or the spread inside consecutive subgroups) gives the
// potential capability Cp, CPL, CPU, Cpk; the overall standard deviation
// (n - 1) gives the performance Pp, PPL, PPU, Ppk, which is what the plot's
// row calls Cp and Cpk. No figure is clamped; a figure that needs a limit,
// the target or a sigma that is not there is empty, never 0.
//
// Readers of a CapabilityAnalysis (documents, reports, verdicts) take its
// fields as they are; every figure is computed here once.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "stats/CapabilityExtras.h"
#include "stats/FitFigures.h"
#include "stats/WithinSigma.h"

namespace zyl {

enum class WithinMethod { movingRange, medianMovingRange, pooled, rBar, sBar };

// The methods by name, in the order of WithinMethod, as the command line
// takes them and the documents write them.
inline constexpr std::string_view withinMethodNames[] = {"mr", "mrmedian", "pooled", "rbar", "sbar"};
std::string_view withinMethodName(WithinMethod method);
std::optional<WithinMethod> withinMethodNamed(std::string_view name);
// A method for single values (mr, mrmedian) rather than for subgroups.
bool singleValueMethod(WithinMethod method);

struct CapabilityLimits {
    std::optional<double> lower, upper;  // LSL, USL
    std::optional<double> target;        // the aim of Cpm
};

// Cp = (USL - LSL) / 6 sigma, CPL = (mean - LSL) / 3 sigma, CPU = (USL -
// mean) / 3 sigma, Cpk = the smaller of those there are (AIAG SPC manual,
// chapter IV); the same with the overall sigma are Pp, PPL, PPU, Ppk.
struct CapabilityIndices {
    std::optional<double> cp, cpl, cpu, cpk;
};
// Nothing of any figure unless sigma > 0.
CapabilityIndices capabilityIndices(double mean, double sigma, const CapabilityLimits& limits);

// Cpm = min(T - LSL, USL - T) / (3 sqrt(sum (x - T)^2 / (n - 1))), the
// one limit there is when the other is missing (Minitab, after Chan, Cheng
// and Spiring 1988), from the sample's moments: sum (x - T)^2 = (n - 1) s^2
// + n (mean - T)^2. Nothing without a target, a limit, two values or a
// spread about the target.
std::optional<double> cpmAgainstTarget(const SampleMoments& moments, double n, const CapabilityLimits& limits);

// Boyles' approximate interval of Cpm (Boyles, "The Taguchi capability
// index", Journal of Quality Technology 23, 1991, 17-26): Cpm times
// sqrt(chi2(a/2, v) / v) to sqrt(chi2(1 - a/2, v) / v), v = n (1 + d^2)^2 /
// (1 + 2 d^2), d = (mean - T) / s. Nothing for n below 2 or s of 0.
std::optional<Interval> cpmInterval(double cpm, double n, double mean, double sd, double target, int confidence);

// The one-sided lower confidence bound of Cpk (or Ppk) after Bissell
// (1990): Cpk - z(1 - a) sqrt(1 / (9n) + Cpk^2 / (2(n - 1))), the figure a
// customer's "Cpk at least 1.33 with 95 % confidence" reads. Nothing for n
// below 2.
std::optional<double> cpkLowerBound(double cpk, double n, int confidence);

// Z.bench = Phi^-1(1 - p), p the normal's share outside both limits there
// are (Minitab): one z for the two tails together. Where p underflows (a
// process dozens of sigmas inside its limits), the nearer limit's z.
std::optional<double> zBench(double mean, double sigma, const CapabilityLimits& limits);

struct TailPpm {
    std::optional<double> below, above, total;  // total: of the limits there are
};

struct SigmaWithin {
    std::optional<double> value;
    WithinMethod method = WithinMethod::movingRange;
    std::optional<std::size_t> subgroupSize;  // nothing for subgroups of differing sizes
};

struct CapabilityIntervals {
    int level = 95;  // 90, 95 or 99 %
    std::optional<Interval> cp, cpk, pp, ppk, cpm;
};

struct CapabilityAnalysis {
    std::size_t n = 0;        // the values used
    std::size_t missing = 0;  // cells of the dataset that held no value
    std::optional<double> mean, sdOverall;
    SigmaWithin sigmaWithin;
    std::optional<double> cp, cpl, cpu, cpk;  // from sigma within
    std::optional<double> pp, ppl, ppu, ppk;  // from sigma overall
    std::optional<double> cpm;
    std::optional<double> stability;  // sigma overall / sigma within
    std::optional<double> zBenchWithin, zBenchOverall;
    TailPpm ppmWithin, ppmOverall;  // expected from the normal with each sigma
    TailPpm ppmObserved;            // the share of values strictly beyond a limit
    CapabilityIntervals intervals;
    std::optional<double> cpkLower, ppkLower;  // one-sided, at the intervals' level
    // With a distribution other than the normal (stats/NonNormalCapability.h):
    // the fit, whose percentile figures stand for Pp, PPL, PPU, Ppk and the
    // overall PPM; the rule that chose it with --distribution best.
    std::optional<FitFigures> distribution;
    std::string_view distributionRule;
    // With a transformation: every figure above is of the transformed values.
    std::optional<TransformFigures> transform;
    // With --fit-all: the identification table, ranked.
    std::vector<FitFigures> fits;
};

// How the values fall into subgroups: consecutive runs of these sizes, or
// of `every` values each (the last run shorter when they do not divide n).
struct Subgrouping {
    std::size_t every = 1;
    std::vector<std::size_t> sizes;  // when given, instead of `every`
};

struct CapabilityRequest {
    CapabilityLimits limits;
    Subgrouping subgroups;
    std::optional<WithinMethod> method;  // by default mr for single values, pooled for subgroups
    int confidence = 95;
    // False for the classes of a frequency dataset, whose order says
    // nothing of the process: then there is no sigma within.
    bool measuredOrder = true;
};

// The method asked for, or the default for these subgroups.
WithinMethod withinMethodFor(const CapabilityRequest& request);

// The whole analysis of `values` (missing: how many cells held none). The
// caller has checked that the method suits the subgroups.
CapabilityAnalysis capabilityAnalysis(std::span<const double> values, std::size_t missing,
                                      const CapabilityRequest& request);

}  // namespace zyl
