#include "datafile/ConfigurationFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Failure.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

TEST(Configuration, DefaultsFillTwentyPositions)
{
    const Configuration c = defaultConfiguration();
    const char* expected[] = {"Y", "3", "N", "LIN", "1", "1", "1", "1", "2", "3",
                              "4", "5", "6", "1", "LPT1", "N", "6", "N", "N", "N"};
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(c[i], expected[i - 1]) << i;
    EXPECT_EQ(c[21], "");
}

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

TEST(Configuration, ATwentySecondItemIsBeyondTheRecord)
{
    try {
        parseConfiguration(formatConfiguration(defaultConfiguration()) + "999\r\nEXTRA\r\n");
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::SubscriptOutOfRange);
    }
}

class ConfigurationFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("zyl-cfg-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(ConfigurationFileTest, WithoutTheFileTheDefaultsApplyAndNothingIsWritten)
{
    PosixFileSystem files(folder);
    test::TestMachine m(files);
    ProgramState state;
    state.c4Correction = true;
    loadConfiguration(m.machine, state);
    EXPECT_EQ(state.configuration.values, defaultConfiguration().values);
    EXPECT_FALSE(state.c4Correction);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(ConfigurationFileTest, SavedValuesAreLoadedAgain)
{
    PosixFileSystem files(folder);
    test::TestMachine m(files);
    ProgramState state;
    Configuration values = defaultConfiguration();
    values[cfg::c4Correction] = "Y";
    values[cfg::outputPort] = "COM2";
    saveConfiguration(m.machine, state, values);
    EXPECT_TRUE(state.c4Correction);
    EXPECT_EQ(state.configuration[cfg::outputPort], "COM2");

    ProgramState restarted;
    loadConfiguration(m.machine, restarted);
    EXPECT_EQ(restarted.configuration.values, values.values);
    EXPECT_TRUE(restarted.c4Correction);
    // Found whatever the case of the name on disk.
    std::filesystem::rename(folder / "ZYL.CFG", folder / "zyl.cfg");
    ProgramState again;
    loadConfiguration(m.machine, again);
    EXPECT_EQ(again.configuration[cfg::outputPort], "COM2");
}

}  // namespace
}  // namespace zyl
