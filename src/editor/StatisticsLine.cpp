#include "editor/StatisticsLine.h"

#include "datafile/FormatField.h"

namespace zyl {

namespace {
constexpr char sigma = static_cast<char>(229);
// 0.01 at single precision, compared with the double value.
const double hundredth = static_cast<double>(0.01f);
}  // namespace

std::string statisticsHeading() { return std::string("          n         AVG         ") + sigma; }

std::string_view averagePicture(double v)
{
    if (v > 999999) return "#########";
    if (v > 9999) return " ######.#";
    if (v >= 1) return " ####.###";
    if (v >= hundredth) return " ##.#####";
    if (v >= 0) return " #.######";
    if (v < -999999) return "#########";
    if (v < -9999) return "#######.#";
    if (v <= -1) return "#####.###";
    return " ##.#####";
}

std::string_view deviationPicture(double v)
{
    if (v > 99999) return "#########";
    if (v > 9999) return "######.##";
    if (v > 999) return "#####.###";
    if (v >= 1) return "####.####";
    if (v >= hundredth) return "##.######";
    return "#.#######";
}

std::string statisticsLine(int n, double average, double standardDeviation)
{
    return formatField("####", n) + "    " + formatField(averagePicture(average), average) + "   " +
           formatField(deviationPicture(standardDeviation), standardDeviation);
}

}  // namespace zyl
