/*
 * Turns the text of a requirement into a figure, a comparison and a number, and judges an analysis
 * against a list of these. Names are checked while parsing, by the same lookup that judging uses
 * later. Judging returns at the first requirement missed but only notes a null figure and goes on,
 * so a fail further down the list outranks insufficient.
 */
#include "plotmodel/CapabilityVerdict.h"

#include <array>
#include <cstdio>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "plotmodel/CapabilityDocument.h"

namespace zyl {

namespace {

// Longest first, so that ">=" is not read as ">" and "=1.33".
constexpr std::array<std::string_view, 4> comparisons = {">=", "<=", ">", "<"};

bool meets(double figure, const CapabilityRequirement& r)
{
    if (r.comparison == ">=")
        return figure >= r.value;
    if (r.comparison == ">")
        return figure > r.value;
    if (r.comparison == "<=")
        return figure <= r.value;
    // What is left is taken as "<", so a comparison added to the list above needs a branch of its
    // own here. A NaN figure meets none of the four.
    return figure < r.value;
}

// The text as one number and nothing else.
std::optional<double> wholeNumber(const std::string& text)
{
    const LeadingNumber number = leadingNumber(text);
    // "1.33" passes; "1.33x" is refused because the number read is shorter than the text.
    if (!number.found || number.text.size() != text.size())
        return std::nullopt;
    return doubleInRange(text);
}

std::string shortText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

std::variant<CapabilityRequirement, std::string> parseRequirement(std::string_view text)
{
    const std::string why =
        "--require needs FIGURE>=VALUE (or >, <=, <) with a figure of the capability object, not \"" +
        std::string(text) + "\"";
    for (const std::string_view comparison : comparisons) {
        const std::size_t at = text.find(comparison);
        if (at == std::string_view::npos)
            continue;
        CapabilityRequirement r;
        r.figure = trim(std::string(text.substr(0, at)));
        r.comparison = comparison;
        r.text = std::string(text);
        const std::string number = trim(std::string(text.substr(at + comparison.size())));
        const std::optional<double> value = wholeNumber(number);
        bool known = false;
        // An empty analysis will do, since only `known` is looked at, not the figure.
        capabilityFigure(CapabilityAnalysis{}, r.figure, known);
        if (!value || !known)
            return why;
        r.value = *value;
        return r;
    }
    return why;
}

std::string_view verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::pass: return "pass";
    case Verdict::fail: return "fail";
    case Verdict::insufficient: return "insufficient";
    }
    return {};
}

Judgement judgeCapability(const CapabilityAnalysis& analysis, const std::vector<CapabilityRequirement>& requirements,
                          std::size_t minimumCount)
{
    // Comes before the requirements: with a minimum of 25, a dataset of 24 values is insufficient
    // whatever its figures are.
    if (analysis.n < minimumCount)
        return {Verdict::insufficient,
                "n " + std::to_string(analysis.n) + " is below --min-n " + std::to_string(minimumCount)};
    Judgement missing;
    for (const CapabilityRequirement& r : requirements) {
        bool known = false;
        const std::optional<double> figure = capabilityFigure(analysis, r.figure, known);
        if (!figure) {
            // The first null figure gives the reason; later ones do not replace it.
            if (missing.reason.empty())
                missing = {Verdict::insufficient, r.figure + " is null, so " + r.text + " cannot be judged"};
            continue;
        }
        if (!meets(*figure, r))
            return {Verdict::fail, r.figure + " " + shortText(*figure) + " does not meet " + r.text};
    }
    // Still the default, a pass without a reason, when no figure was null or nothing was required.
    return missing;
}

}  // namespace zyl
