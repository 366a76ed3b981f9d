/*
 * Turns numbers into cell texts of at most nine characters and switches deletion marks. A number
 * is first written out in full; fittedCellText then keeps that text, cuts it or falls back on
 * shortExponentForm. importedNumberValue applies the same cut test as the text, so an imported
 * cell's number and text follow one decision.
 */
#include "editor/CellText.h"

#include <cmath>

#include "datafile/NumberConversion.h"
#include "datafile/NumberForm.h"

namespace zyl {

namespace {

constexpr std::size_t leastDigitsKept = 3;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The significant digits among the first width characters of a plain text.
std::size_t significantDigits(std::string_view text)
{
    // Zeros before the first other digit do not count, later ones do: ".00120" has three
    // significant digits.
    std::size_t count = 0;
    for (char c : text)
        if (isDigit(c) && (count > 0 || c != '0'))
            ++count;
    return count;
}

bool cutKeepsTheNumber(const std::string& text)
{
    // A cut could lose the exponent and with it the magnitude.
    if (text.find_first_of("Ee") != std::string::npos)
        return false;
    const std::size_t point = text.find('.');
    const std::size_t wholeEnd = point == std::string::npos ? text.size() : point;
    // " 12345678.5" has its point at index 9 and may be cut; " .00000012345" would keep one
    // significant digit, so it may not.
    return wholeEnd <= cellTextWidth &&
           significantDigits(std::string_view(text).substr(0, cellTextWidth)) >= leastDigitsKept;
}

std::string withoutBlankAfter(std::string text)
{
    if (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

std::string shortExponentForm(double value)
{
    const double magnitude = std::fabs(value);
    const std::string sign = value < 0 ? "-" : " ";
    std::string text;
    // Decimals are given up until the text fits: " 1.23E-123" has ten characters, so " 1.2E-123"
    // is used.
    for (int decimals = 2; decimals >= 0; --decimals) {
        char buffer[32];
        const auto r = writeScientific(buffer, buffer + sizeof buffer, magnitude, decimals);
        const std::string_view written(buffer, static_cast<std::size_t>(r.ptr - buffer));
        const std::size_t e = written.find('e');
        std::string mantissa(written.substr(0, e));
        if (mantissa.find('.') != std::string::npos) {
            while (mantissa.back() == '0')
                mantissa.pop_back();
            if (mantissa.back() == '.')
                mantissa.pop_back();
        }
        const std::string_view exponent = written.substr(e + 1);  // "+08", "-123"
        text = sign + mantissa + "E" + std::string(exponent);
        if (text.size() <= cellTextWidth)
            break;
    }
    return text;
}

std::string fittedCellText(const std::string& text, double value)
{
    if (text.size() <= cellTextWidth)
        return text;
    if (cutKeepsTheNumber(text))
        return text.substr(0, cellTextWidth);
    return shortExponentForm(value);
}

std::string storedNumberText(float value) { return fittedCellText(plainNumberSingle(value), value); }

std::string importedNumberText(double value)
{
    return fittedCellText(withoutBlankAfter(numberFormDouble(value)), value);
}

double importedNumberValue(double value)
{
    const std::string full = withoutBlankAfter(numberFormDouble(value));
    // The text will be an exponent form with three digits at most, too coarse to read the number
    // back from.
    if (full.size() > cellTextWidth && !cutKeepsTheNumber(full))
        return value;
    return doubleFromText(full.substr(0, cellTextWidth));
}

std::string frequencyText(float value) { return fittedCellText(withoutBlankAfter(numberFormSingle(value)), value); }

bool isMarked(std::string_view text) { return !text.empty() && text[0] == '*'; }

std::string toggledMark(const std::string& text)
{
    if (isMarked(text))
        return text.substr(1);
    // The test keeps the unsigned subtraction from wrapping on a longer text. " .25" gets five
    // blanks, ten characters with the mark.
    const std::size_t pad = text.size() < cellTextWidth ? cellTextWidth - text.size() : 0;
    return "*" + std::string(pad, ' ') + text;
}

}  // namespace zyl
