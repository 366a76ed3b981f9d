// The plotted points of a dataset and the normal line fitted through them.
#include <algorithm>
#include <cmath>

#include "stats/NormalModel.h"
#include "stats/ScaleTransform.h"
#include "stats/SortValues.h"
#include "stats/SummaryStatistics.h"

namespace zyl {

// For i from 1 to n the result stays strictly between 0 and 1, so normalQuantile never meets a
// tail area of 0 here. With n = 5, i = 1 gives 0.625 / 5.25 = 0.119 and i = 3 gives exactly 0.5.
double blomPosition(int i, int n) { return (i - 0.375) / (n + 0.25); }

// The reference returned is to the member itself, so a later call with a different n overwrites
// what an earlier caller still holds. n_ starts at -1, which makes the first real count compute.
const std::vector<double>& BlomQuantiles::of(int n)
{
    if (n != n_) {
        z_.resize(static_cast<std::size_t>(std::max(n, 0)));
        for (int i = 1; i <= n; ++i)
            z_[static_cast<std::size_t>(i - 1)] = normalQuantile(blomPosition(i, n));
        n_ = n;
    }
    return z_;
}

std::vector<PlotPoint> rawPoints(const Dataset& dataset, BlomQuantiles& quantiles)
{
    const int n = dataset.count;
    std::vector<PlotPoint> points;
    if (n < 1)
        return points;
    const std::vector<float> values = sortedValues(dataset);
    const std::vector<double>& z = quantiles.of(n);
    points.reserve(values.size());
    // Pairing is by rank: values[i] takes the quantile of position i + 1. z holds dataset.count
    // entries, so sortedValues must not return more values than that.
    for (std::size_t i = 0; i < values.size(); ++i)
        points.push_back({values[i], z[i]});
    return points;
}

// Each class sits at the middle of its step of the cumulative fraction:
// p = (C_previous + C) / 2.
std::vector<PlotPoint> frequencyPoints(const Dataset& dataset)
{
    std::vector<PlotPoint> points;
    const double total = dataset.totalFrequency;
    if (total == 0)
        return points;
    double cumulative = 0;
    double previousFraction = 0;
    // Mid-points stand at odd positions, each followed by its frequency; the bound count - 1
    // leaves out a last mid-point without one. Frequencies 2, 6, 2 give the fractions 0.2, 0.8, 1
    // and so p = 0.1, 0.5, 0.9.
    for (int i = 1; i <= dataset.count - 1; i += 2) {
        cumulative += dataset.value(i + 1);
        const double fraction = cumulative / total;
        const double p = (previousFraction + fraction) / 2;
        previousFraction = fraction;
        const double z = normalQuantile(p);
        // An empty class between counted ones keeps a p inside 0 to 1 and still gets a point; only
        // the outer empty ones fail here.
        if (z != quantileFailure)
            points.push_back({dataset.value(i), z});
    }
    return points;
}

std::vector<PlotPoint> plotPoints(const Datafile& datafile, int k, BlomQuantiles& quantiles)
{
    const Dataset& dataset = datafile.dataset(k);
    return datafile.isFrequency(k) ? frequencyPoints(dataset) : rawPoints(dataset, quantiles);
}

std::vector<PlotPoint> plotPoints(const Datafile& datafile, int k)
{
    BlomQuantiles quantiles;
    return plotPoints(datafile, k, quantiles);
}

NormalFit fitRawDataset(const std::vector<PlotPoint>& points, ScaleType scaleType, bool c4Correction)
{
    NormalFit fit;
    const int n = static_cast<int>(points.size());
    if (n < 2)
        return fit;
    double sumU = 0;
    double sumU2 = 0;
    // Declared outside the loop because each scaleTransform call is also handed the result of the
    // call before it.
    double u = 0;
    for (const PlotPoint& point : points) {
        u = scaleTransform(point.value, scaleType, u);
        sumU += u;
        sumU2 += u * u;
    }
    fit.mean = sumU / n;
    // Equal values can leave the variance a rounding error below 0.
    const double variance = std::max(0.0, sumU2 / n - fit.mean * fit.mean);
    // The factor n / (n - 1) turns the mean squared deviation into the sample variance.
    // Transformed values 1, 2, 3 give 14/3 - 4 = 2/3, times 3/2 is 1, so sigma is 1.
    fit.sigma = std::sqrt(static_cast<double>(n) / (n - 1) * variance);
    if (c4Correction)
        fit.sigma /= c4Factor(n);
    fit.fitted = true;
    return fit;
}

// Least squares of z on u over the counted classes: slope b, intercept a;
// the line's centre is where z = 0 and its sigma is 1 / b.
DatasetLine fitFrequencyDataset(const Dataset& dataset, const std::vector<PlotPoint>& points, ScaleType scaleType,
                                bool c4Correction)
{
    const int m = static_cast<int>(points.size());
    if (m < 2)
        return {};
    double sumU = 0;
    double sumU2 = 0;
    float sumUZ = 0;
    float sumZ = 0;
    double u = 0;
    double lowestU = 0;
    double highestU = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PlotPoint& point = points[i];
        u = scaleTransform(point.value, scaleType, u);
        sumU += u;
        sumU2 += u * u;
        sumUZ = static_cast<float>(sumUZ + u * point.z);
        sumZ = static_cast<float>(sumZ + point.z);
        lowestU = i == 0 ? u : std::min(lowestU, u);
        highestU = i == 0 ? u : std::max(highestU, u);
    }
    // Classes that all share one mid-point give no slope (a zero
    // denominator, or a rounding error in its place).
    if (lowestU == highestU)
        return {};
    const double denominator = m * sumU2 - sumU * sumU;
    // Points (2, -1), (4, 0), (6, 1) give a denominator of 3 * 56 - 12 * 12 = 24 and b = 3 * 4 /
    // 24 = 0.5; then a = -2, the centre is 4 and sigma is 2.
    const float b = static_cast<float>((m * static_cast<double>(sumUZ) - sumZ * sumU) / denominator);
    if (b == 0 || !std::isfinite(b))
        return {};

