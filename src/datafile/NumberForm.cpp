#include "datafile/NumberForm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>

#include "platform/Failure.h"

namespace zyl {

namespace {

// A finite non-zero value as significant digits and a decimal exponent:
// value = d1.d2d3... x 10^exponent, without trailing zeros.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal splitScientific(std::string_view text)
{
    Decimal d;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            d.digits += c;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), d.exponent);
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

template <typename T>
std::string scientific(T magnitude, int precision)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
    return std::string(buffer, r.ptr);
}

// The shortest digits that read back to the value when there are at most
// maxDigits of them, else the value rounded to maxDigits; a rounding that
// would read back beyond the largest finite value is cut instead.
template <typename T>
Decimal significantDigits(T magnitude, int maxDigits)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    Decimal d = splitScientific(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)));
    if (static_cast<int>(d.digits.size()) <= maxDigits)
        return d;

    const std::string rounded = scientific(magnitude, maxDigits - 1);
    T back{};
    const auto parsed = std::from_chars(rounded.data(), rounded.data() + rounded.size(), back);
    if (parsed.ec == std::errc() && std::isfinite(back))
        return splitScientific(rounded);

    Decimal cut = splitScientific(scientific(magnitude, maxDigits + 12));
    cut.digits.resize(static_cast<std::size_t>(maxDigits));
    while (cut.digits.size() > 1 && cut.digits.back() == '0')
        cut.digits.pop_back();
    return cut;
}

// Plain notation when it needs at most maxDigits digit positions, else
// the exponent form.
std::string layout(const Decimal& d, int maxDigits)
{
    const int k = static_cast<int>(d.digits.size());
    const int x = d.exponent;
    const int positions = x >= 0 ? std::max(k, x + 1) : k - x - 1;
    std::string out;
    if (positions <= maxDigits) {
        if (x >= 0) {
            const auto whole = static_cast<std::size_t>(x + 1);
            out = d.digits.substr(0, whole);
            if (out.size() < whole)
                out.append(whole - out.size(), '0');
            if (d.digits.size() > whole)
                out += "." + d.digits.substr(whole);
        } else {
            out = "." + std::string(static_cast<std::size_t>(-x - 1), '0') + d.digits;
        }
        return out;
    }
    out = d.digits.substr(0, 1);
    if (k > 1)
        out += "." + d.digits.substr(1);
    const int ax = x < 0 ? -x : x;
    out += x < 0 ? "E-" : "E+";
    if (ax < 10)
        out += '0';
    out += std::to_string(ax);
    return out;
}

template <typename T>
std::string numberForm(T value, int maxDigits)
{
    if (!std::isfinite(value))
        throw Failure(FailureCode::Overflow);
    if (value == 0)
        return " 0 ";
    const T magnitude = value < 0 ? -value : value;
    return (value < 0 ? "-" : " ") + layout(significantDigits(magnitude, maxDigits), maxDigits) + " ";
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the plain decimals that make up nearly every file ("-50.1234")
// without the general reader, to the very value it gives. A mantissa M
// below 2^24 with d <= 8 decimals: M / 10^d is either a float itself or
// lies at least 2^-25 / 10^d (relatively) away from every point halfway
// between two floats, far more than the 2^-52 by which the product of M
// and 10^-d in double precision can miss it; so that product rounds to
// the correctly rounded float. Anything else (more digits or decimals, an
// exponent, no digits) is left to the general reader.
bool readPlainSingle(std::string_view text, float& value)
{
    static constexpr double inverseTens[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8};
    constexpr std::uint32_t exactMantissa = 1u << 24;
    constexpr int mostDecimals = 8;
    std::size_t i = 0;
    const std::size_t size = text.size();
    while (i < size && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const bool negative = i < size && text[i] == '-';
    if (i < size && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::uint32_t mantissa = 0;
    int digits = 0, decimals = 0;
    for (; i < size && isDigit(text[i]); ++i, ++digits)
        mantissa = mantissa * 10 + static_cast<std::uint32_t>(text[i] - '0');
    if (i < size && text[i] == '.')
        for (++i; i < size && isDigit(text[i]); ++i, ++digits, ++decimals)
            mantissa = mantissa * 10 + static_cast<std::uint32_t>(text[i] - '0');
    if (digits == 0 || digits > 9 || mantissa > exactMantissa || decimals > mostDecimals)
        return false;
    if (i < size && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd'))
        return false;
    const float magnitude = static_cast<float>(static_cast<double>(mantissa) * inverseTens[decimals]);
    value = negative ? -magnitude : magnitude;
    return true;
}

// The leading number, or nothing when it is beyond the range of T.
template <typename T>
std::optional<T> numberInRange(std::string_view text)
{
    if constexpr (std::is_same_v<T, float>) {
        float plain = 0;
        if (readPlainSingle(text, plain))
            return plain;
    }
    const LeadingNumber n = leadingNumber(text);
    if (!n.found)
        return T{0};
    // from_chars reads the number where it stands, except for the two forms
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
    const auto r = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (r.ec == std::errc())
        return value;
    // Out of range: strtod tells an overflow (infinite) from an underflow.
    const double wide = std::strtod(std::string(literal).c_str(), nullptr);
    if (std::isinf(wide) || std::fabs(wide) > static_cast<double>(std::numeric_limits<T>::max()))
        return std::nullopt;
    return static_cast<T>(wide);
}

template <typename T>
T numberFromText(std::string_view text)
{
    const std::optional<T> value = numberInRange<T>(text);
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
    const float magnitude = value < 0 ? -value : value;
    return (value < 0 ? "-" : " ") + layout(significantDigits(magnitude, 7), everyPosition);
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

float singleFromText(std::string_view text) { return numberFromText<float>(text); }

double doubleFromText(std::string_view text) { return numberFromText<double>(text); }

std::optional<double> storableNumber(std::string_view text)
{
    const std::optional<double> value = numberInRange<double>(text);
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return value;
}

}  // namespace zyl
