#pragma once
// The scale a batch run takes when the datafile gives none: from the
// smallest and largest number and the limits, out to the next multiples of
// a round step (1, 2 or 5 times a power of ten), so that each of the ten
// divisions of the axis is one step and every label is a round number. The
// forms propose nothing; only the batch verbs use this.
#include <optional>
#include <string>

#include "datafile/Datafile.h"

namespace zyl {

struct AutomaticScale {
    std::string minimum;  // the texts of the scale lines, as a user would type them
    std::string maximum;
    std::string decimals;  // the places the step needs (within the form's 7 digits)
    double step = 0;
};

// True when both scale lines are blank: the run is to work out a scale.
bool scaleLeftBlank(const Datafile& datafile);

// The scale for the numbers of the datafile and its limits as the plot
// takes them: "NONE" is no limit, a blank one beside a given other is a
// limit at 0, two limits of 0 are none. Nothing when the datafile holds no
// number, or when no texts of the form's 8 characters and 7 digits write a
// scale that holds the numbers (1E-07 to 3E-07, or 1E+20).
std::optional<AutomaticScale> automaticScale(const Datafile& datafile);

// The lines with the scale in the scale lines; blank decimals take the
// step's, a blank type becomes LIN.
DescriptionLines withAutomaticScale(DescriptionLines lines, const AutomaticScale& scale);

}  // namespace zyl
