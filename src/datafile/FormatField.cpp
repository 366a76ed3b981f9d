/*
 * Lays a number or a text into a fixed-width mask. For a number, the first run of "#" and point
 * sets the positions and decimals, and the mask's text on both sides is kept; for a text, just the
 * mask's length counts.
 */
#include "datafile/FormatField.h"

#include <cstdio>

namespace zyl {

std::string formatField(std::string_view mask, double value)
{
    const std::size_t start = mask.find_first_of("#.");
    if (start == std::string_view::npos)
        return std::string(mask);
    std::size_t end = start;
    bool point = false;
    // A second point ends the field and stays as literal text.
    while (end < mask.size() && (mask[end] == '#' || (mask[end] == '.' && !point))) {
        point = point || mask[end] == '.';
        ++end;
    }
    const std::string_view field = mask.substr(start, end - start);
    const std::size_t dot = field.find('.');
    const int before = static_cast<int>(dot == std::string_view::npos ? field.size() : dot);
    const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(field.size() - dot - 1);

    // printf rounds the exact binary value, ties to even.
    char buffer[400];
    // The zero test turns a negative zero into a plain one, so it shows no minus sign.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value == 0 ? 0.0 : value);
    const std::string number = buffer;
    const bool negative = number[0] == '-';
    const std::size_t digitsStart = negative ? 1 : 0;
    const std::size_t numberDot = number.find('.');
    std::string whole =
        number.substr(digitsStart, numberDot == std::string::npos ? std::string::npos : numberDot - digitsStart);
    // With no decimals printf writes no point, so a mask such as "##." has it added here.
    const std::string fraction = numberDot != std::string::npos  ? number.substr(numberDot)
                                 : dot != std::string_view::npos ? "."
                                                                 : "";
    const std::string sign = negative ? "-" : "";

    // The sign and the digits before the point must fit the positions before
    // the point; the zero of "0.5" is left out when there is no room for it.
    const auto fits = [&] { return static_cast<int>(sign.size() + whole.size()) <= before; };
    // With "#.##", -0.5 needs two positions for "-0", so the zero goes and "-.50" results; 12.5
    // still does not fit and becomes "%12.50".
    if (whole == "0" && !fits())
        whole.clear();
    const std::string text = fits() ? std::string(static_cast<std::size_t>(before) - sign.size() - whole.size(), ' ') +
                                          sign + whole + fraction
                                    : "%" + sign + whole + fraction;
    return std::string(mask.substr(0, start)) + text + std::string(mask.substr(end));
}

std::string formatField(std::string_view mask, std::string_view text)
{
    std::string field(text.substr(0, mask.size()));
    field.resize(mask.size(), ' ');
    return field;
}

}  // namespace zyl
