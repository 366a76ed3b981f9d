// The forms before a plot and the configuration form as the program runs
// them: what the answer to the scale question does, what a plot with
// cleared limits and a logarithmic scale writes, a refusal of the scale
// type that sends the user back to the limits, and the configuration saved
// from the options box over a plot.
#include <gtest/gtest.h>

#include "e2e/ExpectedScreen.h"
#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using test::copyDatafile;
using test::readText;
using test::runHeadless;
using test::snapshotRows;
using test::TempDir;
namespace fs = std::filesystem;

const std::string toDescriptionForm = "x3MIXED{ENTER}4";

std::string enters(int n) { return test::repeatKeys("{ENTER}", n); }

bool onMainMenu(const fs::path& snapshot)
{
    return snapshotRows(snapshot)[7].find("[ MAIN MENU ]") != std::string::npos;
}

// The three forms whole, as the MIXED datafile and the default
// configuration show them.
TEST(PlotForms, TheFormsAsTheUserSeesThem)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const auto r = runHeadless(dir.path, toDescriptionForm + "{SNAP description}" + enters(12) + "{SNAP scale}" +
                                             enters(4) + "{SNAP preview}{ESC}2{SNAP configuration}{ESC}");
    EXPECT_EQ(r.status, 3) << r.err;
    for (const std::string name : {"description", "scale", "preview", "configuration"})
        test::expectSameScreen(dir.path / "snaps" / (name + ".txt"), "plot_" + name + ".txt");
}

struct AnswerCase {
    const char* name;
    std::string answer;  // keys on the question
    bool plots;
};

class ScaleQuestion : public ::testing::TestWithParam<AnswerCase> {};

// Only a plot writes the datafile; the options box and its tone show that
// the plot was drawn.
TEST_P(ScaleQuestion, PlotsAndWritesOnlyWhenAsked)
{
    const AnswerCase& c = GetParam();
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string before = readText(dir.path / "MIXED.ZYL");
    const std::string leavePlot = c.plots ? "{SNAP plot}{ESC}" : "";
    const auto r = runHeadless(dir.path, toDescriptionForm + enters(16) + c.answer + leavePlot + "{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(onMainMenu(dir.path / "snaps/menu.txt"));
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), c.plots ? "tone 1500 1\n" : "");
    if (c.plots) {
        EXPECT_EQ(snapshotRows(dir.path / "snaps/plot.txt")[5].substr(62, 11), "[ OPTIONS ]");
        EXPECT_EQ(test::fileLines(dir.path / "MIXED.ZYL")[1], "PLOT TITLE:        MIXED SAMPLES   ");
    } else {
        EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ScaleQuestion,
                         ::testing::Values(AnswerCase{"YesF10", "y{F10}", true}, AnswerCase{"YesDown", "Y{DOWN}", true},
                                           AnswerCase{"YesUp", "Y{UP}", false},
                                           AnswerCase{"YesEscape", "Y{ESC}", false},
                                           AnswerCase{"NoEscape", "{ESC}", false}),
                         [](const auto& p) { return p.param.name; });

// LSL 0 and USL 0 are cleared, count as no limits, and so let a
// logarithmic scale through; the plot writes the cleared lines.
TEST(PlotForms, ClearedLimitsAndALogScaleReachTheFile)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const auto r = runHeadless(dir.path, toDescriptionForm + enters(5) + "0{ENTER}0{DEL}{ENTER}{SNAP cleared}" +
                                             enters(5) + "1{ENTER}{ENTER}{ENTER}log{ENTER}Y{ENTER}{SNAP plot}{ESC}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto cleared = snapshotRows(dir.path / "snaps/cleared.txt");
    EXPECT_EQ(cleared[10].substr(43, 8), std::string(8, ' '));
    EXPECT_EQ(cleared[11].substr(43, 8), std::string(8, ' '));
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 1500 1\n");
    const auto lines = test::fileLines(dir.path / "MIXED.ZYL");
    ASSERT_GE(lines.size(), 19u);
    EXPECT_EQ(lines[6], "LSL:               " + std::string(7, ' '));
    EXPECT_EQ(lines[7], "USL:               " + std::string(7, ' '));
    EXPECT_EQ(lines[15], "SCALE MIN:         1       ");
    EXPECT_EQ(lines[18], "SCALE TYPE:        LOG");
}

