#pragma once
// The figures of one plot while it is drawn: its input, the records kept for
// the whole run and the working figures that the passes over the datasets
// set afresh for every drawing. Every renderer of a plot (the screen, the
// plotter) works on the same figures. The input is only read: what a plot
// computes of its datasets goes into the outcome.
#include <array>
#include <optional>
#include <vector>

#include "datafile/Settings.h"
#include "plotmodel/PlotColours.h"
#include "plotmodel/PlotGeometry.h"
#include "plotmodel/PlotInput.h"
#include "plotmodel/StatisticsRows.h"
#include "stats/ConfidenceIntervals.h"
#include "stats/NormalModel.h"

namespace zyl {

// Figures that outlive a plot: the shell keeps them for the whole run (all
// 0 at program start; a field changes only when the step computing it runs).
// A walk starts from them and hands them back in its outcome.
struct PlotRecords {
    CapabilityFigures capability;
    IntervalBounds intervals;
};

// What a plot computed of one dataset as far as it got.
struct DatasetOutcome {
    std::optional<std::vector<float>> sortedValues;  // a raw dataset whose points were placed
    std::optional<FrequencyEstimates> estimates;     // a frequency dataset whose line was fitted
    std::optional<RowFigures> row;                   // a dataset whose statistics row was built
};

// The end of a walk over a plot: whether it ran to its end, the run's
// records as it left them, and what it computed of each dataset it reached.
struct PlotOutcome {
    bool finished = false;  // false: a step ended the plot
    PlotRecords records;
    std::array<DatasetOutcome, datasetCount + 1> datasets{};  // [1..5]

    DatasetOutcome& dataset(int k) { return datasets[static_cast<std::size_t>(k)]; }
    const DatasetOutcome& dataset(int k) const { return datasets[static_cast<std::size_t>(k)]; }
};

struct PlotFigures {
    PlotFigures(const PlotInput& i, const PlotRecords& before) : input(i), records(before) {}
    PlotFigures(const PlotFigures&) = delete;
    PlotFigures& operator=(const PlotFigures&) = delete;

    PlotInput input;
    PlotRecords records;  // the run's records as the walk changes them

    PlotColours colours;                             // of the screen; a colour outside the table fails every output
    PlotGeometry geometry;                           // S, the value axis, xOf and yOf
    PlotLimits limits;                               // LT, UT and limitsFlag
    std::array<NormalFit, datasetCount + 1> fits{};  // [1..5]
    float maxPeakHeight = 0;
    std::array<int, datasetCount + 1> rowY{};  // [1..5], y_k
    PlotOutcome outcome;                       // of the walk so far

    const Datafile& datafile() const { return input.datafile; }
    int sigmaScale() const { return geometry.sigmaScale; }
    NormalFit& fit(int k) { return fits[static_cast<std::size_t>(k)]; }
    const NormalFit& fit(int k) const { return fits[static_cast<std::size_t>(k)]; }
    int rowYOf(int k) const { return rowY[static_cast<std::size_t>(k)]; }
};

}  // namespace zyl
