// Sorting dataset values, checked against the order of < and against the
// values given: every value comes back, bit for bit.
#include "stats/SortValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace zyl {
namespace {

// Compares by bit pattern because 0.0f == -0.0f, so a float comparison would miss a zero that
// changed its sign. The integer order is not the numeric order of the floats, which does no harm
// as both sides are sorted the same way.
std::vector<std::uint32_t> sortedBits(const std::vector<float>& values)
{
    std::vector<std::uint32_t> bits;
    for (const float v : values)
        bits.push_back(std::bit_cast<std::uint32_t>(v));
    std::sort(bits.begin(), bits.end());
    return bits;
}

void expectSorts(std::vector<float> values)
{
    // Taken before the call, since sortValues overwrites the values in place.
    const std::vector<std::uint32_t> given = sortedBits(values);
    sortValues(values.data(), values.size());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(sortedBits(values), given) << "the values are not those given";
}

// Short datasets and long ones (sorted by counting) alike: signs, zeros of
// both signs, ties, the extremes of a float, subnormals and infinities.
TEST(SortValues, AscendingAndTheSameValues)
{
    const float big = std::numeric_limits<float>::max(), tiny = std::numeric_limits<float>::denorm_min();
    const std::vector<float> awkward{3.5f,
                                     -2.25f,
                                     0.0f,
                                     -0.0f,
                                     1e-30f,
                                     -1e-30f,
                                     big,
                                     -big,
                                     tiny,
                                     -tiny,
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     7.0f,
                                     7.0f,
                                     -7.0f,
                                     25.001f};
    // The fixed seed repeats the same data on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::normal_distribution<float> measured(10.0f, 3.0f);
    for (const std::size_t n :
         {std::size_t{0}, std::size_t{1}, std::size_t{16}, std::size_t{255}, std::size_t{256}, std::size_t{2000}}) {
        std::vector<float> values;
        // Every fifth slot takes the next awkward value, wrapping after sixteen. With n = 16 only
        // the first four appear, at 0, 5, 10 and 15; the sixteenth needs index 75, so the lengths
        // from 255 up contain them all.
        for (std::size_t i = 0; i < n; ++i)
            values.push_back(i % 5 == 0 ? awkward[i / 5 % awkward.size()] : measured(random));
        expectSorts(values);
    }
    std::vector<float> descending(2000);
    // Runs from 1000 down to 0.5 in halves, which a float holds exactly, so there are no ties and
    // every value has to move.
    for (std::size_t i = 0; i < descending.size(); ++i)
        descending[i] = 1000.0f - static_cast<float>(i) * 0.5f;
    expectSorts(descending);
}

// Long datasets whose keys share some of their digits, or all of them:
// one value over and over, neighbours a few units of the last place apart,
// and powers of two that differ only in the exponent.
TEST(SortValues, ValuesThatShareDigits)
{
    expectSorts(std::vector<float>(2000, 12.5f));
    std::vector<float> neighbours, powers;
    for (int i = 0; i < 2000; ++i) {
        neighbours.push_back(std::nextafter(1.0f, 2.0f) + static_cast<float>((i * 7919) % 2000) * 1.2e-7f);
        powers.push_back(std::ldexp(i % 2 ? 1.0f : -1.0f, (i * 37) % 200 - 100));
    }
    expectSorts(neighbours);
    expectSorts(powers);
}

}  // namespace
}  // namespace zyl
