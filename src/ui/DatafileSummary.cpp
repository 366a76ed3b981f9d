#include "ui/DatafileSummary.h"

#include <cmath>
#include <string>

#include "datafile/FormatField.h"
#include "stats/SummaryStatistics.h"

namespace zyl {

namespace {

constexpr std::uint8_t sigma = 229;
constexpr std::string_view legendField = "\\              \\";  // 16 characters
constexpr std::string_view sampleSizeMask = "  ######";
// 0.01 at single precision, compared with the double value.
const double hundredth = static_cast<double>(0.01f);

void showHeading(TextScreen& text, const LoadedDatafile& loaded, bool c4Correction)
{
    text.setColour(1, 3);
    text.printAt(18, 3, "Datafile: ");
    text.setForeground(15);
    text.print(loaded.currentDatafileName);
    text.setForeground(1);
    text.printAt(18, 28, "n");
    text.printAt(18, 39, "Avg");
    text.locate(18, 51);
    text.putCode(sigma);
    if (c4Correction)
        text.print("/C4");
    text.printAt(18, 62, "Min");
    text.printAt(18, 73, "Max ");
}

void showDatasetRow(TextScreen& text, const Datafile& datafile, int k)
{
    const Dataset& d = datafile.dataset(k);
    const bool frequency = datafile.isFrequency(k);
    text.setForeground(15);
    text.printAt(18 + k, 2, " " + std::to_string(k) + ") ");
    if (d.count == 0) {
        text.print(std::string(72, ' '));
        return;
    }
    text.setForeground(0);
    const double n = frequency ? std::nearbyint(static_cast<double>(d.totalFrequency)) : d.count;
    std::string row = formatField(legendField, datafile.legend(k)) + formatField(sampleSizeMask, n) + "    " +
                      formatField(summaryValueMask(d.average), d.average) + "   ";
    if (d.count > 1) {
        row += frequency ? std::string(9, ' ')
                         : formatField(summaryDeviationMask(d.standardDeviation), d.standardDeviation);
        const double lo = d.minimum, hi = d.maximum;
        row += "  " + formatField(summaryValueMask(lo), lo) + "  " + formatField(summaryValueMask(hi), hi);
    }
    text.print(row);
}

}  // namespace

std::string_view summaryValueMask(double v)
{
    if (v > 999999)
        return "#########";
    if (v > 9999)
        return " ######.#";
    if (v >= 999)
        return " ####.###";
    if (v >= 99)
        return " ###.####";
    if (v >= hundredth)
        return " ##.#####";
    if (v >= 0)
        return " #.######";
    if (v > -1)
        return " ##.#####";
    if (v >= -9999)
        return "#####.###";
    if (v >= -999999)
        return "#######.#";
    return "#########";
}

std::string_view summaryDeviationMask(double v)
{
    if (v > 99999)
        return "#########";
    if (v > 9999)
        return "######.##";
    if (v > 999)
        return "#####.###";
    if (v >= 1)
        return "####.####";
    if (v >= hundredth)
        return "##.######";
    return "#.#######";
}

void showDatafileSummary(Machine& machine, LoadedDatafile& loaded, bool c4Correction)
{
    if (!loaded.datafileLoaded)
        return;
    loaded.datafile = withStandardDeviations(loaded.datafile, c4Correction);
    TextScreen& text = machine.text();
    showHeading(text, loaded, c4Correction);
    for (int k = 1; k <= datasetCount; ++k)
        showDatasetRow(text, loaded.datafile, k);
}

}  // namespace zyl
