#include "stats/SortValues.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace zyl {

namespace {

// The bits of a float made into an unsigned number in the order of the
// floats: a negative float has all its bits turned (so that larger
// magnitudes come first), a positive one only its sign bit.
std::uint32_t orderKey(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

float valueOfKey(std::uint32_t key)
{
    const std::uint32_t bits = key & 0x80000000u ? key & 0x7FFFFFFFu : ~key;
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Below this many values the counting passes cost more than they save.
constexpr std::size_t fewValues = 256;
constexpr int digitBits = 11;  // three passes over 32 bits
constexpr std::uint32_t digitMask = (1u << digitBits) - 1;

}  // namespace

// A least-significant-digit radix sort: a plot sorts thousands of values in
// measured, unordered data, where the comparisons of std::sort go either
// way at random and most of its time is lost on mispredicted branches. The
// counts of all three digits are taken in one pass over the values, and a
// digit that every key shares (the sign and exponent of values of one
// magnitude) needs no pass of its own.
void sortValues(float* values, std::size_t n)
{
    if (n < fewValues) {
        std::sort(values, values + n);
        return;
    }
    constexpr int passes = (32 + digitBits - 1) / digitBits;
    // Both are written whole before they are read.
    std::unique_ptr<std::uint32_t[]> keys(new std::uint32_t[n]), spare(new std::uint32_t[n]);
    std::array<std::array<std::uint32_t, digitMask + 1>, passes> counts{};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t key = orderKey(values[i]);
        keys[i] = key;
        for (int pass = 0; pass < passes; ++pass)
            ++counts[static_cast<std::size_t>(pass)][(key >> (pass * digitBits)) & digitMask];
    }
    for (int pass = 0; pass < passes; ++pass) {
        const int shift = pass * digitBits;
        std::array<std::uint32_t, digitMask + 1>& starts = counts[static_cast<std::size_t>(pass)];
        if (starts[(keys[0] >> shift) & digitMask] == n)
            continue;
        std::uint32_t start = 0;
        for (std::uint32_t& count : starts)
            start += std::exchange(count, start);
        for (std::size_t i = 0; i < n; ++i)
            spare[starts[(keys[i] >> shift) & digitMask]++] = keys[i];
        keys.swap(spare);
    }
    std::transform(keys.get(), keys.get() + n, values, valueOfKey);
}

std::vector<float> sortedValues(const Dataset& dataset)
{
    const auto n = static_cast<std::size_t>(std::max(dataset.count, 0));
    std::vector<float> values(dataset.values.begin() + 1, dataset.values.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    sortValues(values.data(), n);
    return values;
}

}  // namespace zyl
