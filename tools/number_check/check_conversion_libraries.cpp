// Checks the number conversion of the browser build (fmt and fast_float,
// src/datafile/portable/NumberConversion.cpp) against the standard calls it
// stands in for, on tens of millions of values: random bit patterns, random
// decimal texts of 1 to 17 digits, and texts next to the halfway points
// between neighbouring floats. Prints the first differences and exits 1 if
// there are any. Run by make check-numbers.
//
//     zyl_conversion_check [count]
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

// The portable conversion under a name of its own, beside the standard calls.
#define zyl zyl_portable
#include "datafile/portable/NumberConversion.cpp"
#undef zyl

namespace {

int differences = 0;

void report(const std::string& what)
{
    if (++differences <= 20)
        std::fprintf(stderr, "differs: %s\n", what.c_str());
}

template <typename T>
void checkWriting(T value)
{
    char expected[128], actual[128];
    auto e = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::scientific);
    auto a = zyl_portable::writeShortest(actual, actual + sizeof actual, value);
    if (std::string(expected, e.ptr) != std::string(actual, a.ptr))
        report("shortest " + std::string(expected, e.ptr) + " / " + std::string(actual, a.ptr));
    for (const int precision : {0, 2, 6}) {
        e = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::scientific, precision);
        a = zyl_portable::writeScientific(actual, actual + sizeof actual, value, precision);
        if (std::string(expected, e.ptr) != std::string(actual, a.ptr))
            report("scientific " + std::string(expected, e.ptr) + " / " + std::string(actual, a.ptr));
    }
    if (std::fabs(static_cast<double>(value)) < 1e30) {
        for (const int decimals : {0, 3}) {
            e = std::to_chars(expected, expected + sizeof expected, static_cast<double>(value),
                              std::chars_format::fixed, decimals);
            a = zyl_portable::writeFixed(actual, actual + sizeof actual, static_cast<double>(value), decimals);
            if (std::string(expected, e.ptr) != std::string(actual, a.ptr))
                report("fixed " + std::string(expected, e.ptr) + " / " + std::string(actual, a.ptr));
        }
    }
}

template <typename T>
void checkReading(const std::string& text)
{
    T expected = 7, actual = 7;
    const auto e = std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::general);
    const auto a = zyl_portable::readDecimal(text.data(), text.data() + text.size(), actual);
    const bool same = e.ptr == a.ptr && e.ec == a.ec &&
                      (std::memcmp(&expected, &actual, sizeof(T)) == 0 || (std::isnan(expected) && std::isnan(actual)));
    if (!same)
        report("reading \"" + text + "\"");
}

std::string randomDecimal(std::mt19937_64& random)
{
    const int digits = 1 + static_cast<int>(random() % 17);
    std::string text = random() % 4 == 0 ? "-" : "";
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
    for (int i = 0; i < digits; ++i) {
        if (i == point && i > 0)
            text += '.';
        text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 3 == 0)
        text += "e" + std::to_string(static_cast<int>(random() % 90) - 45);
    return text;
}

// The decimal text of the point halfway between x and the next float up,
// and texts a unit of its last digit either side.
void checkHalfway(float x)
{
    const float next = std::nextafter(x, INFINITY);
    if (!std::isfinite(next))
        return;
    const double half = (static_cast<double>(x) + static_cast<double>(next)) / 2;
    char text[64];
    for (const double nudge : {0.0, -1e-16, 1e-16}) {
        const double v = half * (1 + nudge);
        const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 16).ptr;
        checkReading<float>(std::string(text, end));
        checkReading<double>(std::string(text, end));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 10'000'000;
    std::mt19937_64 random(20270101);
    for (const char* text :
         {"0",      "-0",     "1e400",        "-1e400",       "1e-400", "0e-400",  "inf",   "nan",
          "-inf",   ".5",     "5.",           "1e",           "e5",     "-",       "",      "+1",
          "0x1p3",  "1.5E+3", "3.4028235e38", "3.4028236e38", "1e-46",  "1.4e-45", "7e-46", "1.7976931348623157e308",
          "1.8e308"}) {
        checkReading<float>(text);
        checkReading<double>(text);
    }
    for (long i = 0; i < count; ++i) {
        const std::uint64_t bits = random();
        double d;
        float f;
        std::memcpy(&d, &bits, sizeof d);
        const auto low = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &low, sizeof f);
        checkWriting(d);
        checkWriting(f);
        const std::string text = randomDecimal(random);
        checkReading<float>(text);
        checkReading<double>(text);
        if (std::isfinite(f) && f > 0)
            checkHalfway(f);
    }
    std::printf("%ld values of each kind checked, %d differences\n", count, differences);
    return differences == 0 ? 0 : 1;
}
