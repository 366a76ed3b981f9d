// Make Plot as a user meets it through the screens: load a datafile, pass
// the description and scale forms to the plot and back to the menu, the
// refusals of each form, and the configuration form saved with F10 or left
// with Escape. Driven by headless key scripts.
#include <gtest/gtest.h>

#include <sstream>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using test::copyDatafile;
using test::Png;
using test::readPng;
using test::readText;
using test::runHeadless;
using test::runZyl;
using test::snapshotRows;
using test::TempDir;
namespace fs = std::filesystem;

// From the title screen to the loaded MIXED datafile and into its
// description form.
const std::string toDescriptionForm = "x3MIXED{ENTER}4";

// Every field of the description form (12) and of the scale form (4) left
// with Enter, and the scale accepted.
const std::string throughBothForms =
    test::repeatKeys("{ENTER}", 12) + "{SNAP scale}" + test::repeatKeys("{ENTER}", 4) + "{SNAP preview}Y{ENTER}";

std::string sound(const fs::path& dir) { return readText(dir / "snaps/sound.log"); }

// Pixels left of the options box (x up to 400) in which a snapshot of the
// plot differs from `zyl plot MIXED` on the same adapter; -1 when either
// picture is missing or not 640 x height.
int pixelsUnlikeTheBatchPlot(const fs::path& snapshot, const std::string& adapter, int height)
{
    const Png screen = readPng(snapshot);
    TempDir batchDir;
    copyDatafile(batchDir.path, "MIXED");
    runZyl(batchDir.path, {"plot", "MIXED", "--adapter", adapter, "--clock", "12-22-2026 10:00:00"});
    const Png batch = readPng(batchDir.path / "MIXED.png");
    if (screen.width != 640 || batch.width != 640 || screen.height != height || batch.height != height)
        return -1;
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x <= 400; ++x)
            differing += screen.at(x, y) != batch.at(x, y) ? 1 : 0;
    return differing;
}

TEST(MakePlot, BothFormsToThePlotAndBackToTheMenu)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const auto r = runHeadless(dir.path, toDescriptionForm + throughBothForms + "{SNAP plot}{ESC}{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;

    const auto scale = snapshotRows(dir.path / "snaps/scale.txt");
    EXPECT_NE(scale[2].find("PLOT SCALE SELECTION"), std::string::npos);
    EXPECT_EQ(scale[16].substr(4, 30), "LSL = 4             USL = 16  ");
    const auto preview = snapshotRows(dir.path / "snaps/preview.txt");
    EXPECT_EQ(preview[12].substr(11, 33), "Is this scale satisfactory (Y/N)?");
    // The format ##0.0 (5 characters) puts "Min" at column 66 and the
    // labels from column 70.
    EXPECT_EQ(preview[5].substr(65, 7), "Min 0.0");
    EXPECT_EQ(preview[10].substr(69, 4), "10.0");
    EXPECT_EQ(preview[15].substr(65, 8), "Max 20.0");

    // The options box over the finished plot, and its tone.
    const auto plot = snapshotRows(dir.path / "snaps/plot.txt");
    EXPECT_EQ(plot[5].substr(62, 11), "[ OPTIONS ]");
    EXPECT_EQ(plot[7].substr(59, 15), "1. PLOT / PRINT");
    EXPECT_EQ(plot[8].substr(59, 16), "2. CONFIGURATION");
    EXPECT_EQ(plot[10].substr(60, 15), "<ESC> TO RETURN");
    EXPECT_EQ(sound(dir.path), "tone 1500 1\n");

    // Left of the options box the picture is the one `zyl plot` draws.
    EXPECT_EQ(pixelsUnlikeTheBatchPlot(dir.path / "snaps/plot.png", "vga", 480), 0);

    // Back on the main menu; the summary shows the plot's estimate of the
    // frequency dataset's average.
    const auto menu = snapshotRows(dir.path / "snaps/menu.txt");
    EXPECT_NE(menu[7].find("[ MAIN MENU ]"), std::string::npos);
    EXPECT_EQ(menu[22].substr(0, 40), "  4) %FREQ B               25     10.245");

    // The datafile was written before the plot: the description as the
    // fields gave it back (upper case, filled to the field width, limits
    // trimmed), the data in their old order.
    const auto lines = test::fileLines(dir.path / "MIXED.ZYL");
    ASSERT_GE(lines.size(), 24u);
    EXPECT_EQ(lines[1], "PLOT TITLE:        MIXED SAMPLES   ");
    EXPECT_EQ(lines[4], "SCALE HEADING:     LENGTH (MM)" + std::string(23, ' '));
    EXPECT_EQ(lines[6], "LSL:               4");
    EXPECT_EQ(lines[7], "USL:               16");
    EXPECT_EQ(lines[8], "LEGEND #1:         PARTS A         ");
    EXPECT_EQ(lines[15], "SCALE MIN:         0       ");
    EXPECT_EQ(lines[18], "SCALE TYPE:        LIN");
    EXPECT_EQ(lines[22], " 8.2 ");
    EXPECT_EQ(lines[23], " 9.1 ");
}

