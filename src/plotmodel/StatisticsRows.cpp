/*
 * Turns a dataset's statistics into the positioned texts of its row and the words of the column
 * heading. Work goes in two steps: statisticsRowFigures settles the average, deviation and
 * maximum, then statisticsRowTexts formats them and chooses the columns. The heading builder takes
 * the capability choice as an argument, so its caller must pass the answer of
 * capabilityColumnsShown that the rows use, or headings and figures disagree. Nothing is kept
 * between calls.
 */
#include "plotmodel/StatisticsRows.h"

#include <algorithm>
#include <cmath>

#include "datafile/NumberMasks.h"
#include "stats/ScaleTransform.h"
#include "stats/SummaryStatistics.h"

namespace zyl {

namespace {

// The legend column: a frequency dataset shows at most 14 characters, those
// after its leading "%".
std::string legendText(const Datafile& datafile, int k)
{
    const std::string& legend = datafile.legend(k);
    return datafile.isFrequency(k) ? legend.substr(1, 14) : legend;
}

std::string sizeText(const Datafile& datafile, int k)
{
    const Dataset& dataset = datafile.dataset(k);
    if (datafile.isFrequency(k))
        return padLeft(formatWithMask(dataset.totalFrequency, "######"), 6);
    return padLeft(formatWithMask(dataset.count, "  ####"), 6);
}

}  // namespace

float datasetSampleSize(const Datafile& datafile, int k)
{
    const Dataset& dataset = datafile.dataset(k);
    return datafile.isFrequency(k) ? dataset.totalFrequency : static_cast<float>(dataset.count);
}

std::string statisticsColumnHeading(bool c4Correction, bool capabilityColumns)
{
    std::string heading = "N      AVG    ";
    // Both variants are six characters wide, so the words after them keep their columns. With the
    // heading at x 205 (column 21), %UND starts 22 characters in and ends at column 47; a figure
    // at x 396 fills columns 40 to 45 and ends at 46, near enough for alignHeading to match them.
    heading += c4Correction ? "SD/C4 " : "   SD ";
    heading += capabilityColumns ? "  %UND   %OVR   CP  CPK" : "        MIN       MAX";
    return heading;
}

bool capabilityColumnsShown(const Settings& settings, const PlotLimits& limits)
{
    return settings.normalLine && limits.limitsFlag;
}

std::string percentText(float percent) { return padLeft(formatWithMask(percent, "##0.00"), 6); }

std::string capabilityText(float value) { return padLeft(formatWithMask(value, "0.00"), 4); }

RowFigures statisticsRowFigures(const Dataset& dataset, bool frequency, bool c4Correction,
                                const std::optional<FrequencyEstimates>& estimates)
{
    RowFigures row{estimates ? estimates->average : dataset.average, dataset.standardDeviation, dataset.loadedMaximum};
    // This tests the stored numbers, not the total frequency, so a single stored value keeps its
    // held deviation however often it occurs.
    if (dataset.count < 2)
        return row;
    if (frequency) {
        // Rounding can leave the variance of equal values a hair below 0; its
        // root is 0, not a failed number.
        const double variance = estimates ? estimates->variance : dataset.variance;
        row.standardDeviation = std::sqrt(std::max(variance, 0.0));
        // c4 is 0 below two observations: no correction rather than a
        // division by 0, as in the fit.
        const float c4 =
            c4Correction && dataset.totalFrequency < 5000 ? c4Factor(roundedCount(dataset.totalFrequency)) : 1;
        // For example, a variance of 4 and a c4 of 0.94 give 2 / 0.94, about 2.13.
        if (c4 > 0)
            row.standardDeviation /= static_cast<double>(c4);
    } else {
        // The c4 flag is handed on here, so this branch does no division of its own.
        row.standardDeviation = sampleStandardDeviation(dataset, c4Correction);
    }
    return row;
}

std::vector<StatisticsText> statisticsRowTexts(const StatisticsRowSource& source, const RowFigures& row, int k, int y)
{
    namespace col = statisticsColumn;
    const Datafile& datafile = source.datafile;
    const Dataset& dataset = datafile.dataset(k);
    std::vector<StatisticsText> texts;
    if (dataset.count < 1)
        return texts;
    texts.push_back({col::legend, y, legendText(datafile, k)});
    texts.push_back({col::size, y, sizeText(datafile, k)});
    texts.push_back({col::average, y, formatValue(row.average)});
    if (dataset.count < 2)
        return texts;

    if (source.scaleType == ScaleType::linear)
        texts.push_back({col::deviation, y, formatDeviation(row.standardDeviation)});
    const PlotLimits& limits = source.limits;
    const CapabilityFigures& figures = source.figures;
    if (capabilityColumnsShown(source.settings, limits)) {
        // Ending the row here keeps an earlier dataset's capability figures from appearing under
        // this one.
        if (!source.fitted)
            return texts;
        if (limits.lowerGiven)
            texts.push_back({col::under, y, percentText(figures.percentUnder)});
        if (limits.upperGiven)
            texts.push_back({col::over, y, percentText(figures.percentOver)});
        if (limits.lowerGiven && limits.upperGiven)
            texts.push_back({col::cp, y, capabilityText(figures.cpOf(k))});
        // CPK needs no second limit: with only a lower limit the row shows %UND and CPK, and
        // leaves %OVR and CP blank.
        texts.push_back({col::cpk, y, capabilityText(figures.cpkOf(k))});
    } else {
        texts.push_back({col::minimum, y, formatValue(dataset.minimum)});
        texts.push_back({col::maximum, y, formatValue(row.maximum)});
    }
    return texts;
}

}  // namespace zyl
