#pragma once
// The histogram bars of a plot on an HP-GL plotter: one pen move per bar.
#include <string>

#include "stats/Histogram.h"

namespace zyl {

// The HP-GL line of one bar: "PA" to its left foot, "PD" up, across and
// down to its right foot, "PU;" and the line end, the numbers in the
// number form.
std::string hpglHistogramBar(const HistogramBar& bar);

}  // namespace zyl
