#include "plotmodel/IntervalRows.h"

#include "datafile/NumberMasks.h"
#include "stats/ScaleTransform.h"

namespace zyl {

bool intervalsActive(const Configuration& configuration)
{
    return configuration.is(cfg::confidenceIntervals, "90") || configuration.is(cfg::confidenceIntervals, "95");
}

bool intervalRowsShown(const Datafile& datafile, const Configuration& configuration)
{
    return intervalsActive(configuration) && datafile.dataset(1).count >= 2;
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
    texts.label = {60, y,
                   std::string(isMin ? "MIN " : "MAX ") + source.configuration[cfg::confidenceIntervals] + "%" +
                       " INTERVALS:"};
    if (!bounds.computed)
        return texts;

    const ScaleType scaleType = scaleTypeOf(source.datafile.text(line::scaleType));
    const double average = isMin ? bounds.minAverage : bounds.maxAverage;
    std::vector<StatisticsText>& figures = texts.figures;
    figures.push_back({col::average, y, formatValue(scaleInverse(average, scaleType, average))});
    if (scaleType == ScaleType::linear)
        figures.push_back({col::deviation, y, formatDeviation(isMin ? bounds.minSigma : bounds.maxSigma)});

    const PlotLimits& limits = source.limits;
    if (!capabilityColumnsShown(source.configuration, limits))
        return texts;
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
