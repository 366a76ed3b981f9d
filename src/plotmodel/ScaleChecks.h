#pragma once
// The checks of the plot description and scale forms, and the axis label
// format they work out. Pure, so that the forms and the batch plot refuse
// exactly the same settings with exactly the same words.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "datafile/Datafile.h"
#include "stats/PlotHeader.h"
#include "stats/ScaleTransform.h"

namespace zyl {

// A refusal of the forms: the inner height of its message box and the lines
// shown from row 6 ("Press any key to continue" is added by the box).
struct Refusal {
    int height = 0;
    std::vector<std::string> lines;
    bool operator==(const Refusal&) const = default;
};

// The specification limits as the scale form tests them.
struct SpecLimits {
    std::string lslLine;  // description line 6: trimmed, upper case
    std::string uslLine;  // description line 7
    float lsl = 0;        // numeric values; 0 for "NONE", blanks or no number
    float usl = 0;
    bool limitsGiven = false;  // false when both values are 0
};

struct LimitsCheck {
    SpecLimits limits;
    // Both values 0 and neither line "NONE": both lines become 7 blanks.
    bool cleared = false;
    // USL not above LSL; limitsGiven then keeps its previous value.
    std::optional<Refusal> refusal;
};

// What leaving the USL field does to the pair of limit lines.
LimitsCheck checkSpecLimits(const std::string& lslLine, const std::string& uslLine, bool limitsGivenBefore);

// Maximum not above minimum.
std::optional<Refusal> maximumRefusal(float minimum, float maximum);

// Digits of the integer part of the larger of |minimum| and |maximum|,
// at least 1 and at most 7: together with the decimals at most 7 are shown.
int integerDigits(float minimum, float maximum);
// The decimal places of a line: its numeric value rounded to an integer.
int decimalPlaces(const std::string& decimalsLine);
// More decimals than 7 minus the integer digits.
std::optional<Refusal> decimalsRefusal(int decimals, float minimum, float maximum);

struct TypeRefusal {
    Refusal box;
    // A limit refusal sends the user back to the description form, where
    // the limits are edited; the others stay on the scale form.
    bool backToDescription = false;
};
// The checks of a square-root or logarithmic scale against the data, the
// scale minimum and the limits, in that order; the first that fails. After
// any of them the form sets the type to linear.
std::optional<TypeRefusal> scaleTypeRefusal(ScaleType type, float minimum, const SpecLimits& limits,
                                            const std::array<float, datasetCount>& minima);

// The smallest value of each dataset (+1E35 for an empty one).
std::array<float, datasetCount> datasetMinima(const Datafile& datafile);

// p of the axis label format: the larger of the rounded decimal exponents
// of floor(maximum) and floor(minimum), a floor of 0 counting as 1.
int labelExponent(float minimum, float maximum);
// "#", exponent times "#", then "0" and, with decimals, "." and that many "0".
std::string buildLabelFormat(int decimals, int exponent);
// maximum - minimum at single precision; a range beyond single precision is
// an overflow failure.
float scaleRangeOf(float minimum, float maximum);
// The eleven labels of the scale preview: the minimum, nine equal steps and
// the maximum, each formatted with the label format.
std::vector<std::string> previewLabels(float minimum, float maximum, const std::string& format);

struct PlotSettingsCheck {
    ScaleSettings settings;
    std::optional<Refusal> refusal;
    DescriptionLines description;  // the datafile's lines as the fields leave them
};
// The whole pass through both forms without a screen, as a user who leaves
// every field with Enter and accepts the scale: the lines take the form the
// fields give them (cut to width, upper case, limits trimmed or cleared),
// then the checks run in the forms' order. Gives the settings for the plot,
// or the first refusal, and the lines as far as the forms got.
PlotSettingsCheck checkPlotSettings(const Datafile& datafile);

}  // namespace zyl
