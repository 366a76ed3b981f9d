/*
 * Trims, upper-cases and pads copies of a text; trim removes blanks alone, so tabs stay.
 */
#include "datafile/FieldText.h"

#include <algorithm>
#include <cctype>

namespace zyl {

std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string upperCase(std::string s)
{
    // The unsigned char parameter matters: toupper is undefined for a negative char other than
    // EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string fitToWidth(const std::string& text, int width)
{
    std::string field = text.substr(0, static_cast<std::size_t>(width));
    field.resize(static_cast<std::size_t>(width), ' ');
    return field;
}

}  // namespace zyl
