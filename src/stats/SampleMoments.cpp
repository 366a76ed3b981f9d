// The mean and sample standard deviation by the corrected two-pass
// algorithm (Chan, Golub and LeVeque 1983): the mean first, then the squares
// of the deviations from it, less the square of their sum over n, which
// takes back the rounding of the mean itself.
#include <cmath>

#include "stats/WithinSigma.h"

namespace zyl {

SampleMoments sampleMoments(std::span<const double> values)
{
    SampleMoments moments;
    if (values.empty())
        return moments;
    const auto n = static_cast<double>(values.size());
    double sum = 0;
    for (const double x : values)
        sum += x;
    const double roughMean = sum / n;
    double deviations = 0;
    double squares = 0;
    for (const double x : values) {
        const double d = x - roughMean;
        deviations += d;
        squares += d * d;
    }
    moments.mean = roughMean + deviations / n;
    if (values.size() >= 2)
        moments.sd = std::sqrt(std::max(squares - deviations * deviations / n, 0.0) / (n - 1));
    return moments;
}

}  // namespace zyl
