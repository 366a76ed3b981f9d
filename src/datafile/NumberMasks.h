#pragma once
// The digit-mask formatter of the plot texts and the two 8-character
// formatters of the statistics rows. Pure: number in, text out.
#include <string>
#include <string_view>

namespace zyl {

// Formats value under a digit mask: "#" is a digit or nothing, "0" a digit
// or a zero, at most one "." and any other character copied as it stands.
// The value is rounded to as many decimals as the mask has placeholders
// after the point; integer digits that do not fit are all written.
std::string formatWithMask(double value, std::string_view mask);

// An average, minimum or maximum of a statistics row: at least 8
// characters, right-aligned.
std::string formatValue(double v);

// A standard deviation of a statistics row: at least 8 characters,
// right-aligned.
std::string formatDeviation(double v);

// Puts blanks in front of text until it is width characters long; a longer
// text is returned as it is.
std::string padLeft(std::string text, std::size_t width);

}  // namespace zyl
