/*
 * Writes the header options of a command line into a copy of the description lines. One table ties
 * each option to its line and its kind of value. A first pass over the table checks what was given
 * and a second one writes it, so a refusal returns the lines unchanged. The field widths come from
 * the tables of the forms, which holds both ways of entry to the same lengths.
 */
#include "plotmodel/HeaderOptions.h"

#include <algorithm>
#include <utility>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "plotmodel/PlotFields.h"
#include "stats/PlotHeader.h"
#include "stats/ScaleTransform.h"

namespace zyl {

namespace {

enum class Kind { text, limit, number, digit, scaleType };

struct Option {
    std::string_view name;
    // Points at an optional of the caller or at a local of applyHeaderOptions, so an Option must
    // not outlive either.
    const std::optional<std::string>* value;
    int line;
    Kind kind;
};

// A line that is in neither form table gives 0, and with it any non-empty value would be refused
// as too long. A new option therefore needs a line that one of the forms edits.
int widthOf(int lineNumber)
{
    for (const FormField& field : descriptionFields)
        if (field.line == lineNumber)
            return field.width;
    for (const FormField& field : scaleFields)
        if (field.line == lineNumber)
            return field.width;
    return 0;
}

bool typable(const std::string& text)
{
    // Where char is signed, bytes above 127 are negative and fail the lower bound; where it is
    // unsigned they fail the upper one.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 32 && c <= 126 && c != '~'; });
}

// A text the number form reads whole, within single precision, where the
// form would read whatever the text begins with.
bool isNumber(const std::string& text)
{
    const std::string t = trim(text);
    const LeadingNumber number = leadingNumber(t);
    // Comparing the lengths is what rejects trailing text: a leading "12" covers only 2 of the 5
    // characters of "12abc".
    return number.found && number.text.size() == t.size() && storableNumber(t);
}

// A blank limit or scale line is what a new datafile holds.
bool blank(const std::string& text) { return trim(text).empty(); }

// Gives nothing when the field can hold the value. The character and width tests come first and
// apply to every kind. The width counts the value as given, surrounding blanks included, although
// the number, digit and scale type tests look at the trimmed text.
std::optional<std::string> refusalOf(std::string_view name, const std::string& value, int width, Kind kind)
{
    const std::string option(name);
    if (!typable(value))
        return option + " takes the characters a form field takes: no tilde, no control or non-ASCII character";
    if (static_cast<int>(value.size()) > width)
        return option + " takes at most " + std::to_string(width) + " characters, not \"" + value + "\"";
    const std::string upper = upperCase(trim(value));
    switch (kind) {
    case Kind::text: return std::nullopt;
    case Kind::limit:
        if (saysNoLimit(value) || blank(value) || isNumber(value))
            return std::nullopt;
        return option + " must be a number or NONE, not \"" + value + "\"";
    case Kind::number:
        if (blank(value) || isNumber(value))
            return std::nullopt;
        return option + " must be a number, not \"" + value + "\"";
    case Kind::digit:
        // Without the blank test an empty text would be refused, because upper[0] is then the
        // terminating null. Only the first character is tested; the field width of 1 has already
        // kept longer texts out.
        if (blank(value) || std::isdigit(static_cast<unsigned char>(upper[0])))
            return std::nullopt;
        return option + " must be 0 to 9, not \"" + value + "\"";
    case Kind::scaleType:
        if (scaleTypeOf(upper) != ScaleType::unknown)
            return std::nullopt;
        return option + " must be lin, sqr or log, not \"" + value + "\"";
    }
    return std::nullopt;
}

}  // namespace

HeaderLines applyHeaderOptions(const HeaderOptions& options, const DescriptionLines& lines)
{
    HeaderLines result{lines, std::nullopt};
    if (options.description.size() > 2) {
        result.refusal = std::string(headerOption::description) + " takes up to two lines";
        return result;
    }
    std::optional<std::string> first, second;
    if (!options.description.empty())
        first = options.description[0];
    if (options.description.size() > 1)
        second = options.description[1];
    const Option all[] = {
        {headerOption::title, &options.title, line::title, Kind::text},
        {headerOption::description, &first, line::description1, Kind::text},
        {headerOption::description, &second, line::description2, Kind::text},
        {headerOption::heading, &options.heading, line::scaleHeading, Kind::text},
        {headerOption::user, &options.user, line::userId, Kind::text},
        {headerOption::lsl, &options.lsl, line::lsl, Kind::limit},
        {headerOption::usl, &options.usl, line::usl, Kind::limit},
        {headerOption::minimum, &options.minimum, line::scaleMin, Kind::number},
        {headerOption::maximum, &options.maximum, line::scaleMax, Kind::number},
        {headerOption::decimals, &options.decimals, line::scaleDecimals, Kind::digit},
        {headerOption::scale, &options.scale, line::scaleType, Kind::scaleType},
    };
    // The order of the table decides which refusal is reported when several values are wrong. The
    // assignment in the condition stores the message and is true only if there is one.
    for (const Option& option : all)
        if (*option.value)
            if ((result.refusal = refusalOf(option.name, **option.value, widthOf(option.line), option.kind)))
                return result;
    const auto text = [&](int i) -> std::string& { return result.lines[static_cast<std::size_t>(i)]; };
    // Runs only once all the given values have passed, so no half-written header is returned. The
    // text goes in with its blanks, in upper case.
    for (const Option& option : all)
        if (*option.value)
            text(option.line) = upperCase(**option.value);
    // A first description line alone replaces both: the second is not left
    // over from the datafile's header.
    if (first && !second)
        text(line::description2).clear();
    return result;
}

}  // namespace zyl
