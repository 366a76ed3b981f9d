#pragma once
// The statistics block under the plot: the heading that names the datafile
// and the columns, and one row of figures per dataset. The texts of a row
// are built here once; the screen draws them and the plotter writes them.
#include <optional>
#include <string>
#include <vector>

#include "datafile/Datafile.h"
#include "datafile/Settings.h"
#include "plotmodel/StatisticsText.h"
#include "stats/NormalModel.h"

namespace zyl {

// Column positions of the statistics rows (x of a text's first character).
namespace statisticsColumn {
inline constexpr int symbol = 10;    // a row's symbol, and "FILE: " of the heading
inline constexpr int heading = 205;  // the column heading
inline constexpr int label = 60;     // the interval rows' labels, the comparison's lines
inline constexpr int legend = 25;
inline constexpr int size = 165;
inline constexpr int average = 230;
inline constexpr int deviation = 315;
inline constexpr int under = 396;
inline constexpr int over = 460;
inline constexpr int cp = 529;
inline constexpr int cpk = 576;
inline constexpr int minimum = 430;
inline constexpr int maximum = 528;
}  // namespace statisticsColumn

inline constexpr int statisticsHeadingY = 152;

// The column heading that follows the datafile name: N, AVG, SD (or SD/C4),
// then %UND, %OVR, CP and CPK when the capability columns are shown, else
// MIN and MAX.
std::string statisticsColumnHeading(bool c4Correction, bool capabilityColumns);

// True when the rows show the capability columns: the normal line option
// is on and at least one limit value is not 0.
bool capabilityColumnsShown(const Settings& settings, const PlotLimits& limits);

// The sample size of dataset k, the number its size column shows: the
// count of a raw dataset, the total frequency of a frequency dataset.
float datasetSampleSize(const Datafile& datafile, int k);

// What a row shows: the datafile, the options and the figures of the run.
struct StatisticsRowSource {
    const Datafile& datafile;
    ScaleType scaleType;
    Settings settings;
    const PlotLimits& limits;
    const CapabilityFigures& figures;
    // A dataset without a fitted line has no capability figures of its own:
    // the record still holds those of an earlier dataset.
    bool fitted = true;
};

// %UNDER or %OVER as a row shows it: "##0.00" padded to 6.
std::string percentText(float percent);
// Cp or Cpk as a row shows it: "0.00" padded to 4.
std::string capabilityText(float value);

// The average, deviation and maximum a dataset's row shows.
struct RowFigures {
    double average = 0;
    double standardDeviation = 0;
    float maximum = 0;
};

// The row's figures of a dataset: its maximum as loaded, the average the
// frequency fit estimated (when it did, else the dataset's own) and, with
// two or more stored numbers, its standard deviation anew: a frequency
// dataset's from the fit's variance estimate (else its own variance), a raw
// one's from its count. With fewer, the deviation it holds.
RowFigures statisticsRowFigures(const Dataset& dataset, bool frequency, bool c4Correction,
                                const std::optional<FrequencyEstimates>& estimates);

// The texts of the row of dataset k at height y, in order of x: legend,
// size and average; with two or more stored numbers the deviation (linear
// scale only) and either the capability columns or minimum and maximum.
std::vector<StatisticsText> statisticsRowTexts(const StatisticsRowSource& source, const RowFigures& row, int k, int y);

}  // namespace zyl
