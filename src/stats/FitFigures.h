#pragma once
// What a capability analysis holds of a fitted distribution or of a
// transformation to normality (stats/NonNormalCapability.h computes them):
// a row of the identification table, and the record of a Box-Cox or
// Johnson transformation.
#include <optional>
#include <string>
#include <string_view>

#include "stats/BoxCox.h"
#include "stats/Distribution.h"
#include "stats/FitGoodness.h"
#include "stats/JohnsonTransform.h"
#include "stats/NormalityTests.h"
#include "stats/PercentileCapability.h"

namespace zyl {

// One distribution fitted by maximum likelihood with its goodness of fit
// and its percentile capability (ISO 22514-2); the refusal when it could
// not be fitted.
struct FitFigures {
    DistributionName name = DistributionName::Normal;
    std::optional<Distribution> fit;
    std::string refusal;
    double logLikelihood = 0;
    std::optional<GoodnessOfFit> goodness;
    PercentileCapability capability;
};

enum class TransformKind { boxCox, johnson };

// A transformation the analysis was made on: the values, the limits and the
// target transformed alike (a limit the transformation cannot take, one at
// or below 0 for Box-Cox or outside a Johnson family's bounds, is one no
// value can pass, and is left out).
struct TransformFigures {
    TransformKind kind = TransformKind::boxCox;
    std::optional<BoxCoxLambda> boxCox;  // lambda by maximum likelihood, when it was estimated
    double lambda = 1;                   // the lambda the values were transformed with
    std::optional<JohnsonTransform> johnson;
    double johnsonZ = 0.524;
    std::optional<double> lower, upper, target;  // transformed
    std::optional<NormalityTest> normality;      // Anderson-Darling of the transformed values
    std::string refusal;                         // why there is no transformation
};

// The rule of --distribution best.
inline constexpr std::string_view bestFitRule = "the smallest Anderson-Darling statistic among the fits that converged";

}  // namespace zyl
