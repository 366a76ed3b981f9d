#include "datafile/NumberForm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>

#include "datafile/NumberConversion.h"
#include "platform/Failure.h"

namespace zyl {

namespace {

// A finite non-zero value as significant digits and a decimal exponent:
// value = d1.d2d3... x 10^exponent, without trailing zeros. Up to 29 digits:
// the cut below writes 12 more than the 16 of double precision after the
// first.
struct Decimal {
    char digits[32];
    int count = 0;
    int exponent = 0;
};

// The digits and exponent of a text in exponent form ("1.2500e+07").
Decimal splitScientific(const char* first, const char* last)
{
    Decimal d;
    const char* p = first;
    for (; p < last && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits[d.count++] = *p;
    const char* exponent = p + 1;
    if (exponent < last && *exponent == '+')
        ++exponent;
    std::from_chars(exponent, last, d.exponent);
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// The shortest digits that read back to the value when there are at most
// maxDigits of them, else the value rounded to maxDigits; a rounding that
// would read back beyond the largest finite value is cut instead.
template <typename T>
Decimal significantDigits(T magnitude, int maxDigits)
{
    char buffer[64];
    const char* end = writeShortest(buffer, buffer + sizeof buffer, magnitude).ptr;
    Decimal d = splitScientific(buffer, end);
    if (d.count <= maxDigits)
        return d;

    end = writeScientific(buffer, buffer + sizeof buffer, magnitude, maxDigits - 1).ptr;
    T back{};
    const auto parsed = readDecimal(buffer, end, back);
    if (parsed.ec == std::errc() && std::isfinite(back))
        return splitScientific(buffer, end);

    end = writeScientific(buffer, buffer + sizeof buffer, magnitude, maxDigits + 12).ptr;
    Decimal cut = splitScientific(buffer, end);
    cut.count = std::min(cut.count, maxDigits);
    while (cut.count > 1 && cut.digits[cut.count - 1] == '0')
        --cut.count;
    return cut;
}

// Room for the sign, a plain form of every position of a float (46 before
// the point, 45 after) and the blank after.
constexpr std::size_t formRoom = 128;

// Appends the digits to out in plain notation when they need at most
// maxDigits digit positions, else in the exponent form; returns the end.
char* layout(const Decimal& d, int maxDigits, char* out)
{
    // The bound is the array's: said here so that the optimiser sees every
    // copy below stays within the digits.
    const int k = std::min(d.count, static_cast<int>(sizeof d.digits));
    const int x = d.exponent;
    const int positions = x >= 0 ? std::max(k, x + 1) : k - x - 1;
    const auto put = [&out](const char* from, int count) {
        std::memcpy(out, from, static_cast<std::size_t>(count));
        out += count;
    };
    if (positions <= maxDigits) {
        if (x >= 0) {
            const int whole = x + 1;
            put(d.digits, std::min(whole, k));
            for (int i = k; i < whole; ++i)
                *out++ = '0';
            if (k > whole) {
                *out++ = '.';
                put(d.digits + whole, k - whole);
            }
        } else {
            *out++ = '.';
            for (int i = 0; i < -x - 1; ++i)
                *out++ = '0';
            put(d.digits, k);
        }
        return out;
    }
    *out++ = d.digits[0];
    if (k > 1) {
        *out++ = '.';
        put(d.digits + 1, k - 1);
    }
    const int ax = x < 0 ? -x : x;
    *out++ = 'E';
    *out++ = x < 0 ? '-' : '+';
    if (ax < 10)
        *out++ = '0';
    return std::to_chars(out, out + 8, ax).ptr;
}

// The sign (a blank for a positive value) and the digits of a finite
// non-zero value, without the blank after.
template <typename T>
char* signedForm(T value, int maxDigits, int maxPositions, char* out)
{
    *out++ = value < 0 ? '-' : ' ';
    return layout(significantDigits(value < 0 ? -value : value, maxDigits), maxPositions, out);
}

template <typename T>
std::string numberForm(T value, int maxDigits)
{
    if (!std::isfinite(value))
        throw Failure(FailureCode::Overflow);
    if (value == 0)
        return " 0 ";
    char text[formRoom];
    char* end = signedForm(value, maxDigits, maxDigits, text);
    *end++ = ' ';
    return std::string(text, end);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the plain decimals that make up nearly every file ("-50.123456")
// without the general reader, to the very value it gives. A mantissa M of
// at most 9 digits and d <= 8 decimals: 10^d and M are exact doubles, so
// M / 10^d is off the exact quotient by at most 2^-53 of it, once rounded.
// The exact quotient is either a float, a point halfway between two floats
// (then the division is exact and the rounding to single breaks the tie as
// the general reader does), or at least 1 / M, and at least 2^-25 / 5^d, of
// itself away from every halfway point (M / (2^d 5^d) against an odd
// multiple of a power of two): both far more than 2^-53, so no halfway
// point lies between the quotient and its double, which rounds to the
// correctly rounded float. Anything else (more digits or decimals, an
// exponent, no digits) is left to the general reader.
bool readPlainSingle(std::string_view text, float& value)
{
    static constexpr double tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    constexpr long mostDigits = 9;
    constexpr long mostDecimals = 8;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    // Longer runs of digits wrap the mantissa round, and are refused below.
    std::uint64_t mantissa = 0;
    const char* const whole = p;
    for (; p != end && isDigit(*p); ++p)
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    long digits = p - whole, decimals = 0;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        for (; p != end && isDigit(*p); ++p)
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        decimals = p - fraction;
        digits += decimals;
    }
    if (digits == 0 || digits > mostDigits || decimals > mostDecimals)
        return false;
    if (p != end && (*p == 'E' || *p == 'e' || *p == 'D' || *p == 'd'))
        return false;
    const float magnitude = static_cast<float>(static_cast<double>(mantissa) / tens[decimals]);
    value = negative ? -magnitude : magnitude;
    return true;
}

// The number n at the precision of T, or nothing when it is beyond its range.
template <typename T>
std::optional<T> numberInRange(const LeadingNumber& n)
{
    if (!n.found)
        return T{0};
    // The reader takes the number where it stands, except for the two forms
    // it does not know: a "+" sign and the exponent letter D.
    std::string_view literal = n.text;
    std::string rewritten;
    const bool exponentD = std::any_of(literal.begin(), literal.end(), [](char c) { return c == 'D' || c == 'd'; });
    if (literal.front() == '+' || exponentD) {
        for (char c : literal)
            if (c != '+' || !rewritten.empty())
                rewritten += (c == 'D' || c == 'd') ? 'e' : c;
        literal = rewritten;
    }
    T value{};
    const auto r = readDecimal(literal.data(), literal.data() + literal.size(), value);
    if (r.ec == std::errc())
        return value;
    // Out of range: strtod tells an overflow (infinite) from an underflow.
    const double wide = std::strtod(std::string(literal).c_str(), nullptr);
    if (std::isinf(wide) || std::fabs(wide) > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(wide);
}

// The leading number of the text, or nothing when it is beyond the range of T.
template <typename T>
std::optional<T> numberInRange(std::string_view text)
{
    if constexpr (std::is_same_v<T, float>) {
        float plain = 0;
        if (readPlainSingle(text, plain))
            return plain;
    }
    return numberInRange<T>(leadingNumber(text));
}

template <typename T>
T inRangeOrOverflow(const std::optional<T>& value)
{
    if (!value)
        throw Failure(FailureCode::Overflow);
    return *value;
}

}  // namespace

std::string numberFormSingle(float value) { return numberForm(value, 7); }

std::string numberFormDouble(double value) { return numberForm(value, 16); }

std::string plainNumberSingle(float value)
{
    if (!std::isfinite(value))
        throw Failure(FailureCode::Overflow);
    if (value == 0)
        return " 0";
    // A float needs at most 46 positions before and 45 after the point.
    constexpr int everyPosition = 100;
    char text[formRoom];
    return std::string(text, signedForm(value, 7, everyPosition, text));
}

std::string numberFormInteger(long long value)
{
    const std::string digits =
        std::to_string(value < 0 ? -static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value));
    return (value < 0 ? "-" : " ") + digits + " ";
}

LeadingNumber leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const auto skipDigits = [&] {
        const std::size_t from = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        return i > from;
    };
    bool digits = skipDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits = skipDigits() || digits;
    }
    if (!digits)
        return {};
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        const std::size_t mantissaEnd = i;
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (!skipDigits())
            i = mantissaEnd;  // a letter without exponent digits is not part of the number
    }
    return {true, text.substr(start, i - start)};
}

float singleFromText(std::string_view text) { return inRangeOrOverflow(numberInRange<float>(text)); }

double doubleFromText(std::string_view text) { return inRangeOrOverflow(numberInRange<double>(text)); }

bool singleFromItem(std::string_view item, float& value)
{
    if (readPlainSingle(item, value))
        return true;
    const LeadingNumber n = leadingNumber(item);
    if (!n.found)
        return false;
    value = inRangeOrOverflow(numberInRange<float>(n));
    return true;
}

std::optional<double> doubleInRange(std::string_view text) { return numberInRange<double>(text); }

std::optional<double> storableNumber(std::string_view text)
{
    const std::optional<double> value = numberInRange<double>(text);
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return value;
}

double shortestDouble(float value)
{
    char text[32];
    const char* end = writeShortest(text, text + sizeof text, value).ptr;
    double result = 0;
    readDecimal(text, end, result);
    return result;
}

}  // namespace zyl
