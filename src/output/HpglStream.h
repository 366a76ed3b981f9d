#pragma once
// The plot as an HP-GL vector drawing for the HP-GL plotter (device 5), the
// HP LaserJet III (6) and the HP PaintJet XL with HP-GL (9): the whole plot
// drawn with the screen plot's computations, in the plot's coordinates
// (x 0 to 620 across, y 0 to 1000 up) on an upright page. No screen, no
// keys, no port: the statements go to a sink.
#include <string>

#include "output/HpglWriter.h"
#include "plotmodel/PlotFigures.h"

namespace zyl {

// What a plot job needs besides the plot: the device (the HP-GL plotter, the
// LaserJet III or the PaintJet XL with HP-GL) and the date and time it
// writes under the frame.
struct HpglJob {
    OutputDevice device = OutputDevice::hpglPlotter;
    std::string date;
    std::string time;
};

// Writes the plot of the input to the sink, up to its end or until the sink
// stops it. The rows stand at their heights of graphics mode 12 whatever
// the input's mode.
void writeHpglPlot(const PlotInput& input, PlotRecords& records, const HpglJob& job, JobSink& sink);

// The whole plot's bytes.
std::string hpglPlot(const PlotInput& input, PlotRecords& records, const HpglJob& job);

}  // namespace zyl
