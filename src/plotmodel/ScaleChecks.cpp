/*
 * Turns the typed lines for limits, scale ends, decimals and scale type into numbers and refuses
 * combinations that cannot be plotted. Each check works from its arguments alone and hands back a
 * refusal box or nothing, so it can also be called singly. checkPlotSettings strings them
 * together: it rewrites the lines in its own copy of the description, reads the numbers from the
 * rewritten lines and ends at the first refusal. A result beyond single precision is no refusal
 * but a thrown Failure. The label format comes last, from the accepted decimals and scale ends.
 */
#include "plotmodel/ScaleChecks.h"

#include <algorithm>
#include <cmath>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "datafile/NumberMasks.h"
#include "platform/Failure.h"
#include "plotmodel/PlotFields.h"

namespace zyl {

namespace {

// The four lines after the first of the limit-and-scale refusals.
std::vector<std::string> limitForScaleBox(const std::string& first)
{
    return {first, "be >0 for LOG scale,", "and >=0 for SQRT scale!", "(Enter 'NONE' for one-",
            " sided specification.)"};
}

// Zero is refused for a logarithm but allowed for a square root; a linear or unknown type refuses
// nothing.
bool limitOutsideScale(ScaleType type, float value)
{
    return (type == ScaleType::logarithm && value <= 0) || (type == ScaleType::squareRoot && value < 0);
}

// Single-precision results that left the range of single precision.
float checkedSingle(float value)
{
    // Infinity and NaN both fail this test: a range from -3E38 to 3E38 would be 6E38, beyond the
    // 3.4E38 a single can hold, and ends here.
    if (!std::isfinite(value))
        throw Failure(FailureCode::Overflow, "OVERFLOW");
    return value;
}

// The logarithm is rounded, not cut: 30 gives 1.48 and so 1, while 40 gives 1.60 and so 2. The
// floor works downwards for negatives, so -0.5 becomes -1 and gives 0.
int exponentOf(float value)
{
    const float whole = std::floor(value);
    // The logarithm of 0 is minus infinity, which has no int value, so a floor of 0, as of 0.5, is
    // answered before it is taken.
    if (whole == 0)
        return 1;
    return static_cast<int>(std::nearbyint(std::log10(std::fabs(static_cast<double>(whole)))));
}

// Rewrites the line in place, so whatever reads it afterwards sees the cut, upper-case text.
void passField(DescriptionLines& lines, const FormField& field)
{
    std::string& text = lines[static_cast<std::size_t>(field.line)];
    text = upperCase(fitToWidth(text, field.width));
}

}  // namespace

// "NONE" and "0" both read as the number 0, so the decisions look at the text as well as at the
// values. "5" and "3" are refused, "NONE" and "3" pass as a one-sided specification, and "0" and
// "0" are cleared.
LimitsCheck checkSpecLimits(const std::string& lslLine, const std::string& uslLine, bool limitsGivenBefore)
{
    LimitsCheck check;
    SpecLimits& limits = check.limits;
    limits.lslLine = upperCase(trim(lslLine));
    limits.uslLine = upperCase(trim(uslLine));
    limits.lsl = singleFromText(limits.lslLine);
    limits.usl = singleFromText(limits.uslLine);
    limits.limitsGiven = limitsGivenBefore;

    const bool eitherNone = saysNoLimit(limits.lslLine) || saysNoLimit(limits.uslLine);
    const bool bothZero = limits.lsl == 0 && limits.usl == 0;
    // Equal limits are refused too, as 5 is not above 5. Two zeros get past because that is also
    // how two blank lines read.
    if (!eitherNone && !(limits.usl > limits.lsl) && !bothZero) {
        check.refusal = Refusal{
            6, {"Lower spec limit must ", "be less than upper spec", "limit!  (Enter 'NONE'", "for one-sided spec.)"}};
        return check;
    }
    // One value other than 0 is enough: "NONE" with 3 counts as given, "NONE" with 0 does not.
    limits.limitsGiven = !bothZero;
    if (bothZero && !eitherNone) {
        // Two lines that were blank already come here as well, so cleared is set for them too. A
        // pair with "NONE" in it keeps its words.
        limits.lslLine = std::string(7, ' ');
        limits.uslLine = std::string(7, ' ');
        check.cleared = true;
    }
    return check;
}

std::optional<Refusal> maximumRefusal(float minimum, float maximum)
{
    // Equal ends are refused as well; they would make all eleven preview labels the same.
    if (maximum <= minimum)
        return Refusal{5, {"Max must be greater ", "than min!"}};
    return std::nullopt;
}

// The sign takes no digit: for -1250.5 and 300 the larger size is 1250.5, its whole part 1250
// passes 10, 100 and 1000, and the result is 4.
int integerDigits(float minimum, float maximum)
{
    float larger = std::fabs(maximum);
    if (std::fabs(minimum) > larger)
        larger = std::fabs(minimum);
    const double whole = std::trunc(static_cast<double>(larger));
    int digits = 1;
    // The comparison must include equality, since 10 itself already has two digits. The second
    // condition stops the count at 7, so 12345678 also gives 7.
    for (double next = 10; whole >= next && digits < 7; next *= 10)
        ++digits;
    return digits;
}

int decimalPlaces(const std::string& decimalsLine)
{
    // The line is one character wide on the form; the clamp only keeps a
    // longer text from overflowing the conversion.
    const float value = std::clamp(singleFromText(decimalsLine), -99.0f, 99.0f);
    // Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2. A negative
    // result passes decimalsRefusal and counts as no decimals in buildLabelFormat.
    return static_cast<int>(std::nearbyint(value));
}

std::optional<Refusal> decimalsRefusal(int decimals, float minimum, float maximum)
{
    // Lies between 0 and 6, as integerDigits gives 1 to 7. A scale from 0 to 150 has three integer
    // digits, so 4 decimals pass and 5 are refused.
    const int allowed = 7 - integerDigits(minimum, maximum);
    if (decimals > allowed)
        return Refusal{
            5,
            {"You may select up to ", " " + std::to_string(allowed) + " digits to the right", "of the decimal point!"}};
    return std::nullopt;
}

// A linear or unknown type passes every test here, so a caller has to turn away an unknown type
// itself.
std::optional<TypeRefusal> scaleTypeRefusal(ScaleType type, float minimum, const SpecLimits& limits,
                                            const std::array<float, datasetCount>& minima)
{
    const bool log = type == ScaleType::logarithm;
    const bool sqr = type == ScaleType::squareRoot;
    // The smallest value speaks for its whole dataset. An empty dataset, with its minimum of
    // +1E35, never trips a test.
    const auto anyMinimum = [&](auto test) { return std::any_of(minima.begin(), minima.end(), test); };

    if ((sqr || log) && anyMinimum([](float m) { return m < 0; }))
        return TypeRefusal{{6, {"Cannot select 'SQR' or", "'LOG' scales with", "negative data values."}}};
    // Negative minima were caught above, so what is left for this test is a minimum of exactly 0,
    // which a square root accepts.
    if (log && anyMinimum([](float m) { return m <= 0; }))
        return TypeRefusal{{6, {"Cannot select 'LOG'", "scale when data values", "are <= zero."}}};
    if (log && minimum <= 0)
        return TypeRefusal{{6, {"Min must be greater than", "zero when 'LOG' scale", "is selected!"}}};
    if (sqr && minimum < 0)
        return TypeRefusal{{6, {"Min must be greater than", "or equal to zero when", "'SQR' scale is selected!"}}};
    // "NONE" reads as 0, which a logarithm would refuse, so the text is asked first. A blank lower
    // limit beside an upper limit of 10 is refused on a LOG scale: it is not "NONE", its value is
    // 0 and limits count as given.
    if (!saysNoLimit(limits.lslLine) && limits.limitsGiven && limitOutsideScale(type, limits.lsl))
        return TypeRefusal{{7, limitForScaleBox("Lower spec limit must ")}, true};
    if (!saysNoLimit(limits.uslLine) && limits.limitsGiven && limitOutsideScale(type, limits.usl))
        return TypeRefusal{{7, limitForScaleBox("Upper spec limit must ")}, true};
    return std::nullopt;
}

std::array<float, datasetCount> datasetMinima(const Datafile& datafile)
{
    std::array<float, datasetCount> minima{};
    // Datasets are numbered from 1 and the array from 0, so dataset k lands at k - 1.
    for (int k = 1; k <= datasetCount; ++k)
        minima[static_cast<std::size_t>(k - 1)] = datafile.dataset(k).minimum;
    return minima;
}

// The minimum can need the wider label: from -1500 to 20 the maximum gives 1 but the minimum 3, so
// the result is 3.
int labelExponent(float minimum, float maximum) { return std::max(exponentOf(maximum), exponentOf(minimum)); }

std::string buildLabelFormat(int decimals, int exponent)
{
    // With 2 decimals and exponent 3 the format is "####0.00". A negative exponent counts as 0,
    // because converted to an unsigned length it would become huge.
    std::string format = "#" + std::string(static_cast<std::size_t>(std::max(exponent, 0)), '#') + "0";
    if (decimals > 0)
        format += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return format;
}

float scaleRangeOf(float minimum, float maximum) { return checkedSingle(maximum - minimum); }

std::vector<std::string> previewLabels(float minimum, float maximum, const std::string& format)
{
    // Worked out first, so that a range that overflows ends the call before any label is made.
    const float range = scaleRangeOf(minimum, maximum);
    std::vector<std::string> labels;
    labels.push_back(formatWithMask(minimum, format));
    // Each step at single precision, as the plot computes its grid.
    for (int k = 1; k <= 9; ++k)
        labels.push_back(formatWithMask(checkedSingle(minimum + static_cast<float>(k) * range / 10.0f), format));
    // The given maximum itself, not a tenth step, so rounding in the steps cannot shift the last
    // label.
    labels.push_back(formatWithMask(maximum, format));
    return labels;
}

PlotSettingsCheck checkPlotSettings(const Datafile& datafile)
{
    PlotSettingsCheck result;
    // The lines are a copy, so the datafile stays as it was; what is written through text() below
    // lands in the result.
    DescriptionLines& lines = result.description = datafile.description;
    const auto text = [&](int i) -> std::string& { return lines[static_cast<std::size_t>(i)]; };
    ScaleSettings& settings = result.settings;
    for (const FormField& field : descriptionFields)
        passField(lines, field);
    // No earlier pass exists here, so the previous state is false. It would only show after a
    // refusal, and that ends the run.
    const LimitsCheck limitsCheck = checkSpecLimits(text(line::lsl), text(line::usl), false);
    const SpecLimits& limits = limitsCheck.limits;
    // Written back before the refusal is looked at, so a refused result still carries the trimmed
    // limits.
    text(line::lsl) = limits.lslLine;
    text(line::usl) = limits.uslLine;
    settings.lslValue = limits.lsl;
    settings.uslValue = limits.usl;
    if (limitsCheck.refusal) {
        result.refusal = limitsCheck.refusal;
        return result;
    }

    // Only reached with accepted limits; after a limit refusal the scale fields have not been
    // passed yet.
    for (const FormField& field : scaleFields)
        passField(lines, field);
    settings.scaleMinimum = singleFromText(text(line::scaleMin));
    settings.scaleMaximum = singleFromText(text(line::scaleMax));
    // Assigns and tests in one step: an empty answer leaves the result without a refusal and the
    // run goes on.
    if ((result.refusal = maximumRefusal(settings.scaleMinimum, settings.scaleMaximum)))
        return result;
    const int decimals = decimalPlaces(text(line::scaleDecimals));
    if ((result.refusal = decimalsRefusal(decimals, settings.scaleMinimum, settings.scaleMaximum)))
        return result;
    const ScaleType type = scaleTypeOf(text(line::scaleType));
    // Has to come before scaleTypeRefusal, which would let an unknown type through.
    if (type == ScaleType::unknown) {
        // The form only beeps here; without a screen the user needs words.
        result.refusal = Refusal{5, {"Scale type must be", "'LIN', 'SQR' or 'LOG'."}};
        return result;
    }
    if (const auto refused = scaleTypeRefusal(type, settings.scaleMinimum, limits, datasetMinima(datafile))) {
        // Only the box is kept; the hint to go back to the description form has no use without
        // forms.
        result.refusal = refused->box;
        return result;
    }
    // These three are set only when all checks have passed, whereas the limits and scale ends are
    // already filled in on some refusals. The range can still throw the overflow failure.
    settings.decimals = decimals;
    settings.labelFormat = buildLabelFormat(decimals, labelExponent(settings.scaleMinimum, settings.scaleMaximum));
    settings.scaleRange = scaleRangeOf(settings.scaleMinimum, settings.scaleMaximum);
    return result;
}

}  // namespace zyl
