// Number conversion for a standard library without the floating-point
// std::to_chars and std::from_chars (the browser build's): fmt writes and
// fast_float reads, with the texts, end pointers and errors of the standard
// calls, as tools/number_check/check_conversion_libraries.cpp checks on tens
// of millions of values.
#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <system_error>

#include "datafile/NumberConversion.h"

namespace zyl {

namespace {

template <typename... Args>
std::to_chars_result writeFormatted(char* first, char* last, fmt::format_string<Args...> format, Args&&... args)
{
    const auto size = static_cast<std::size_t>(last - first);
    const auto written = fmt::format_to_n(first, size, format, std::forward<Args>(args)...);
    if (written.size > size)
        return {last, std::errc::value_too_large};
    return {written.out, std::errc{}};
}

// fmt's shortest text ("1.5e-07", "100", "0.001") as the standard's shortest
// exponent form: d[.ddd]e±XX with at least two exponent digits.
template <typename T>
std::to_chars_result shortestScientific(char* first, char* last, T value)
{
    if (!std::isfinite(value))
        return writeFormatted(first, last, "{}", value);
    char text[64];
    const auto end = fmt::format_to_n(text, sizeof text - 1, "{}", value).out;
    std::string_view s(text, static_cast<std::size_t>(end - text));
    std::string out;
    if (!s.empty() && s.front() == '-') {
        out += '-';
        s.remove_prefix(1);
    }
    int exponent = 0;
    if (const auto e = s.find('e'); e != std::string_view::npos) {
        exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
        s = s.substr(0, e);
    }
    std::string digits;
    int pointAt = static_cast<int>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '.')
            pointAt = static_cast<int>(i);
        else
            digits += s[i];
    }
    // The exponent of the first significant digit.
    const auto firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        digits = "0";
        exponent = 0;
    } else {
        exponent += pointAt - 1 - static_cast<int>(firstNonZero);
        digits.erase(0, firstNonZero);
        digits.erase(digits.find_last_not_of('0') + 1);
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out.append(digits, 1);
    }
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10)
        out += '0';
    out += std::to_string(magnitude);
    if (out.size() > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    std::memcpy(first, out.data(), out.size());
    return {first + out.size(), std::errc{}};
}

// fast_float gives infinity or zero where the text's value lies beyond the
// type; the standard call reports that as out of range and leaves the value.
template <typename T>
std::from_chars_result readChecked(const char* first, const char* last, T& value)
{
    T read{};
    const auto result = fast_float::from_chars(first, last, read, fast_float::chars_format::general);
    if (result.ec != std::errc{})
        return {result.ptr, result.ec};
    const std::string_view text(first, static_cast<std::size_t>(result.ptr - first));
    const bool numeric = text.find_first_of("0123456789") != std::string_view::npos;
    if (numeric && std::isinf(read))
        return {result.ptr, std::errc::result_out_of_range};
    if (numeric && read == 0) {
        const auto exponent = text.find_first_of("eE");
        if (text.substr(0, exponent).find_first_of("123456789") != std::string_view::npos)
            return {result.ptr, std::errc::result_out_of_range};
    }
    value = read;
    return {result.ptr, std::errc{}};
}

}  // namespace

std::to_chars_result writeShortest(char* first, char* last, float value)
{
    return shortestScientific(first, last, value);
}
std::to_chars_result writeShortest(char* first, char* last, double value)
{
    return shortestScientific(first, last, value);
}
std::to_chars_result writeScientific(char* first, char* last, float value, int precision)
{
    return writeFormatted(first, last, "{:.{}e}", value, precision);
}
std::to_chars_result writeScientific(char* first, char* last, double value, int precision)
{
    return writeFormatted(first, last, "{:.{}e}", value, precision);
}
std::to_chars_result writeFixed(char* first, char* last, double value, int decimals)
{
    return writeFormatted(first, last, "{:.{}f}", value, decimals);
}
std::from_chars_result readDecimal(const char* first, const char* last, float& value)
{
    return readChecked(first, last, value);
}
std::from_chars_result readDecimal(const char* first, const char* last, double& value)
{
    return readChecked(first, last, value);
}

}  // namespace zyl