    NormalFit fit;
    FrequencyEstimates estimates;
    const double inverseSlope = 1.0 / b;
    // Taken from the slope before the c4 correction below, so the estimate stays uncorrected
    // whatever that option is.
    estimates.variance = inverseSlope * inverseSlope;
    fit.sigma = inverseSlope;
    const float total = dataset.totalFrequency;
    // The correction goes by the total frequency, not by the number of classes m, and is left out
    // from 5000 on.
    if (c4Correction && total < 5000) {
        // c4 is 0 below two observations (a total frequency under 1.5): no
        // correction rather than a division by 0.
        const float c4 = c4Factor(roundedCount(total));
        if (c4 > 0)
            fit.sigma /= c4;
    }
    const double a = (sumZ - static_cast<double>(b) * sumU) / m;
    fit.mean = -a / b;
    estimates.average = scaleInverse(fit.mean, scaleType, dataset.average);
    fit.fitted = true;
    return {fit, estimates};
}

void setLineEnds(NormalFit& fit, int sigmaScale)
{
    fit.lowEnd = fit.mean - sigmaScale * fit.sigma;
    fit.highEnd = fit.mean + sigmaScale * fit.sigma;
}

// The points must come from plotPoints for the same k, since the legend of k picks the fit. The
// line ends come last because they use sigma after its c4 correction.
DatasetLine fitDataset(const Datafile& datafile, int k, const std::vector<PlotPoint>& points, ScaleType scaleType,
                       bool c4Correction, int sigmaScale)
{
    const Dataset& dataset = datafile.dataset(k);
    if (dataset.count < 2)
        return {};
    DatasetLine line = datafile.isFrequency(k) ? fitFrequencyDataset(dataset, points, scaleType, c4Correction)
                                               : DatasetLine{fitRawDataset(points, scaleType, c4Correction), {}};
    if (line.fit.fitted)
        setLineEnds(line.fit, sigmaScale);
    return line;
}

bool lineOutsideScale(const NormalFit& fit, double scaleMinT, double scaleMaxT)
{
    // Both comparisons are strict: a line that ends exactly on a scale limit still counts as
    // inside.
    return fit.lowEnd > scaleMaxT || fit.highEnd < scaleMinT;
}

void updatePeakHeight(float& maxPeakHeight, const NormalFit& fit, double scaleMinT, double scaleMaxT)
{
    // Written as !(sigma > 0) so that a NaN sigma is turned away too; curveHeight divides by sigma
    // and takes its root.
    if (!fit.fitted || !(fit.sigma > 0) || lineOutsideScale(fit, scaleMinT, scaleMaxT))
        return;
    // At u = mean the exponent is 0, so the height is 1 / sqrt(6.2831853 * sigma): 0.399 for sigma
    // 1, and more for a narrower line.
    maxPeakHeight = std::max(maxPeakHeight, curveHeight(fit.mean, fit.mean, fit.sigma));
}

}  // namespace zyl
