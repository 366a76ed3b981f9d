/*
 * Checks how a configuration becomes text and is read back, and how that text is kept on a drive.
 * Values are items at positions counted from 1, and their place in the text alone decides which
 * option they belong to. A value that was split or dropped would therefore shift all that follow,
 * which is why the tests compare whole sets after a round trip. The drive is held in memory, so
 * saving and loading touch no real file.
 */
#include "datafile/ConfigurationFile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Failure.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

// Position 21 can be read although it has no default; it is empty.
TEST(Configuration, DefaultsFillTwentyPositions)
{
    const Configuration c = defaultConfiguration();
    const char* expected[] = {"Y", "3", "N", "LIN", "1",    "1", "1", "1", "2", "3",
                              "4", "5", "6", "1",   "LPT1", "N", "6", "N", "N", "N"};
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(c[i], expected[i - 1]) << i;
    EXPECT_EQ(c[21], "");
}

// Commas and line ends both separate items, so "y,4" fills positions 1 and 2 and the quoted 95 on
// the next line goes to position 3.
TEST(Configuration, FileReadsItemByItem)
{
    const Configuration written = defaultConfiguration();
    const std::string text = formatConfiguration(written);
    EXPECT_EQ(text.substr(0, 12), "Y\r\n3\r\nN\r\nLIN");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
    EXPECT_EQ(parseConfiguration(text).values, written.values);

    // A short file leaves the rest empty; lower case stays lower case.
    const Configuration shortFile = parseConfiguration("y,4\r\n\"95\"\r\n");
    EXPECT_EQ(shortFile[1], "y");
    EXPECT_EQ(shortFile[3], "95");
    EXPECT_EQ(shortFile[4], "");
    EXPECT_EQ(shortFile[14], "");

    // A 21st line of 999 lands in position 21.
    EXPECT_EQ(parseConfiguration(text + "999\r\n")[21], "999");
}

// A hand-made file may quote a value holding a comma or a line end, or
// begin one with blanks; written back, each stays in its position.
TEST(Configuration, ValuesThatHoldSeparatorsAreSavedInQuotes)
{
    Configuration c = defaultConfiguration();
    c[4] = "A,B";
    c[5] = "TWO\r\nLINES";
    c[6] = "  LEADING";
    c[7] = "IN\"SIDE";
    const std::string text = formatConfiguration(c);
    // Quotes are added for a comma, a line end or leading blanks; a quote inside a value does not
    // call for them.
    EXPECT_EQ(text.rfind("Y\r\n3\r\nN\r\n\"A,B\"\r\n\"TWO\r\nLINES\"\r\n\"  LEADING\"\r\nIN\"SIDE\r\n", 0), 0u) << text;
    EXPECT_EQ(parseConfiguration(text).values, c.values);
}

// The 999 takes position 21, the last one, so it is EXTRA that raises the failure. FAIL is reached
// only if nothing was thrown.
TEST(Configuration, ATwentySecondItemIsBeyondTheRecord)
{
    try {
        parseConfiguration(formatConfiguration(defaultConfiguration()) + "999\r\nEXTRA\r\n");
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::SubscriptOutOfRange);
    }
}

TEST(ConfigurationFile, WithoutTheFileTheDefaultsApplyAndNothingIsWritten)
{
    test::MemoryDrive drive;
    EXPECT_EQ(loadConfiguration(drive).values, defaultConfiguration().values);
    EXPECT_FALSE(c4CorrectionOf(loadConfiguration(drive)));
    EXPECT_TRUE(drive.written.empty());
}

// Saving updates the configuration in use as well as the file.
TEST(ConfigurationFile, SavedValuesAreLoadedAgain)
{
    test::MemoryDrive drive;
    Configuration configuration;
    Configuration values = defaultConfiguration();
    values[cfg::c4Correction] = "Y";
    values[cfg::outputPort] = "COM2";
    saveConfiguration(drive, configuration, values);
    EXPECT_TRUE(c4CorrectionOf(configuration));
    EXPECT_EQ(configuration[cfg::outputPort], "COM2");

    // A fresh load from the same drive stands for the next start of the program.
    const Configuration restarted = loadConfiguration(drive);
    EXPECT_EQ(restarted.values, values.values);
    EXPECT_TRUE(c4CorrectionOf(restarted));
}

}  // namespace
}  // namespace zyl
