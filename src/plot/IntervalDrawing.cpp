/*
 * Shows the confidence intervals of dataset #1, as line segments in the plot and as a MIN and a
 * MAX row in the statistics block. The bounds are not computed here but read from the context's
 * records, and the limits from the context, so both must be filled in beforehand. The row texts
 * are composed without drawing and then placed by drawIntervalRows.
 */
#include "plot/IntervalDrawing.h"

#include "datafile/NumberMasks.h"
#include "stats/ScaleTransform.h"

namespace zyl {

bool intervalRowsShown(const Datafile& datafile, const Configuration& configuration) {
    const bool active = configuration.is(cfg::confidenceIntervals, "90") ||
                        configuration.is(cfg::confidenceIntervals, "95");
    // A spread cannot be estimated from a single value, so fewer than two give no intervals.
    return active && datafile.dataset(1).count >= 2;
}

int intervalRowY(IntervalRow row, int graphicsMode) {
    if (row == IntervalRow::min) return graphicsMode == 9 ? 101 : 103;
    return graphicsMode == 9 ? 75 : 78;
}

IntervalRowTexts intervalRowTexts(const StatisticsRowSource& source, const IntervalBounds& bounds,
                                  IntervalRow row, int y) {
    namespace col = statisticsColumn;
    const bool isMin = row == IntervalRow::min;
    IntervalRowTexts texts;
    // With the setting "95" the label reads "MIN 95% INTERVALS:".
    texts.label = {60, y,
                   std::string(isMin ? "MIN " : "MAX ") + source.configuration[cfg::confidenceIntervals] +
                       "%" + " INTERVALS:"};
    // Bounds that were not computed leave the label standing alone with no figures behind it.
    if (!bounds.computed) return texts;

    const std::string& scaleType = source.datafile.text(line::scaleType);
    const double average = isMin ? bounds.minAverage : bounds.maxAverage;
    std::vector<StatisticsText>& figures = texts.figures;
    // The bound is held in transformed units and is turned back into data units for display.
    figures.push_back({col::average, y, formatValue(scaleInverse(average, scaleType, average))});
    // On a transformed scale a sigma has no single width in data units, so the column is filled
    // for a linear scale only.
    if (scaleType == "LIN")
        figures.push_back({col::deviation, y, formatDeviation(isMin ? bounds.minSigma : bounds.maxSigma)});

    const PlotLimits& limits = source.limits;
    // From here on the columns depend on the limits given. With a lower limit alone, the row gets
    // the share under it and Cpk, but neither the share over nor Cp.
    if (!capabilityColumnsShown(source.configuration, limits)) return texts;
    if (limits.lowerGiven)
        figures.push_back({col::under, y, percentText(isMin ? bounds.minUnder : bounds.maxUnder)});
    if (limits.upperGiven)
        figures.push_back({col::over, y, percentText(isMin ? bounds.minOver : bounds.maxOver)});
    if (limits.lowerGiven && limits.upperGiven)
        figures.push_back({col::cp, y, capabilityText(isMin ? bounds.minCp : bounds.maxCp)});
    // Cp needs the width between two limits, whereas Cpk is measured to the nearer one and so
    // makes do with one; hence it stands outside the tests above.
    figures.push_back({col::cpk, y, capabilityText(isMin ? bounds.minCpk : bounds.maxCpk)});
    return texts;
}

void drawIntervalLines(PlotContext& context) {
    const PlotGeometry& geometry = context.geometry;
    const int colour = context.colours.datasetColour(1);
    for (const IntervalSegment& s : intervalSegments(context.records.intervals, context.sigmaScale(),
                                                     geometry.scaleMinT, geometry.scaleMaxT))
        context.graphics().line(s.endX, s.endY, s.centreX, s.centreY, colour);
}

void drawIntervalRows(PlotContext& context) {
    const StatisticsRowSource source{context.datafile(), context.configuration(), context.limits,
                                     context.records.capability};
    const int colour = context.colours.datasetColour(1);
    for (const IntervalRow row : {IntervalRow::min, IntervalRow::max}) {
        const IntervalRowTexts texts = intervalRowTexts(source, context.records.intervals, row,
                                                        intervalRowY(row, context.input.graphicsMode));
        context.drawStatisticsText(texts.label.text, texts.label.x, texts.label.y, context.colours.headings);
        // The figures take the colour of dataset #1, the label that of the headings.
        for (const StatisticsText& text : texts.figures)
            context.drawStatisticsText(text.text, text.x, text.y, colour);
    }
}

}  // namespace zyl
