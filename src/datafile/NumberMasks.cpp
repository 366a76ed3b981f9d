#include "datafile/NumberMasks.h"

#include <array>
#include <cmath>
#include <vector>

#include "datafile/NumberConversion.h"

namespace zyl {

namespace {

bool isPlaceholder(char c) { return c == '#' || c == '0'; }

// The value's magnitude rounded to `decimals` places, as decimal text. The
// C library rounds from the exact binary value, so a tie goes to the even
// digit.
std::string roundedText(double magnitude, int decimals)
{
    // Room for the 309 integer digits of the largest double and the decimals.
    std::array<char, 400> buffer{};
    const auto end = writeFixed(buffer.data(), buffer.data() + buffer.size(), magnitude, decimals).ptr;
    return std::string(buffer.data(), end);
}

// The integer digits set right-aligned under the placeholders of intMask,
// with the minus sign in front of the first digit or zero.
std::string integerPart(std::string_view intMask, std::string_view digits, bool negative)
{
    std::string reversed;
    std::size_t numberEnd = 0;  // characters of reversed that belong to the number
    std::size_t next = digits.size();
    for (std::size_t i = intMask.size(); i-- > 0;) {
        const char c = intMask[i];
        if (!isPlaceholder(c)) {
            reversed += c;
            continue;
        }
        if (next > 0) {
            reversed += digits[--next];
        } else if (c == '0') {
            reversed += '0';
        } else {
            continue;
        }
        numberEnd = reversed.size();
    }
    // Digits that do not fit under the placeholders are all written.
    while (next > 0) {
        reversed.insert(numberEnd, 1, digits[--next]);
        ++numberEnd;
    }
    if (negative)
        reversed.insert(numberEnd, 1, '-');
    return std::string(reversed.rbegin(), reversed.rend());
}

// The decimals handed out from the left to the runs of equal placeholders.
std::string fractionPart(std::string_view fracMask, std::string_view digits)
{
    std::string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < fracMask.size()) {
        const char c = fracMask[i];
        if (!isPlaceholder(c)) {
            out += c;
            ++i;
            continue;
        }
        std::size_t run = 0;
        while (i < fracMask.size() && fracMask[i] == c) {
            ++run;
            ++i;
        }
        for (std::size_t k = 0; k < run; ++k) {
            if (next < digits.size()) {
                out += digits[next++];
            } else if (c == '0') {
                out += '0';
            }
        }
    }
    return out;
}

}  // namespace

std::string formatWithMask(double value, std::string_view mask)
{
    const std::size_t point = mask.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::string_view intMask = mask.substr(0, hasPoint ? point : mask.size());
    const std::string_view fracMask = hasPoint ? mask.substr(point + 1) : std::string_view{};

    int decimals = 0;
    for (char c : fracMask)
        decimals += isPlaceholder(c) ? 1 : 0;

    const std::string rounded = roundedText(std::fabs(value), decimals);
    const std::size_t dot = rounded.find('.');
    std::string intDigits = rounded.substr(0, dot);
    std::string fracDigits = dot == std::string::npos ? std::string{} : rounded.substr(dot + 1);
    // A value below 1 has no integer digit of its own.
    if (intDigits == "0")
        intDigits.clear();
    while (!fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();

    // A value that rounds to zero is written without a sign: no "-0.00".
    const bool negative = value < 0 && rounded.find_first_of("123456789") != std::string::npos;

    std::string out = integerPart(intMask, intDigits, negative);
    if (hasPoint) {
        out += '.';
        out += fractionPart(fracMask, fracDigits);
    }
    return out;
}

std::string padLeft(std::string text, std::size_t width)
{
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

std::string formatValue(double v)
{
    // Each test overrides the earlier ones when it holds.
    const char* mask = "";
    if (v < 0)
        mask = "#0.####0";
    if (v <= -1)
        mask = "##0.###0";
    if (v <= -99)
        mask = "###0.##0";
    if (v <= -999)
        mask = "####0.#0";
    if (v < -9999)
        mask = "#######0";
    if (v < -9999999)
        v = -9999999;
    if (v >= 0)
        mask = "0.#####0";
    if (v >= static_cast<double>(0.01f))
        mask = "#0.####0";
    if (v >= 1)
        mask = "##0.###0";
    if (v > 99)
        mask = "###0.##0";
    if (v > 9999)
        mask = "#####0.0";
    if (v > 999999)
        mask = "#######0";
    if (v > 99999999)
        v = 99999999;
    return padLeft(formatWithMask(v, mask), 8);
}

std::string formatDeviation(double v)
{
    const char* mask = ".######0";
    if (v >= static_cast<double>(0.01f))
        mask = "#0.####0";
    if (v >= 1)
        mask = "###0.##0";
    if (v > 999)
        mask = "####0.#0";
    if (v > 9999)
        mask = "#####0.0";
    if (v > 99999)
        mask = "#######0";
    if (v > 99999999)
        v = 99999999;
    return padLeft(formatWithMask(v, mask), 8);
}

}  // namespace zyl