TEST(MakePlot, InGraphicsMode9AndOnMonochromeTheScreenIsTheBatchPlot)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"EGA"}, std::vector<std::string>{"--adapter", "mono"}}) {
        TempDir dir;
        copyDatafile(dir.path, "MIXED");
        const auto r = runHeadless(dir.path, toDescriptionForm + throughBothForms + "{SNAP plot}{ESC}", args);
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_EQ(pixelsUnlikeTheBatchPlot(dir.path / "snaps/plot.png", args.size() == 1 ? "ega" : "mono", 350), 0)
            << args.back();
    }
}

// Every plot writes the model as it stands, sorted by an earlier plot.
TEST(MakePlot, TheSecondPlotWritesTheSortedData)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const auto r =
        runHeadless(dir.path, toDescriptionForm + throughBothForms + "{ESC}4" + throughBothForms + "{ESC}{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto lines = test::fileLines(dir.path / "MIXED.ZYL");
    ASSERT_GE(lines.size(), 34u);
    EXPECT_EQ(lines[21], " 12 = SAMPLE SIZE");
    const std::vector<std::string> sorted = {" 8.2 ",  " 8.7 ",  " 9.1 ",  " 9.5 ", " 9.8 ",  " 10.1 ",
                                             " 10.4 ", " 10.6 ", " 10.9 ", " 11 ",  " 11.6 ", " 12.3 "};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 22, lines.begin() + 34), sorted);
}

// Escape in the description form plots and writes nothing, but the edits
// stay in memory: the next plot writes them.
TEST(MakePlot, EditsLeftWithEscapeReachTheFileWithTheNextPlot)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string before = readText(dir.path / "MIXED.ZYL");
    const auto r =
        runHeadless(dir.path, toDescriptionForm + "new title{ESC}{SNAP menu}4{SNAP form}" + throughBothForms + "{ESC}");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(snapshotRows(dir.path / "snaps/form.txt")[5].substr(43, 16), "NEW TITLEPLES   ");
    EXPECT_EQ(test::fileLines(dir.path / "MIXED.ZYL")[1], "PLOT TITLE:        NEW TITLEPLES   ");
}

TEST(MakePlot, OptionTwoThenEscapeRedrawsThePlotUnchanged)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const auto r = runHeadless(dir.path, toDescriptionForm + throughBothForms +
                                             "{SNAP plot}2{SNAP form}{ESC}"
                                             "{SNAP again}{ESC}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto form = snapshotRows(dir.path / "snaps/form.txt");
    EXPECT_NE(form[2].find("PLOT CONFIGURATION"), std::string::npos);
    EXPECT_EQ(readText(dir.path / "snaps/plot.png"), readText(dir.path / "snaps/again.png"));
    EXPECT_FALSE(fs::exists(dir.path / "ZYL.CFG"));
}

