/*
 * Checks the condensing of a list of numbers into classes with counts. The condense helper runs
 * the whole chain on one text: a first pass finds the range, the classes are laid out from it, a
 * second pass counts, and the result is formatted. The tests then look at each stage through the
 * struct it returns. The quick class search is also compared with a plain walk over the class
 * starts, which serves as the reference for rounding at the boundaries.
 */
#include "datafile/Condense.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace zyl {
namespace {

// std::to_string writes six decimals, so a number such as 2.4e-6 is condensed as 0.000002. The
// range therefore comes from the rounded text and not from the floats themselves.
std::string joined(const std::vector<float>& values)
{
    std::string text;
    for (float v : values)
        text += std::to_string(v) + "\r\n";
    return text;
}

// Keeps the result of each stage, so that a test can tell a wrong range from a wrong count or a
// wrong output line.
struct Condensed {
    CondenseRange range;
    CondenseClasses classes;
    std::string target;
};

// Each pass gets a stream of its own over the same text, because the first one has been read to
// its end. The legend option must be the same in both passes, or the title would be counted as a
// number in one of them.
Condensed condense(const std::string& text, bool legend = false)
{
    Condensed c;
    ItemStream first(text);
    c.range = condenseRange(first, legend);
    c.classes = condenseClasses(c.range);
    ItemStream second(text);
    countClasses(second, legend, c.classes);
    c.target = formatCondensed(c.classes, legend ? &c.range.legend : nullptr);
    return c;
}

// The class search of the counting pass done one class after the other:
// walk the class starts from min until the number lies in [b, hi), hi the
// next start but at most max; a number equal to max goes to the class
// reached last.
std::vector<int> countsByWalkingTheClasses(const std::vector<float>& values, float min, float max, float w)
{
    std::vector<int> counts(200, 0);
    for (float v : values) {
        int i = 0;
        // The width has to move b forward; with a width of 0 this loop would not end.
        for (float b = min; b <= max; b = b + w) {
            ++i;
            // For 1 to 50 with width 7 the last start is 50 and hi is cut to 50 as well. The
            // number 50 thus fails v < hi in every class and is counted after the loop, with i at
            // 8.
            const float hi = b + w > max ? max : b + w;
            if (b <= v && v < hi) {
                ++counts[i - 1];
                break;
            }
        }
        if (v == max)
            ++counts[i - 1];
    }
    return counts;
}

// A width of 2 from 0 puts starts at 0, 2, ... 100, which makes 51: the last class begins at the
// maximum itself and holds just the numbers equal to it.
TEST(Condense, TenThousandNumbersFrom0To100GiveFiftyOneClasses)
{
    std::vector<float> values;
    for (int i = 0; i < 10000; ++i)
        values.push_back(static_cast<float>(i) / 9999.0f * 100.0f);
    values.back() = 100;
    values[5000] = 100;  // two numbers equal to max
    const Condensed c = condense(joined(values));
    EXPECT_EQ(c.range.items, 10000);
    EXPECT_EQ(c.range.minimum, 0);
    EXPECT_EQ(c.range.maximum, 100);
    EXPECT_EQ(c.classes.width, 2);
    ASSERT_EQ(c.classes.starts.size(), 51u);
    EXPECT_EQ(c.classes.starts.back(), 100);
    EXPECT_EQ(c.classes.counts.back(), 2);
    int total = 0;
    // Counts the first 50 classes again from their bounds, 2j up to but not including 2j + 2. The
    // two numbers equal to 100 are left to the 51st class and added back in the total.
    for (std::size_t j = 0; j < 50; ++j) {
        int expected = 0;
        for (float v : values)
            expected += v >= 2.0f * static_cast<float>(j) && v < 2.0f * static_cast<float>(j + 1) && v != 100;
        EXPECT_EQ(c.classes.counts[j], expected) << "class " << j + 1;
        total += c.classes.counts[j];
    }
    EXPECT_EQ(total + 2, 10000);
    // An output line begins with the middle of its class, start + width / 2: 1 for the first
    // class, 99 for the 50th and 101 for the last, although no number is above 100.
    EXPECT_EQ(c.target.substr(0, c.target.find('\n') + 1), " 1 , " + std::to_string(c.classes.counts[0]) + " \r\n");
    EXPECT_EQ(c.target.substr(c.target.rfind(" 101 ")), " 101 , 2 \r\n");
    EXPECT_NE(c.target.find("\r\n 99 , "), std::string::npos);
}

TEST(Condense, ClassCountsAndWidths)
{
    // 50 numbers: 7 classes of width 7 from 1; the exact starts reach 50,
    // whose class holds the number equal to max.
    std::vector<float> fifty;
    for (int i = 1; i <= 50; ++i)
        fifty.push_back(static_cast<float>(i));
    const Condensed c50 = condense(joined(fifty));
    EXPECT_EQ(c50.classes.width, 7);
    EXPECT_EQ(c50.classes.starts.size(), 8u);
    EXPECT_EQ(c50.classes.counts, (std::vector<int>{7, 7, 7, 7, 7, 7, 7, 1}));
    // From 2500 numbers on: 50 classes of (max - min) / 50.
    std::vector<float> many(3000, 0.0f);
    many[1] = 10;
    const Condensed c3000 = condense(joined(many));
    EXPECT_EQ(c3000.classes.width, 10.0f / 50);
    // 49 items are counted as 49; the refusal belongs to the dialog.
    const std::string fortyNine = joined(std::vector<float>(49, 1.0f));
    ItemStream few(fortyNine);
    EXPECT_EQ(condenseRange(few, false).items, 49);
}

// classOf returns an index from 0. The probe with nextafter is the closest float below a start, so
// the two checks on starts[3] pin the boundary to a single float step.
TEST(Condense, BoundariesBelongToTheUpperClass)
{
    std::vector<float> values(60, 5.0f);
    values[0] = 0;
    values[1] = 10;
    const Condensed c = condense(joined(values));
    EXPECT_EQ(c.classes.counts[0], 1);  // min alone lies below min + w
    EXPECT_EQ(c.classes.classOf(0), 0u);
    EXPECT_EQ(c.classes.classOf(c.classes.starts[3]), 3u);
    EXPECT_EQ(c.classes.classOf(std::nextafter(c.classes.starts[3], 0.0f)), 2u);
    EXPECT_EQ(c.classes.classOf(10), c.classes.starts.size() - 1);
}

// Six of the 60 lines carry two more items, "abc" and the empty one after the last comma. That
// gives 12 zeros, which with the 3 left after the title and the 60 numbers makes 73 items.
TEST(Condense, TextAndEmptyItemsAreZeroAndALegendIsText)
{
    std::string text = "TITLE,3\r\n";
    for (int i = 0; i < 60; ++i)
        text += std::to_string(10 + i % 5) + (i % 10 == 0 ? ",abc,\r\n" : "\r\n");
    const Condensed c = condense(text, true);
    EXPECT_EQ(c.range.legend, "TITLE");
    EXPECT_EQ(c.range.items, 1 + 60 + 6 * 2);
    EXPECT_EQ(c.range.minimum, 0);
    EXPECT_EQ(c.range.maximum, 14);
    EXPECT_EQ(c.target.substr(0, 7), "TITLE\r\n");
    // The 12 zeros are alone in the first class, as the next number up is the 3.
    EXPECT_EQ(c.classes.counts[0], 12);
    // Without the option the title is one more zero.
    EXPECT_EQ(condense(text).range.items, 1 + 1 + 60 + 12);
}

TEST(Condense, EqualNumbersEndInOneClassHoldingThemAll)
{
    const Condensed c = condense(joined(std::vector<float>(80, 2.5f)));
    EXPECT_EQ(c.classes.width, 0);
    EXPECT_EQ(c.classes.counts, std::vector<int>{80});
    EXPECT_EQ(c.target, " 2.5 , 80 \r\n");
    // A width below the precision of the starts ends the same way.
    std::vector<float> close(2500, 100000.0f);
    close[7] = std::nextafter(100000.0f, 1e9f);
    const Condensed t = condense(joined(close));
    EXPECT_EQ(t.classes.counts, std::vector<int>{2500});
}

TEST(Condense, ArithmeticClassSearchMatchesTheWalkOverTheClasses)
{
    // The fixed seed makes the engine deliver the same sequence in each run, so a failure can be
    // repeated.
    std::mt19937 random(1234);
    const std::vector<std::pair<float, float>> ranges = {
        {0, 100}, {0.1f, 0.7f}, {-3.3f, 12.9f}, {1e-6f, 3e-6f}, {999.9f, 1000.1f}, {-1e20f, 1e20f}, {7, 7.001f}};
    for (const auto& [lo, hi] : ranges) {
        std::uniform_real_distribution<float> uniform(lo, hi);
        for (int n : {50, 77, 2600}) {
            // Both ends go in first, so the range that is found does not depend on what the
            // generator returns.
            std::vector<float> values{lo, hi};
            while (static_cast<int>(values.size()) < n)
                values.push_back(uniform(random));
            // The starts themselves and their neighbours are the hard cases.
            const Condensed c = condense(joined(values));
            std::vector<float> probes = values;
            // Neighbours outside the range are dropped, because the walk has no class for a number
            // below the minimum or above the maximum.
            for (float b : c.classes.starts)
                for (float p : {std::nextafter(b, -1e30f), b, std::nextafter(b, 1e30f)})
                    if (p >= c.range.minimum && p <= c.range.maximum)
                        probes.push_back(p);
            CondenseClasses classes = c.classes;
            // The copy still holds the counts of the values; they are cleared because the probes
            // are counted from nothing.
            classes.counts.assign(classes.counts.size(), 0);
            for (float p : probes)
                ++classes.counts[classes.classOf(p)];
            const std::vector<int> walked =
                countsByWalkingTheClasses(probes, c.range.minimum, c.range.maximum, c.classes.width);
            EXPECT_EQ(classes.counts, std::vector<int>(walked.begin(), walked.begin() + classes.counts.size()))
                << lo << " to " << hi << ", " << n << " numbers";
            // The walk has room for 200 classes. A count past the last computed class would mean
            // that it reached a start the layout does not have.
            for (std::size_t j = classes.counts.size(); j < walked.size(); ++j)
                EXPECT_EQ(walked[j], 0);
        }
    }
}

}  // namespace
}  // namespace zyl
