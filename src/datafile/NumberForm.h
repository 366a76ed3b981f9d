#pragma once
// The number form: how every writer puts a number into a datafile, an
// exported file or a printer stream. A blank (or "-" for a negative value),
// the digits, one blank after. No zero before the decimal point, no trailing
// zeros, no trailing point; exponent form "1.5E-07" when the plain form would
// need more digit positions than the precision has.
#include <optional>
#include <string>
#include <string_view>

namespace zyl {

// Single precision: at most 7 significant digits. The text reads back to the
// same value whenever the value has a decimal form of at most 7 digits (every
// value read from such a text does); other values read back as their
// 7-digit rounding.
std::string numberFormSingle(float value);
// Double precision: at most 16 significant digits.
std::string numberFormDouble(double value);
// Single precision rounded to 7 significant digits and always in plain
// decimal notation, without the blank after: 12345678 gives " 12345680",
// 0.25 gives " .25". The data editor shows stored numbers this way.
std::string plainNumberSingle(float value);
// The double nearest to the shortest decimal form that reads back to the
// single: 9.7f gives 9.7, not 9.699999809265137. For writers that print
// doubles in their own shortest form, and for arithmetic on the numbers as
// the user typed them.
double shortestDouble(float value);
// Integers are written in full.
std::string numberFormInteger(long long value);

// The number an item of text begins with: blanks before it are skipped, then
// an optional sign, digits with at most one point, and an optional exponent
// (E or D, sign, digits). Whatever follows is ignored.
struct LeadingNumber {
    bool found = false;     // false when the text begins with no number
    std::string_view text;  // the number as it stands in the text ("+1.5D-07")
};
LeadingNumber leadingNumber(std::string_view text);

// The leading number at single and at double precision; 0 when the text
// begins with none. A number beyond the range of the precision is the
// failure "OVERFLOW"; one too small for it reads as 0 or the nearest tiny value.
float singleFromText(std::string_view text);
double doubleFromText(std::string_view text);
// The leading number of an item at single precision as singleFromText reads
// it, or false (the value untouched) when the item begins with no number.
bool singleFromItem(std::string_view item, float& value);
// The leading number at double precision (0 when there is none), or nothing
// when it lies beyond the double range.
std::optional<double> doubleInRange(std::string_view text);
// The leading number at double precision (0 when there is none), or nothing
// when a dataset could not store it: beyond the single-precision range.
std::optional<double> storableNumber(std::string_view text);

}  // namespace zyl
