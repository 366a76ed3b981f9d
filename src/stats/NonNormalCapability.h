#pragma once
// Capability of data that are not normal, as the capability packages offer
// it beside the normal analysis (Minitab's nonnormal capability and
// distribution identification, JMP's best fit):
//   a distribution   fitted by maximum likelihood (stats/DistributionFit.h);
//                    Pp, PPL, PPU, Ppk and the overall PPM by the percentile
//                    method of ISO 22514-2 from the fit; there is no sigma
//                    within for it, so the figures within, the intervals and
//                    the lower bounds are empty. The normal keeps the
//                    ordinary figures and adds its fit.
//   best             the distribution of bestFitRule
//   Box-Cox, Johnson the values, limits and target transformed
//                    (stats/BoxCox.h, stats/JohnsonTransform.h) and the
//                    ordinary normal analysis made of them; the Johnson fit
//                    at z = 0.524, or where that leaves a value outside its
//                    bounds, at the z of 0.25 to 1.25 whose transformed
//                    values have the largest Anderson-Darling p-value
//   fit all          the identification table: every distribution's fit,
//                    those that converged ranked by their Anderson-Darling
//                    statistic, then those refused in the table's order
#include <optional>
#include <span>
#include <vector>

#include "stats/ProcessCapability.h"

namespace zyl {

struct NonNormalChoice {
    std::optional<DistributionName> distribution;
    bool best = false;
    bool boxCox = false;
    std::optional<double> boxCoxLambda;  // nothing: by maximum likelihood
    bool johnson = false;
    bool fitAll = false;

    bool any() const { return distribution || best || boxCox || johnson || fitAll; }
};

FitFigures fitFigures(DistributionName name, std::span<const double> values, const CapabilityLimits& limits);
std::vector<FitFigures> identifyDistributions(std::span<const double> values, const CapabilityLimits& limits);

// The analysis of capabilityAnalysis with the choice applied.
CapabilityAnalysis nonNormalAnalysis(std::span<const double> values, std::size_t missing,
                                     const CapabilityRequest& request, const NonNormalChoice& choice);

}  // namespace zyl
