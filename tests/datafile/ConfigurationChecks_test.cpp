/*
 * Checks the rules for configuration values against tables. They cover the text a position accepts
 * and the form in which it is stored, the options that exclude each other, and the order in which
 * the fields follow one another. Each check is a plain call with a result to compare, with no
 * screen or drive involved. Conflicts are looked for in a whole set of values, whereas acceptance
 * looks at one position and one typed text.
 */
#include "datafile/ConfigurationChecks.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

// An empty stored value means that the typed text is refused. Otherwise it is what goes into the
// configuration, which can differ from the typed text.
struct ValueCase {
    int position;
    std::string typed;
    std::optional<std::string> stored;
};

// The interval cases show both kinds of match: "NO" and "N " are stored as "N", while a number
// must be complete, so "9 " is refused. Blank text is refused at each position where it is tried.
TEST(ConfigurationChecks, AcceptedValues)
{
    const std::optional<std::string> refused;
    const ValueCase cases[] = {
        {cfg::normalLine, "Y", "Y"},
        {cfg::normalLine, "N", "N"},
        {cfg::normalLine, " ", refused},
        {cfg::normalLine, "X", refused},
        {cfg::histogram, "Y", "Y"},
        {cfg::comparison, "1", refused},
        {cfg::sigmaScale, "3", "3"},
        {cfg::sigmaScale, "4", "4"},
        {cfg::sigmaScale, "5", refused},
        {cfg::confidenceIntervals, "90", "90"},
        {cfg::confidenceIntervals, "95", "95"},
        {cfg::confidenceIntervals, "NO", "N"},
        {cfg::confidenceIntervals, "N ", "N"},
        {cfg::confidenceIntervals, "99", refused},
        {cfg::confidenceIntervals, "9 ", refused},
        {cfg::confidenceIntervals, "  ", refused},
        {cfg::outputDevice, "1", "1"},
        {cfg::outputDevice, "9", "9"},
        {cfg::outputDevice, "0", refused},
        {cfg::outputDevice, "A", refused},
        {cfg::outputDevice, " ", refused},
        {cfg::outputPort, "LPT2", "LPT2"},
        {cfg::outputPort, "COM1", "COM1"},
        {cfg::outputPort, "LPT4", refused},
        {cfg::outputPort, "    ", refused},
        {cfg::borderColour, "0", "0"},
        {cfg::fineGridColour, "6", "6"},
        {cfg::dataset1Colour + 4, "7", refused},
        {cfg::limitsColour, "A", refused},
        {cfg::headingColour, " ", refused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(acceptedConfigurationValue(c.position, c.typed), c.stored)
            << "position " << c.position << " typed '" << c.typed << "'";
}

// Sets just the three options that the conflict cases vary and leaves the other positions as
// Configuration constructs them.
Configuration options(const char* normalLine, const char* intervals, const char* comparison)
{
    Configuration working;
    working[cfg::normalLine] = normalLine;
    working[cfg::confidenceIntervals] = intervals;
    working[cfg::comparison] = comparison;
    return working;
}

// The position and value in an expected conflict are a setting that ends that conflict, though
// another may follow. With no line, intervals 90 and comparison on, turning the line on leads to
// Y, 90, Y, which is the clash of comparison and intervals.
TEST(ConfigurationChecks, Conflicts)
{
    const ConfigurationConflict intervalsWithoutLine{
        5,
        {"95% confidence intervals", "are not valid without", "the normal line option!"},
        cfg::normalLine,
        "Y",
        cfg::normalLine};
    const ConfigurationConflict comparisonWithoutLine{
        5,
        {"Dataset comparison", "is not valid without", "the normal line option!"},
        cfg::normalLine,
        "Y",
        cfg::normalLine};
    const ConfigurationConflict comparisonWithIntervals{
        6,
        {"Dataset comparison can not", "be displayed simultaneously", "with Confidence Interval", "option."},
        cfg::confidenceIntervals,
        "N",
        cfg::confidenceIntervals};

    EXPECT_EQ(findConfigurationConflict(options("N", "95", "N")), intervalsWithoutLine);
    EXPECT_EQ(findConfigurationConflict(options("N", "90", "Y")), intervalsWithoutLine);  // the first test wins
    EXPECT_EQ(findConfigurationConflict(options("N", "N", "Y")), comparisonWithoutLine);
    EXPECT_EQ(findConfigurationConflict(options("Y", "90", "Y")), comparisonWithIntervals);
    // Intervals that do not begin with "N" (an empty text too) conflict with the comparison.
    EXPECT_EQ(findConfigurationConflict(options("Y", "", "Y")), comparisonWithIntervals);
    // A result that tests false means that the options can stand together.
    EXPECT_FALSE(findConfigurationConflict(options("Y", "95", "N")));
    EXPECT_FALSE(findConfigurationConflict(options("Y", "N", "Y")));
    EXPECT_FALSE(findConfigurationConflict(options("N", "N", "N")));
}

// The order is a ring of 19 positions in which 4 does not occur. The modulo closes it, so 13 is
// followed by 1, and each neighbouring pair is checked in both directions. The jumps are the
// places to watch when a field is added: 3 to 16, 20 to 14, 15 to 5, 7 to 17 and 17 to 8.
TEST(ConfigurationChecks, FieldOrderBothWays)
{
    const std::vector<int> order{1, 2, 3, 16, 18, 19, 20, 14, 15, 5, 6, 7, 17, 8, 9, 10, 11, 12, 13};
    for (std::size_t i = 0; i < order.size(); ++i) {
        const int next = order[(i + 1) % order.size()];
        EXPECT_EQ(nextConfigurationField(order[i]), next) << "after " << order[i];
        EXPECT_EQ(previousConfigurationField(next), order[i]) << "before " << next;
    }
    EXPECT_EQ(nextConfigurationField(13), 1);
    EXPECT_EQ(previousConfigurationField(1), 13);
    EXPECT_EQ(previousConfigurationField(5), 15);
    EXPECT_EQ(previousConfigurationField(8), 17);
}

}  // namespace
}  // namespace zyl
