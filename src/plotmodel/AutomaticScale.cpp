#include "plotmodel/AutomaticScale.h"

#include <algorithm>
#include <cmath>

#include "datafile/FieldText.h"
#include "datafile/NumberConversion.h"
#include "datafile/NumberForm.h"
#include "plotmodel/PlotFields.h"
#include "plotmodel/ScaleChecks.h"
#include "stats/PlotHeader.h"

namespace zyl {

namespace {

constexpr int divisions = 10;

// The value of a limit line as the plot takes it: nothing for NONE, else
// its number (0 for a blank, which is a limit at 0 beside a given other).
std::optional<float> limitValue(const std::string& text)
{
    if (saysNoLimit(text))
        return std::nullopt;
    return singleFromText(upperCase(trim(text)));
}

// The numbers as typed are decimal; in binary 9.7 / 0.1 is a hair below 97,
// which must not move the scale a whole step down.
constexpr double slack = 1e-9;

double multipleAtOrBelow(double value, double step) { return std::floor(value / step + slack) * step; }

// The smallest round step s (1, 2 or 5 times 10^k) for which ten steps from
// the multiple of s at or below lo reach hi.
double roundStep(double lo, double hi)
{
    double power = std::pow(10.0, std::floor(std::log10((hi - lo) / divisions)));
    for (;;) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power;
            if (multipleAtOrBelow(lo, step) + divisions * step >= hi - slack * step)
                return step;
        }
        power *= 10;
    }
}

std::string fixed(double value, int decimals)
{
    char text[64];
    const char* end = writeFixed(text, text + sizeof text, value + 0.0, decimals).ptr;
    std::string s(text, static_cast<std::size_t>(end - text));
    if (s.find_first_not_of("-0.") == std::string::npos)
        s = decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    return s;
}

}  // namespace

bool scaleLeftBlank(const Datafile& datafile)
{
    return trim(datafile.text(line::scaleMin)).empty() && trim(datafile.text(line::scaleMax)).empty();
}

std::optional<AutomaticScale> automaticScale(const Datafile& datafile)
{
    double lo = INFINITY;
    double hi = -INFINITY;
    for (int k = 1; k <= datasetCount; ++k) {
        const Dataset& d = datafile.dataset(k);
        if (d.count == 0)
            continue;
        lo = std::min(lo, shortestDouble(d.minimum));
        hi = std::max(hi, shortestDouble(d.maximum));
    }
    if (!(lo <= hi))
        return std::nullopt;
    const auto lsl = limitValue(datafile.text(line::lsl));
    const auto usl = limitValue(datafile.text(line::usl));
    // Two limits of 0 are no limits at all.
    if (lsl.value_or(0) != 0 || usl.value_or(0) != 0)
        for (const auto& limit : {lsl, usl})
            if (limit) {
                lo = std::min(lo, shortestDouble(*limit));
                hi = std::max(hi, shortestDouble(*limit));
            }
    if (hi == lo) {
        // One value: a span of a tenth of it on either side, so that it
        // sits inside the axis.
        const double spread = lo == 0 ? 1 : std::fabs(lo) / 10;
        lo -= spread;
        hi += spread;
    }
    const double step = roundStep(lo, hi);
    const double minimum = multipleAtOrBelow(lo, step);
    const double maximum = minimum + divisions * step;
    const int needed = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    const int allowed = 7 - integerDigits(static_cast<float>(minimum), static_cast<float>(maximum));
    const int decimals = std::clamp(needed, 0, std::max(allowed, 0));

    AutomaticScale scale;
    scale.minimum = fixed(minimum, decimals);
    scale.maximum = fixed(maximum, decimals);
    scale.decimals = std::to_string(decimals);
    scale.step = step;
    const std::size_t width = static_cast<std::size_t>(scaleFields[0].width);
    if (scale.minimum.size() > width || scale.maximum.size() > width)
        return std::nullopt;
    // Written with fewer places than the step needs, the ends may no longer
    // hold the numbers, or be one number (1E-07 to 3E-07 as 0.000000 to
    // 0.000000).
    const double writtenMinimum = doubleFromText(scale.minimum), writtenMaximum = doubleFromText(scale.maximum);
    if (!(writtenMinimum < writtenMaximum) || writtenMinimum > lo + slack * step || writtenMaximum < hi - slack * step)
        return std::nullopt;
    return scale;
}

DescriptionLines withAutomaticScale(DescriptionLines lines, const AutomaticScale& scale)
{
    const auto text = [&](int i) -> std::string& { return lines[static_cast<std::size_t>(i)]; };
    text(line::scaleMin) = scale.minimum;
    text(line::scaleMax) = scale.maximum;
    if (trim(text(line::scaleDecimals)).empty())
        text(line::scaleDecimals) = scale.decimals;
    if (trim(text(line::scaleType)).empty())
        text(line::scaleType) = "LIN";
    return lines;
}

}  // namespace zyl