// Keys typed while the plot is drawn: Escape abandons it at once (no
// options box, no tone; the datafile is already written), any other key is
// dropped.
TEST(MakePlot, EscapeWhileDrawingAbandonsThePlotOtherKeysAreDropped)
{
    {
        TempDir dir;
        copyDatafile(dir.path, "MIXED");
        const auto r = runHeadless(dir.path, toDescriptionForm + throughBothForms + "{AHEAD}{ESC}{SNAP menu}");
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_NE(snapshotRows(dir.path / "snaps/menu.txt")[7].find("[ MAIN MENU ]"), std::string::npos);
        EXPECT_EQ(sound(dir.path), "");
        EXPECT_EQ(test::fileLines(dir.path / "MIXED.ZYL")[1], "PLOT TITLE:        MIXED SAMPLES   ");
    }
    {
        TempDir dir;
        copyDatafile(dir.path, "MIXED");
        const auto r = runHeadless(dir.path, toDescriptionForm + throughBothForms + "{AHEAD}z{SNAP plot}{ESC}");
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_EQ(snapshotRows(dir.path / "snaps/plot.txt")[5].substr(62, 11), "[ OPTIONS ]");
        EXPECT_EQ(sound(dir.path), "tone 1500 1\n");
    }
}

TEST(MakePlot, TheDescriptionFormRefusesEqualLimits)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string before = readText(dir.path / "MIXED.ZYL");
    // Five fields down to LSL, then LSL 5 and USL 5.
    const auto r = runHeadless(dir.path, toDescriptionForm + test::repeatKeys("{ENTER}", 5) +
                                             "5{ENTER}5{DEL}{ENTER}"
                                             "{SNAP refused}x{SNAP again}"
                                             "{ESC}{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto box = snapshotRows(dir.path / "snaps/refused.txt");
    EXPECT_EQ(box[6].substr(50, 22), "Lower spec limit must ");
    EXPECT_EQ(box[7].substr(50, 23), "be less than upper spec");
    EXPECT_EQ(box[8].substr(50, 21), "limit!  (Enter 'NONE'");
    EXPECT_EQ(box[9].substr(50, 20), "for one-sided spec.)");
    EXPECT_EQ(box[11].substr(50, 25), "Press any key to continue");
    EXPECT_EQ(sound(dir.path), "tone 50 10\n");
    // The form is drawn again with the limits as typed; Escape plots
    // nothing and writes nothing.
    const auto again = snapshotRows(dir.path / "snaps/again.txt");
    EXPECT_EQ(again[10].substr(43, 7), "5      ");
    EXPECT_EQ(again[11].substr(43, 7), "5      ");
    EXPECT_NE(snapshotRows(dir.path / "snaps/menu.txt")[7].find("[ MAIN MENU ]"), std::string::npos);
    EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), before);
}

TEST(MakePlot, TheScaleFormRefusesAMaximumNotAboveTheMinimum)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string before = readText(dir.path / "MIXED.ZYL");
    // Minimum 20 (typed over 0), maximum 20.
    const auto r = runHeadless(dir.path, toDescriptionForm + test::repeatKeys("{ENTER}", 12) +
                                             "20{ENTER}{ENTER}{SNAP refused}x{SNAP again}{ESC}{SNAP description}"
                                             "{ESC}{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto box = snapshotRows(dir.path / "snaps/refused.txt");
    EXPECT_EQ(box[6].substr(50, 20), "Max must be greater ");
    EXPECT_EQ(box[7].substr(50, 9), "than min!");
    EXPECT_EQ(box[10].substr(50, 25), "Press any key to continue");
    EXPECT_EQ(sound(dir.path), "tone 50 10\n");
    const auto again = snapshotRows(dir.path / "snaps/again.txt");
    EXPECT_NE(again[2].find("PLOT SCALE SELECTION"), std::string::npos);
    EXPECT_EQ(again[6].substr(37, 8), "20      ");
    EXPECT_NE(snapshotRows(dir.path / "snaps/description.txt")[2].find("PLOT DESCRIPTION"), std::string::npos);
    EXPECT_NE(snapshotRows(dir.path / "snaps/menu.txt")[7].find("[ MAIN MENU ]"), std::string::npos);
    EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), before);
}

