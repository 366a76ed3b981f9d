#pragma once
// The header of a plot as typed values: the datafile's description lines
// read once, with the numbers the plot description and scale forms (or the
// batch plot's checks) worked out from them. Everything after the forms
// takes these values; no step of a plot reads a description line again.
#include <optional>
#include <string>

#include "datafile/Datafile.h"
#include "stats/ScaleSettings.h"
#include "stats/ScaleTransform.h"

namespace zyl {

// True when a limit line says there is no limit: NONE, in any case, with
// blanks around it. The one place that word is read.
bool saysNoLimit(const std::string& limitLine);

struct PlotHeader {
    std::string title;
    std::string description1;
    std::string description2;
    std::string scaleHeading;  // as written; the axis trims it
    std::string userId;
    // A limit is nothing when its line says NONE, otherwise the number the
    // forms read from it (0 for a blank line).
    std::optional<float> lsl;
    std::optional<float> usl;
    // The aim of Cpm in data units, when one is given.
    std::optional<double> target;
    std::string scaleTypeText;  // line 18 as written: the axis shows it
    ScaleType scaleType = ScaleType::unknown;
    float scaleMinimum = 0;
    float scaleMaximum = 0;
    float scaleRange = 0;
    int decimals = 0;
    std::string labelFormat;  // digit mask such as "###0.00"

    // False when both limits are 0 or missing: the plot then has none.
    bool limitsGiven() const;
};

// The header of a datafile whose lines the forms have checked into `scale`.
PlotHeader readPlotHeader(const Datafile& datafile, const ScaleSettings& scale,
                          std::optional<double> target = std::nullopt);

}  // namespace zyl
