/*
 * Changes one entry of the default configuration, reads it with readSettings and looks at the
 * typed result. Options, confidence level and device are decided by exact text, so near misses
 * fall back to off, none or the default device. The sigma scale and the pens hold a number or a
 * failure, and the failure is thrown only by get(). That lets reading succeed with a bad entry and
 * leaves the other settings usable.
 */
#include "datafile/Settings.h"

#include <gtest/gtest.h>

#include <optional>

#include "datafile/ConfigurationFile.h"

namespace zyl {
namespace {

// Works on its own copy of the defaults, so cases do not affect each other.
Configuration with(int position, const std::string& text)
{
    Configuration c = defaultConfiguration();
    c[position] = text;
    return c;
}

// Returns the code that get() throws, or nullopt if it gives a value. Exceptions other than
// Failure pass through and fail the test.
std::optional<FailureCode> failureOf(const auto& value)
{
    try {
        value.get();
    } catch (const Failure& f) {
        return f.code();
    }
    return std::nullopt;
}

TEST(Settings, DefaultsReadAsTheBuiltInPlot)
{
    const Settings s = readSettings(defaultConfiguration());
    EXPECT_TRUE(s.normalLine);
    EXPECT_EQ(s.sigmaScale.get(), 3);
    EXPECT_EQ(s.confidenceLevel, std::nullopt);
    EXPECT_FALSE(s.c4Correction);
    EXPECT_FALSE(s.normalityBands);
    EXPECT_FALSE(s.histogram);
    EXPECT_FALSE(s.comparison);
    EXPECT_EQ(s.pens.border.get(), 1);
    EXPECT_EQ(s.pens.headings.get(), 1);
    EXPECT_EQ(s.pens.coarseGrid.get(), 1);
    EXPECT_EQ(s.pens.limits.get(), 1);
    EXPECT_EQ(s.pens.fineGrid.get(), 6);
    // Dataset pens start at 2, one above the dataset number, since pen 1 draws the border,
    // headings, coarse grid and limits.
    for (int k = 1; k <= datasetCount; ++k)
        EXPECT_EQ(s.pens.dataset(k).get(), k + 1) << k;
    EXPECT_EQ(s.device, OutputDevice::ibmGraphics);
    EXPECT_EQ(s.port, "LPT1");
}

// Each option is on only for the upper-case "Y" the form stores.
TEST(Settings, OptionsAreOnlyAnUpperCaseY)
{
    // Pairs an entry with the member it sets, so one loop can check all five options.
    struct Case {
        int position;
        bool Settings::*option;
    };
    for (const Case c : {Case{cfg::normalLine, &Settings::normalLine}, Case{cfg::c4Correction, &Settings::c4Correction},
                         Case{cfg::normalityBands, &Settings::normalityBands},
                         Case{cfg::histogram, &Settings::histogram}, Case{cfg::comparison, &Settings::comparison}}) {
        EXPECT_TRUE(readSettings(with(c.position, "Y")).*c.option) << c.position;
        for (const char* off : {"N", "y", "", " Y", "YES"})
            EXPECT_FALSE(readSettings(with(c.position, off)).*c.option) << c.position << " " << off;
    }
}

TEST(Settings, ConfidenceLevelIsNinetyOrNinetyFiveAsWritten)
{
    EXPECT_EQ(readSettings(with(cfg::confidenceIntervals, "90")).confidenceLevel, 90);
    EXPECT_EQ(readSettings(with(cfg::confidenceIntervals, "95")).confidenceLevel, 95);
    // "090" and "95 " would pass as numbers; they are refused because the text itself is compared.
    for (const char* none : {"N", "", "99", "090", "95 "})
        EXPECT_EQ(readSettings(with(cfg::confidenceIntervals, none)).confidenceLevel, std::nullopt) << none;
}

// Only the texts "1" to "9" name a device; every other text prints as the
// IBM Graphics Printer, on the dot-matrix path.
TEST(Settings, DeviceIsItsTextExactly)
{
    // Indexed by device number less one: 5, 6 and 9 are hpgl, 7 and 8 raster.
    const DeviceFamily families[] = {DeviceFamily::dotMatrix, DeviceFamily::dotMatrix, DeviceFamily::dotMatrix,
                                     DeviceFamily::dotMatrix, DeviceFamily::hpgl,      DeviceFamily::hpgl,
                                     DeviceFamily::raster,    DeviceFamily::raster,    DeviceFamily::hpgl};
    for (int n = 1; n <= 9; ++n) {
        const OutputDevice device = readSettings(with(cfg::outputDevice, std::to_string(n))).device;
        EXPECT_EQ(deviceNumber(device), n);
        EXPECT_EQ(familyOf(device), families[n - 1]) << n;
    }
    for (const char* other : {"", "0", "05", "5 ", "10", "5.0", "X"})
        EXPECT_EQ(readSettings(with(cfg::outputDevice, other)).device, OutputDevice::ibmGraphics) << other;
}

TEST(Settings, PortIsUpperCaseWithoutBlanks)
{
    EXPECT_EQ(readSettings(with(cfg::outputPort, " com2 ")).port, "COM2");
    EXPECT_EQ(readSettings(with(cfg::outputPort, "")).port, "");
}

// A hand-made text that no plot can use is read without complaint; the
// failure comes where the value is used, as the error box shows it.
TEST(Settings, UnusableNumbersFailWhereTheyAreUsed)
{
    // The fraction is dropped, not rounded: 4.9 gives 4.
    EXPECT_EQ(readSettings(with(cfg::sigmaScale, "4.9")).sigmaScale.get(), 4);
    EXPECT_EQ(readSettings(with(cfg::sigmaScale, "100")).sigmaScale.get(), 100);
    // The usable range is 1 to 100 after the fraction is dropped, so 0.9 becomes 0 and fails. Text
    // without a number fails in the same way.
    for (const char* noScale : {"", "0", "0.9", "-3", "101", "X"})
        EXPECT_EQ(failureOf(readSettings(with(cfg::sigmaScale, noScale)).sigmaScale), FailureCode::DivisionByZero)
            << noScale;
    // A number too large to read reports Overflow, not the code for a scale out of range.
    EXPECT_EQ(failureOf(readSettings(with(cfg::sigmaScale, "1E999")).sigmaScale), FailureCode::Overflow);

    const Settings pens = readSettings(with(cfg::fineGridColour, "1E999"));
    EXPECT_EQ(failureOf(pens.pens.fineGrid), FailureCode::Overflow);
    // The failure stays with its own pen; the border still reads as 1.
    EXPECT_EQ(pens.pens.border.get(), 1);
    // The numeric value as written: rounding is the reader's.
    EXPECT_EQ(readSettings(with(cfg::dataset1Colour + 2, "2.4")).pens.dataset(3).get(), 2.4);
    // An empty colour is pen 0, not a failure, unlike an empty sigma scale.
    EXPECT_EQ(readSettings(with(cfg::limitsColour, "")).pens.limits.get(), 0);
}

}  // namespace
}  // namespace zyl