// Main menu 2: normal line kept, sigma scale 5 refused and 4 typed, C4
// correction and histogram on, then F10.
TEST(MakePlot, TheConfigurationFormSavedWithF10IsReadBack)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const auto r = runHeadless(dir.path, "x2{ENTER}5{ENTER}{SNAP refused}4{ENTER}{ENTER}Y{ENTER}{ENTER}Y{F10}"
                                         "{SNAP menu}2{SNAP again}{ESC}");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(sound(dir.path), "tone 50 10\n");
    EXPECT_EQ(snapshotRows(dir.path / "snaps/refused.txt")[7].substr(39, 1), "5");
    EXPECT_EQ(readText(dir.path / "ZYL.CFG"), test::configurationFile({{2, "4"}, {16, "Y"}, {19, "Y"}}));
    const auto again = snapshotRows(dir.path / "snaps/again.txt");
    EXPECT_EQ(again[6].substr(39, 1), "Y");
    EXPECT_EQ(again[7].substr(39, 1), "4");
    EXPECT_EQ(again[8].substr(39, 2), "N ");
    EXPECT_EQ(again[9].substr(39, 1), "Y");
    EXPECT_EQ(again[11].substr(39, 1), "Y");
    EXPECT_EQ(again[18].substr(62, 1), "1");
    EXPECT_EQ(again[19].substr(62, 4), "LPT1");
    // The plot in this folder now reads the saved configuration.
    const auto plot = runZyl(dir.path, {"plot", "MIXED"});
    ASSERT_EQ(plot.status, 0) << plot.err;
    EXPECT_EQ(plot.out.substr(0, plot.out.find('\n')), "FILE: MIXED\tN      AVG    SD/C4   %UND   %OVR   CP  CPK");
}

TEST(MakePlot, TheConfigurationFormLeftWithEscapeChangesNothing)
{
    {
        TempDir dir;
        const auto r = runHeadless(dir.path, "x2N{ENTER}4{ENTER}{ENTER}Y{ESC}{SNAP menu}2{SNAP again}{ESC}");
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_FALSE(fs::exists(dir.path / "ZYL.CFG"));
        const auto again = snapshotRows(dir.path / "snaps/again.txt");
        EXPECT_EQ(again[6].substr(39, 1), "Y");
        EXPECT_EQ(again[7].substr(39, 1), "3");
        EXPECT_EQ(again[8].substr(39, 2), "N ");
    }
    {
        TempDir dir;
        const std::string saved = test::configurationFile({{2, "4"}, {17, "3"}});
        test::writeText(dir.path / "ZYL.CFG", saved);
        const auto r = runHeadless(dir.path, "x2{ENTER}3{ENTER}{ENTER}Y{ESC}2{SNAP again}{ESC}");
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_EQ(readText(dir.path / "ZYL.CFG"), saved);
        const auto again = snapshotRows(dir.path / "snaps/again.txt");
        EXPECT_EQ(again[7].substr(39, 1), "4");
        EXPECT_EQ(again[9].substr(39, 1), "N");
        EXPECT_EQ(again[9].substr(71, 1), "3");
    }
}

// An empty ZYL.CFG leaves the sigma scale empty, and the plot divides by it
// once it has cleared the graphics screen: the error box stands alone on a
// blank screen, not over the scale form the plot was asked from.
TEST(MakePlot, ASigmaScaleOfNoughtFailsOverTheClearedScreen)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    test::writeText(dir.path / "ZYL.CFG", "");
    const auto r = runHeadless(dir.path, toDescriptionForm + throughBothForms + "{SNAP box}");
    EXPECT_EQ(r.status, 3) << r.err;
    const std::vector<std::string> rows = snapshotRows(dir.path / "snaps/box.txt");
    ASSERT_GE(rows.size(), 26u);
    EXPECT_EQ(rows[10].substr(19, 31), "\xBA ERROR # 11 : DIVISION BY ZERO");
    for (int row = 1; row <= 25; ++row) {
        std::string outside = rows[static_cast<std::size_t>(row)];
        if (row >= 8 && row <= 16)
            outside.replace(19, 44, 44, ' ');  // the box, columns 20 to 63
        EXPECT_EQ(outside, std::string(80, ' ')) << "row " << row;
    }
}

}  // namespace
}  // namespace zyl
