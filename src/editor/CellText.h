#pragma once
// The texts of the editor's cells: how a stored or imported number is
// shown, the deletion mark, and the number a typed text stands for.
#include <string>
#include <string_view>

namespace zyl {

// The most characters a number text of a cell holds (the cell shows 10,
// a marked text being one longer).
inline constexpr std::size_t cellTextWidth = 9;

// A stored number as a cell shows it: a blank or "-", then the number to 7
// significant digits in plain decimal notation (0.25 gives " .25", -3 gives
// "-3", 12345678 gives " 12345680").
std::string storedNumberText(float value);
// An imported item's number as a cell shows it: written with up to 16
// significant digits and cut to 9 characters, so 3.14159265358979 gives
// " 3.141592".
std::string importedNumberText(double value);
// The number an imported item leaves in its cell: the number its text
// shows, as the cut to 9 characters leaves it (3.141592 for
// 3.14159265358979), except where the text is only a short exponent form
// of the number, which keeps the number itself.
double importedNumberValue(double value);
// A frequency as its cell shows it: the number form without its blank after.
std::string frequencyText(float value);

// A number text of more than 9 characters, fitted into 9: cut after the
// ninth character while that keeps every digit before the point and at
// least three significant digits, else written as a short exponent form
// (" 1.23E+08") that keeps the magnitude. A cell keeps its number apart
// from its text, so the shortened text never changes a stored number.
std::string fittedCellText(const std::string& text, double value);
// The short exponent form of fittedCellText: a blank or "-", then at most
// three significant digits, "E" and the exponent, in at most 9 characters.
std::string shortExponentForm(double value);

// "*" and the text right-aligned in 9 characters; a marked text loses its
// "*" and keeps the rest, blanks included.
bool isMarked(std::string_view text);
std::string toggledMark(const std::string& text);

}  // namespace zyl
