#include "editor/StatisticsLine.h"

#include "datafile/FormatField.h"
#include "datafile/NumberMasks.h"
#include "editor/CellText.h"
#include "ui/DatafileSummary.h"

namespace zyl {

namespace {
constexpr char sigma = static_cast<char>(229);
// 0.01 at single precision, compared with the double value.
const double hundredth = static_cast<double>(0.01f);
// Row 25 from column 23 up to the key hint, which starts at column 57.
constexpr std::size_t lineWidth = 34;

// A figure through its picture. Short: a figure too large for the picture
// is written as "%" and its short exponent form in the picture's width,
// instead of every digit.
std::string figure(std::string_view picture, double v, bool shortOverflow)
{
    std::string text = formatField(picture, v);
    if (!shortOverflow || text.size() <= picture.size())
        return text;
    std::string exponent = shortExponentForm(v);
    if (exponent.front() == ' ')
        exponent.erase(0, 1);
    return padLeft("%" + exponent, picture.size());
}

std::string figuresText(int n, double average, double standardDeviation, bool shortOverflow)
{
    return formatField("####", n) + "    " + figure(averagePicture(average), average, shortOverflow) + "   " +
           figure(summaryDeviationMask(standardDeviation), standardDeviation, shortOverflow);
}
}  // namespace

std::string statisticsHeading() { return std::string("          n         AVG         ") + sigma; }

std::string_view averagePicture(double v)
{
    if (v > 999999)
        return "#########";
    if (v > 9999)
        return " ######.#";
    if (v >= 1)
        return " ####.###";
    if (v >= hundredth)
        return " ##.#####";
    if (v >= 0)
        return " #.######";
    if (v < -999999)
        return "#########";
    if (v < -9999)
        return "#######.#";
    if (v <= -1)
        return "#####.###";
    return " ##.#####";
}

// A figure that does not fit is written in full after "%" as long as the
// line still ends before the key hint. A longer line would cover the hint
// and, past the last column of row 25, scroll the whole screen; its
// overflowing figures are then written short.
std::string statisticsLine(int n, double average, double standardDeviation)
{
    std::string full = figuresText(n, average, standardDeviation, false);
    if (full.size() <= lineWidth)
        return full;
    return figuresText(n, average, standardDeviation, true);
}

}  // namespace zyl
