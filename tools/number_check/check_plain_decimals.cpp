// Reads tens of millions of plain decimals of at most nine digits and eight
// decimals, the form that singleFromText reads by its own short path, and
// compares every value with the correctly rounded one of std::from_chars:
// every number of eight digits in one decade, random ones, and those of
// each decimal position that lie next to a point halfway between two floats,
// where a reader that rounds twice goes wrong. Prints the count of
// differences and the first few; exits 1 when there is any.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "datafile/NumberForm.h"

namespace {

constexpr std::uint64_t tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

struct Tally {
    std::uint64_t checked = 0;
    std::uint64_t differing = 0;
};

// M / 10^decimals as text, with a zero before the point where there is no
// integer digit ("0.0001234") or none ("-.0001234") as files have it.
int plainText(char* out, std::uint64_t mantissa, int decimals, bool negative, bool zeroBeforePoint)
{
    char* p = out;
    if (negative)
        *p++ = '-';
    const std::uint64_t whole = mantissa / tens[decimals];
    if (whole != 0 || zeroBeforePoint || decimals == 0)
        p = std::to_chars(p, p + 12, whole).ptr;
    if (decimals > 0) {
        *p++ = '.';
        std::uint64_t fraction = mantissa % tens[decimals];
        for (int i = decimals - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        p += decimals;
    }
    return static_cast<int>(p - out);
}

void check(Tally& tally, std::uint64_t mantissa, int decimals, bool negative, bool zeroBeforePoint)
{
    char text[32];
    const int size = plainText(text, mantissa, decimals, negative, zeroBeforePoint);
    float expected = 0;
    std::from_chars(text, text + size, expected);
    const float read = zyl::singleFromText(std::string_view(text, static_cast<std::size_t>(size)));
    ++tally.checked;
    if (std::bit_cast<std::uint32_t>(read) != std::bit_cast<std::uint32_t>(expected)) {
        if (++tally.differing <= 10)
            std::printf("  %.*s reads %.9g, correctly rounded %.9g\n", size, text, static_cast<double>(read),
                        static_cast<double>(expected));
    }
}

// The mantissas next to the halfway point above a float of the range that
// d decimals and nine digits reach.
void checkNearHalfway(Tally& tally, std::mt19937_64& random, int decimals)
{
    const double lowest = 1.0 / static_cast<double>(tens[decimals]);
    const double highest = static_cast<double>(tens[9] - 1) / static_cast<double>(tens[decimals]);
    std::uniform_real_distribution<double> exponent(std::log2(lowest), std::log2(highest));
    const float f = static_cast<float>(std::exp2(exponent(random)));
    const double halfway = (static_cast<double>(f) + static_cast<double>(std::nextafter(f, 2 * f))) / 2;
    const auto nearest = static_cast<std::uint64_t>(std::llround(halfway * static_cast<double>(tens[decimals])));
    for (std::uint64_t m = nearest == 0 ? 0 : nearest - 1; m <= nearest + 1 && m < tens[9]; ++m)
        check(tally, m, decimals, (random() & 1) != 0, (random() & 1) != 0);
}

}  // namespace

int main()
{
    Tally tally;
    // Every eight-digit number from 40.000000 to 59.999999.
    for (std::uint64_t m = 40000000; m < 60000000; ++m)
        check(tally, m, 6, false, true);
    std::mt19937_64 random(20270101);
    for (int i = 0; i < 3000000; ++i)
        for (int decimals = 0; decimals <= 8; ++decimals)
            checkNearHalfway(tally, random, decimals);
    std::uniform_int_distribution<int> digitCount(1, 9), decimalCount(0, 8);
    for (int i = 0; i < 10000000; ++i) {
        const std::uint64_t mantissa = random() % tens[digitCount(random)];
        check(tally, mantissa, decimalCount(random), (random() & 1) != 0, (random() & 1) != 0);
    }
    std::printf("plain decimals of up to 9 digits: %llu read, %llu not as std::from_chars reads them\n",
                static_cast<unsigned long long>(tally.checked), static_cast<unsigned long long>(tally.differing));
    return tally.differing == 0 ? 0 : 1;
}
