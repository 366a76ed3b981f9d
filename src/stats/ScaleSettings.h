#pragma once
// The scale of a plot as the plot description and scale forms (or the
// batch plot's checks) work it out from the datafile's description.
#include <string>

namespace zyl {

struct ScaleSettings {
    float lslValue = 0;
    float uslValue = 0;
    float scaleMinimum = 0;
    float scaleMaximum = 0;
    float scaleRange = 0;
    std::string labelFormat;  // digit mask such as "###0.00"
    int decimals = 0;         // the places of the labels
};

}  // namespace zyl
