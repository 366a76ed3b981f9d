#include "stats/SortValues.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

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
// way at random and most of its time is lost on mispredicted branches.
void sortValues(float* values, std::size_t n)
{
    if (n < fewValues) {
        std::sort(values, values + n);
        return;
    }
    std::vector<std::uint32_t> keys(n), spare(n);
    std::transform(values, values + n, keys.begin(), orderKey);
    for (int shift = 0; shift < 32; shift += digitBits) {
        std::array<std::size_t, digitMask + 2> starts{};
        for (const std::uint32_t key : keys)
            ++starts[((key >> shift) & digitMask) + 1];
        for (std::size_t d = 1; d < starts.size(); ++d)
            starts[d] += starts[d - 1];
        for (const std::uint32_t key : keys)
            spare[starts[(key >> shift) & digitMask]++] = key;
        keys.swap(spare);
    }
    std::transform(keys.begin(), keys.end(), values, valueOfKey);
}

}  // namespace zyl
