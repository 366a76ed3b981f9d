/*
 * Decides whether the confidence interval rows of dataset #1 are shown and builds their texts.
 * Both rows take the same path through intervalRowTexts, called once for each, where the row picks
 * the label and the lower or the upper bound of every figure.
 */
#include "plotmodel/IntervalRows.h"

#include "datafile/NumberMasks.h"
#include "stats/ScaleTransform.h"

namespace zyl {

bool intervalsActive(const Settings& settings) { return settings.confidenceLevel.has_value(); }

// A single value has no spread to compute an interval from, hence the minimum of two.
bool intervalRowsShown(const Datafile& datafile, const Settings& settings)
{
    return intervalsActive(settings) && datafile.dataset(1).count >= 2;
}

int intervalRowY(IntervalRow row, int graphicsMode)
{
    if (row == IntervalRow::min)
        return graphicsMode == 9 ? 101 : 103;
    return graphicsMode == 9 ? 75 : 78;
}

IntervalRowTexts intervalRowTexts(const StatisticsRowSource& source, const IntervalBounds& bounds, IntervalRow row,
                                  int y)
{
    namespace col = statisticsColumn;
    const bool isMin = row == IntervalRow::min;
    IntervalRowTexts texts;
    // The rows are shown only with a confidence level.
    const std::string level = std::to_string(source.settings.confidenceLevel.value_or(95));
    texts.label = {col::label, y, std::string(isMin ? "MIN " : "MAX ") + level + "% INTERVALS:"};
    if (!bounds.computed)
        return texts;

    const ScaleType scaleType = source.scaleType;
    const double average = isMin ? bounds.minAverage : bounds.maxAverage;
    std::vector<StatisticsText>& figures = texts.figures;
    figures.push_back({col::average, y, formatValue(scaleInverse(average, scaleType, average))});
    // On a square root or log scale a deviation has no single equivalent in data units.
    if (scaleType == ScaleType::linear)
        figures.push_back({col::deviation, y, formatDeviation(isMin ? bounds.minSigma : bounds.maxSigma)});

    const PlotLimits& limits = source.limits;
    if (!capabilityColumnsShown(source.settings, limits))
        return texts;
    // A lower limit alone gives the columns under and Cpk; both limits give all four. Cp needs
    // both because it measures the distance between them, while Cpk has no condition beyond
    // capabilityColumnsShown.
    if (limits.lowerGiven)
        figures.push_back({col::under, y, percentText(isMin ? bounds.minUnder : bounds.maxUnder)});
    if (limits.upperGiven)
        figures.push_back({col::over, y, percentText(isMin ? bounds.minOver : bounds.maxOver)});
    if (limits.lowerGiven && limits.upperGiven)
        figures.push_back({col::cp, y, capabilityText(isMin ? bounds.minCp : bounds.maxCp)});
    figures.push_back({col::cpk, y, capabilityText(isMin ? bounds.minCpk : bounds.maxCpk)});
    return texts;
}

}  // namespace zyl
