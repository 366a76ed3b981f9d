/*
 * Builds the summary as a list of placed, coloured texts, which is either printed on the text
 * screen or laid out as UTF-8 lines, so both outputs share one layout. Figures go through
 * nine-character masks chosen by size, which keeps the columns aligned. The standard deviations
 * must be computed before the list is built, as showDatafileSummary does.
 */
#include "ui/DatafileSummary.h"

#include <cmath>
#include <string>

#include "datafile/FormatField.h"
#include "platform/Cp437.h"
#include "stats/SummaryStatistics.h"

namespace zyl {

namespace {

constexpr std::uint8_t sigma = 229;
constexpr std::string_view legendField = "\\              \\";  // 16 characters
constexpr std::string_view sampleSizeMask = "  ######";
// 0.01 at single precision, compared with the double value.
const double hundredth = static_cast<double>(0.01f);

void addHeading(std::vector<SummaryText>& texts, const std::string& name, bool c4Correction)
{
    texts.push_back({18, 3, "Datafile: ", 1});
    texts.push_back({18, 13, name, 15});
    texts.push_back({18, 28, "n", 1});
    texts.push_back({18, 39, "Avg", 1});
    texts.push_back({18, 51, std::string(1, static_cast<char>(sigma)) + (c4Correction ? "/C4" : ""), 1});
    texts.push_back({18, 62, "Min", 1});
    texts.push_back({18, 73, "Max ", 1});
}

void addDatasetRow(std::vector<SummaryText>& texts, const Datafile& datafile, int k)
{
    const Dataset& d = datafile.dataset(k);
    const bool frequency = datafile.isFrequency(k);
    const std::string number = " " + std::to_string(k) + ") ";
    texts.push_back({18 + k, 2, number, 15});
    const int column = 2 + static_cast<int>(number.size());
    if (d.count == 0) {
        // The 72 blanks cover the 71 characters of a full row, so figures drawn earlier do not
        // stay on the screen.
        texts.push_back({18 + k, column, std::string(72, ' '), 15});
        return;
    }
    // A frequency dataset stores mid-points and frequencies in pairs, so its count is not n; the
    // total frequency is.
    const double n = frequency ? std::nearbyint(static_cast<double>(d.totalFrequency)) : d.count;
    std::string row = formatField(legendField, datafile.legend(k)) + formatField(sampleSizeMask, n) + "    " +
                      formatField(summaryValueMask(d.average), d.average) + "   ";
    if (d.count > 1) {
        // Nine blanks stand in for the deviation of a frequency dataset, so that minimum and
        // maximum keep their columns.
        row += frequency ? std::string(9, ' ')
                         : formatField(summaryDeviationMask(d.standardDeviation), d.standardDeviation);
        const double lo = d.minimum, hi = d.maximum;
        row += "  " + formatField(summaryValueMask(lo), lo) + "  " + formatField(summaryValueMask(hi), hi);
    }
    texts.push_back({18 + k, column, row, 0});
}

}  // namespace

// The first test that holds decides, so the order from large to small matters. The cuts at 999 and
// 99 lie below the powers of ten because of rounding: 99.999999 would become 100.00000 and overrun
// two places, but already gets three.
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
    // The minus sign needs a place of its own: -9999 fills all five before the point.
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
    // 0.01f is slightly below 0.01 as a double, so a deviation of exactly 0.01 takes this mask and
    // not the next.
    if (v >= hundredth)
        return "##.######";
    return "#.#######";
}

std::vector<SummaryText> datafileSummary(const Datafile& datafile, const std::string& name, bool c4Correction)
{
    std::vector<SummaryText> texts;
    addHeading(texts, name, c4Correction);
    for (int k = 1; k <= datasetCount; ++k)
        addDatasetRow(texts, datafile, k);
    return texts;
}

// Lays the texts on a grid with one byte per screen column, later texts over earlier ones. Columns
// past the right edge are dropped, but rows are not checked: they must lie from 18 to 18 +
// datasetCount.
std::vector<std::string> summaryLines(const std::vector<SummaryText>& texts)
{
    constexpr int firstRow = 18, rows = 1 + datasetCount;
    std::vector<std::string> codes(rows, std::string(TextScreen::columns, ' '));
    for (const SummaryText& t : texts)
        for (std::size_t i = 0; i < t.text.size(); ++i) {
            const std::size_t column = static_cast<std::size_t>(t.column - 1) + i;
            if (column < codes[0].size())
                codes[static_cast<std::size_t>(t.row - firstRow)][column] = t.text[i];
        }
    std::vector<std::string> lines;
    for (std::string& row : codes) {
        // For an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        row.erase(row.find_last_not_of(' ') + 1);
        std::string line;
        // Converted only now, since a UTF-8 character may take several bytes and would upset the
        // column arithmetic above.
        for (const char c : row)
            line += utf8(cp437ToUnicode(static_cast<std::uint8_t>(c)));
        lines.push_back(line);
    }
    return lines;
}

void showDatafileSummary(Machine& machine, LoadedDatafile& loaded, bool c4Correction)
{
    if (!loaded.datafileLoaded)
        return;
    // The result is stored back, so the loaded datafile keeps the deviations shown.
    loaded.datafile = withStandardDeviations(loaded.datafile, c4Correction);
    TextScreen& text = machine.text();
    text.setColour(1, summaryBackground);
    for (const SummaryText& t : datafileSummary(loaded.datafile, loaded.currentDatafileName, c4Correction)) {
        text.setForeground(t.foreground);
        text.printAt(t.row, t.column, t.text);
    }
}

}  // namespace zyl
