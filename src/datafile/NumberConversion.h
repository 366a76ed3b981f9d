#pragma once
// Binary floating-point numbers to decimal text and back: the one place that
// converts them, so that a standard library without the floating-point
// to_chars and from_chars needs another NumberConversion.cpp and nothing else.
// Each call has the contract of the std::to_chars or std::from_chars call it
// names: the same text, the same end pointer and error.
#include <charconv>

namespace zyl {

// The shortest digits that read back to the value, in exponent form:
// "1.5e-07" (std::chars_format::scientific without a precision).
std::to_chars_result writeShortest(char* first, char* last, float value);
std::to_chars_result writeShortest(char* first, char* last, double value);
// The value rounded to `precision` digits after the first: "1.50e-07".
std::to_chars_result writeScientific(char* first, char* last, float value, int precision);
std::to_chars_result writeScientific(char* first, char* last, double value, int precision);
// The value rounded to `decimals` places in plain notation: "1234.50".
std::to_chars_result writeFixed(char* first, char* last, double value, int decimals);
// The decimal number at first, correctly rounded (std::chars_format::general):
// an optional "-", digits with at most one point, an optional exponent.
std::from_chars_result readDecimal(const char* first, const char* last, float& value);
std::from_chars_result readDecimal(const char* first, const char* last, double& value);

}  // namespace zyl
