#pragma once
// The histogram of a dataset in the band above the plot, over its bell
// curve: on the graphics screen as bars open at the bottom, or on the
// plotter as one HP-GL pen move per bar.
#include <string>

#include "platform/OutputPort.h"
#include "plot/PlotContext.h"
#include "stats/Histogram.h"

namespace zyl {

// The HP-GL line of one bar: "PA" to its left foot, "PD" up, across and
// down to its right foot, "PU;" and the line end, the numbers in the
// number form.
std::string hpglHistogramBar(const HistogramBar& bar);

// The histogram of dataset k, its fullest cell reaching peakY (0 when the
// dataset has no curve: then nothing is drawn). Without a plotter the bars
// are drawn on the screen in the dataset's colour; with one they are
// written to it.
void drawHistogram(PlotContext& context, int k, double peakY, OutputPort* plotter = nullptr);

}  // namespace zyl
