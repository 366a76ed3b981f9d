#pragma once
// The figures of one plot while it is drawn: its input, the records kept for
// the whole run and the working figures that the passes over the datasets
// set afresh for every drawing. Every renderer of a plot (the screen, the
// plotter) works on the same figures.
#include <array>

#include "datafile/Settings.h"
#include "plotmodel/PlotColours.h"
#include "plotmodel/PlotGeometry.h"
#include "plotmodel/PlotInput.h"
#include "stats/ConfidenceIntervals.h"
#include "stats/NormalModel.h"

namespace zyl {

// Figures that outlive a plot: the shell keeps them for the whole run (all
// 0 at program start; a field changes only when the step computing it runs).
struct PlotRecords {
    CapabilityFigures capability;
    IntervalBounds intervals;
};

struct PlotFigures {
    PlotFigures(const PlotInput& i, PlotRecords& r) : input(i), records(r), datafile_(&i.datafile) {}
    PlotFigures(const PlotFigures&) = delete;
    PlotFigures& operator=(const PlotFigures&) = delete;

    PlotInput input;
    PlotRecords& records;

    PlotColours colours;                             // of the screen; a colour outside the table fails every output
    PlotGeometry geometry;                           // S, the value axis, xOf and yOf
    PlotLimits limits;                               // LT, UT and limitsFlag
    std::array<NormalFit, datasetCount + 1> fits{};  // [1..5]
    float maxPeakHeight = 0;
    std::array<int, datasetCount + 1> rowY{};  // [1..5], y_k

    // The datafile the steps read: the model until the walk's own copy is
    // made (workOnCopy, by preparePlot), then that copy.
    Datafile& datafile() { return *datafile_; }
    const Datafile& datafile() const { return *datafile_; }
    void workOnCopy()
    {
        copy_ = input.datafile;
        datafile_ = &copy_;
    }
    int sigmaScale() const { return geometry.sigmaScale; }
    NormalFit& fit(int k) { return fits[static_cast<std::size_t>(k)]; }
    const NormalFit& fit(int k) const { return fits[static_cast<std::size_t>(k)]; }
    int rowYOf(int k) const { return rowY[static_cast<std::size_t>(k)]; }

private:
    Datafile copy_;
    Datafile* datafile_;
};

}  // namespace zyl
