#pragma once
// Fixed-width fields as the summary, the about box, the printout and the
// editor print them.
#include <string>
#include <string_view>

namespace zyl {

// A numeric mask: "#" digit positions, at most one ".", literal blanks
// around them. The value is rounded to the decimals after the point (ties to
// even) and right-aligned in the positions before it; free positions are
// blanks; "0" stands before the point when a position is free and the value
// is below 1 in magnitude; a minus sign takes a position. A value that does
// not fit is written in full with "%" in front, so the field grows.
std::string formatField(std::string_view mask, double value);

// A text mask: a backslash, n blanks and a backslash make a field of n + 2
// characters; the text is cut or padded with blanks on the right.
std::string formatField(std::string_view mask, std::string_view text);

}  // namespace zyl