// Without limits (both values 0, one of them perhaps "NONE") a logarithmic
// scale is let through and plotted: the limits are neither drawn nor
// transformed, and the rows show MIN and MAX.
TEST(PlotForms, ALogScaleWithoutLimitsPlots)
{
    for (const auto& [lsl, usl] : {std::pair<std::string, std::string>{"", ""}, {"NONE", "0"}, {"0", "NONE"}}) {
        SCOPED_TRACE(lsl + "/" + usl);
        TempDir dir;
        copyDatafile(dir.path, "MIXED");
        std::vector<std::string> lines = test::fileLines(dir.path / "MIXED.ZYL");
        lines[6] = "LSL:               " + lsl;
        lines[7] = "USL:               " + usl;
        lines[15] = "SCALE MIN:         1";
        lines[18] = "SCALE TYPE:        LOG";
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        test::writeText(dir.path / "MIXED.ZYL", text);
        const auto r = test::runZyl(dir.path, {"plot", "MIXED"});
        ASSERT_EQ(r.status, 0) << r.out << r.err;
        EXPECT_NE(r.out.substr(0, r.out.find('\n')).find("MIN       MAX"), std::string::npos) << r.out;
    }
}

// A negative LSL refuses a logarithmic scale with the limit box; the user
// is back on the description form, and Escape there writes nothing.
TEST(PlotForms, ALimitRefusalOfTheScaleTypeLeadsBackToTheLimits)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string before = readText(dir.path / "MIXED.ZYL");
    const auto r = runHeadless(dir.path, toDescriptionForm + enters(5) + "-1{ENTER}" + enters(6) +
                                             "1{ENTER}{ENTER}{ENTER}LOG{ENTER}{SNAP refused}x{SNAP description}"
                                             "{ESC}{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto box = snapshotRows(dir.path / "snaps/refused.txt");
    EXPECT_EQ(box[6].substr(50, 22), "Lower spec limit must ");
    EXPECT_EQ(box[7].substr(50, 20), "be >0 for LOG scale,");
    EXPECT_EQ(box[8].substr(50, 23), "and >=0 for SQRT scale!");
    EXPECT_EQ(box[9].substr(50, 22), "(Enter 'NONE' for one-");
    EXPECT_EQ(box[10].substr(50, 22), " sided specification.)");
    EXPECT_EQ(box[12].substr(50, 25), "Press any key to continue");
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\n");
    const auto description = snapshotRows(dir.path / "snaps/description.txt");
    EXPECT_NE(description[2].find("PLOT DESCRIPTION"), std::string::npos);
    EXPECT_EQ(description[10].substr(43, 7), "-1     ");
    EXPECT_TRUE(onMainMenu(dir.path / "snaps/menu.txt"));
    EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), before);
}

// Option 2 over a plot, the histogram turned on and F10: ZYL.CFG is
// written, the plot is drawn again with the new configuration, and the
// main menu's configuration form shows it.
TEST(PlotForms, TheConfigurationSavedFromThePlotRedrawsIt)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const auto r = runHeadless(dir.path, toDescriptionForm + enters(16) + "Y{ENTER}{SNAP plot}2" +
                                             "{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}Y{F10}{SNAP again}{ESC}2{SNAP form}"
                                             "{ESC}");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(readText(dir.path / "ZYL.CFG"), test::configurationFile({{19, "Y"}}));
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 1500 1\ntone 1500 1\n");
    EXPECT_EQ(snapshotRows(dir.path / "snaps/again.txt")[5].substr(62, 11), "[ OPTIONS ]");
    // The histograms stand above the plot area, which was empty before.
    const test::Png plot = test::readPng(dir.path / "snaps/plot.png");
    const test::Png again = test::readPng(dir.path / "snaps/again.png");
    const int top = test::pixelY(1000, 480) + 40, bottom = test::pixelY(800, 480) - 2;
    const int left = test::pixelX(100) + 2, right = test::pixelX(520) - 2;
    int changed = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            changed += plot.index(x, y) != again.index(x, y) ? 1 : 0;
    EXPECT_GT(changed, 100);
    EXPECT_EQ(snapshotRows(dir.path / "snaps/form.txt")[11].substr(39, 1), "Y");
}

}  // namespace
}  // namespace zyl
