// The conversions of the standard library, where it has them.
#include "datafile/NumberConversion.h"

namespace zyl {

// Needs its own overload because the shortest digits depend on the type: 0.1f gives "1e-01" here,
// but "1.0000000149011612e-01" once widened to double.
std::to_chars_result writeShortest(char* first, char* last, float value)
{
    return std::to_chars(first, last, value, std::chars_format::scientific);
}

std::to_chars_result writeShortest(char* first, char* last, double value)
{
    return std::to_chars(first, last, value, std::chars_format::scientific);
}

std::to_chars_result writeScientific(char* first, char* last, float value, int precision)
{
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

// The precision leaves out the leading digit, so significantDigits passes 15 to get 16 digits.
std::to_chars_result writeScientific(char* first, char* last, double value, int precision)
{
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

std::to_chars_result writeFixed(char* first, char* last, double value, int decimals)
{
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}

// Rounds straight to single precision. An out-of-range number leaves value untouched, and
// numberInRange then turns to strtod.
std::from_chars_result readDecimal(const char* first, const char* last, float& value)
{
    return std::from_chars(first, last, value);
}

std::from_chars_result readDecimal(const char* first, const char* last, double& value)
{
    return std::from_chars(first, last, value);
}

}  // namespace zyl
