// The program checked from outside: headless sessions of the real binary,
// the rows, columns, texts and colours of its screens, the pixels of the
// title picture, the summaries of datafiles of every kind against figures
// worked out apart from the program (the literal rows below follow from the
// formulas of the statistics and the rules of the digit masks, not from a
// run of the program), byte exact round trips, ZYL.CFG variants and the
// failure paths.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "e2e/PlotFixture.h"
#include "e2e/SnapshotCells.h"
#include "support/PngFile.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::Cells;
using test::expectCells;
using test::Png;
using test::readPng;
using test::readText;
using test::runHeadless;
using test::Snapshot;
using test::snapshot;
using test::snapshotRows;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

const fs::path samplesDir = fs::path(ZYL_SOURCE_DIR) / "samples";

// --- Screens ----------------------------------------------------------------

std::string times(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

std::string padded(std::string row)
{
    row.resize(80, ' ');
    return row;
}

// CP437 frame and shadow characters.
const std::string tl = "\xC9", tr = "\xBB", bl = "\xC8", br = "\xBC", v = "\xBA";
constexpr char lowerHalf = '\xDC', fullBlock = '\xDB', upperHalf = '\xDF';

// --- Datafiles ---------------------------------------------------------------

constexpr std::array<const char*, 19> labels = {
    "PLOT TITLE:        ", "DESCRIPTION #1:    ", "DESCRIPTION #2:    ", "SCALE HEADING:     ", "USER ID:           ",
    "LSL:               ", "USL:               ", "LEGEND #1:         ", "LEGEND #2:         ", "LEGEND #3:         ",
    "LEGEND #4:         ", "LEGEND #5:         ", "NOT USED           ", "NOT USED           ", "SCALE MIN:         ",
    "SCALE MAX:         ", "SCALE DEC PTS:     ", "SCALE TYPE:        ", "NOT USED           "};

struct DatasetLines {
    std::string legend, countLine;
    std::vector<std::string> numberLines;
};

// A datafile as a user's editor might leave it: the given count lines and
// number lines, no limits, a linear scale 0 to 10.
std::string datafileText(const std::string& title, const std::vector<DatasetLines>& sets,
                         const std::string& eol = "\r\n")
{
    std::array<std::string, 19> d{};
    d[0] = title;
    d[5] = d[6] = "NONE";
    for (std::size_t k = 0; k < 5; ++k)
        d[7 + k] = k < sets.size() ? sets[k].legend : "";
    d[14] = "0";
    d[15] = "10";
    d[16] = "1";
    d[17] = "LIN";
    std::string text = "ZYL V3.30" + eol;
    for (std::size_t i = 0; i < labels.size(); ++i)
        text += labels[i] + d[i] + eol;
    for (std::size_t k = 0; k < 5; ++k) {
        text += "DATASET #" + std::to_string(k + 1) + ":        " + d[7 + k] + eol;
        if (k >= sets.size()) {
            text += " 0 = SAMPLE SIZE" + eol;
            continue;
        }
        text += sets[k].countLine + eol;
        for (const auto& line : sets[k].numberLines)
            text += line + eol;
    }
    return text;
}

// Numbers in exponent form, several to a line, a count line without its
// text, large and negative values, one value, an odd frequency count.
const std::vector<DatasetLines> expo = {{"BORE", "6", {"1.5E+01,1.425E1", "1.62e+01 15.5", " 1.49E+01 ", "146E-1"}},
                                        {"LOADS", " 4 = SAMPLE SIZE", {"12345.6", "23456.75", "1.5E+06", "98765.4"}},
                                        {"OFFSET", " 4 = SAMPLE SIZE", {"-.25,-.5,-1.25", "-2E-1"}},
                                        {"ONE", " 1 = SAMPLE SIZE", {"7.25E+02"}},
                                        {"%HEIGHTS", " 5 = SAMPLE SIZE", {"10", "2", "20", "3", "30"}}};

// Counts that round half to even (2.5 to 2, 3.5 to 4), a count of 0,
// small and negative values, frequencies that add up to a half.
const std::vector<DatasetLines> counts = {{"MICRONS", "2.5 = SAMPLE SIZE", {".004", ".006"}},
                                          {"MM", "3.5", {"999.5", "1000.5", "1001.25", "2000"}},
                                          {"EMPTY", "0", {}},
                                          {"NEG", " 3 = SAMPLE SIZE", {"-12000", "-15000.5", "-20000"}},
                                          {"%HALVES", " 4", {"1.5", ".5", "2.5", "2"}}};

// Below -999999, a value wider than its mask, frequencies in exponent form
// on one line, counts in exponent form.
const std::vector<DatasetLines> wide = {{"MILLIONS", " 3 = SAMPLE SIZE", {"-1.5E+06", "-1.52E+06", "-1.54E+06"}},
                                        {"HUGE", "1", {"1.5E+09"}},
                                        {"%CLASSES", " 4 = SAMPLE SIZE", {"1.0E+01,4,1.2E+01,6"}},
                                        {"HALF", "2.5E+00 = SAMPLE SIZE", {"5,7"}},
                                        {"ONELINE", "3.5E0", {"1 2 3 4"}}};

// The last frequency of the last dataset is missing: it reads as 0.
const std::vector<DatasetLines> missing = {
    {"A", " 2", {"1", "3"}}, {"", "0", {}}, {"", "0", {}}, {"", "0", {}}, {"%LAST", " 4", {"10", "2", "20"}}};

std::string configuration(bool c4) { return test::configurationFile({{16, c4 ? "Y" : "N"}}); }

// --- Title screen ------------------------------------------------------------

// What a pixel of the title picture shows: the desktop, the ink of the
// lines and the version text, the title text (colour 1) or curve i.
enum class Role { Desktop, Ink, TitleText, Curve1, Curve2, Curve3, Curve4 };

struct TitlePixel {
    int x, y;
    Role role;
};

// Places worked out from the drawing steps: the two lines y 175 and 176
// from x 70 to 552; "VERSION 3.30A" at (222, 250) and (223, 250), two
// pixels a unit, a character every 16 pixels ("V" at 222, "E" at 238, "O"
// at 302, "." at 366, "A" at 414); "Velmaris" at (65, 200) and (66, 200),
// a character every 22 pixels, its "a" drawn with the glyph of "{" at 153;
// curve points (30x + 307, 175 - 175 d / 0.75) where no later curve passes.
const std::vector<TitlePixel> titlePixels = {
    {10, 10, Role::Desktop},
    {639, 349, Role::Desktop},
    {350, 240, Role::Desktop},
    {306, 256, Role::Desktop},  // inside the O
    {418, 262, Role::Desktop},  // between the legs of the A
    {248, 250, Role::Desktop},  // right of the top bar of the E
    {246, 256, Role::Desktop},  // right of the shorter middle bar of the E
    {226, 250, Role::Desktop},  // in the opening of the V
    {307, 34, Role::Desktop},   // above the highest curve
    {69, 175, Role::Desktop},
    {553, 176, Role::Desktop},
    {100, 174, Role::Desktop},
    {100, 177, Role::Desktop},
    // Inside and beside the letters of VELMARIS, one every 22 pixels from x 65.
    {91, 203, Role::Desktop},
    {91, 209, Role::Desktop},
    {97, 206, Role::Desktop},   // E
    {114, 205, Role::Desktop},  // L
    {135, 210, Role::Desktop},  // M
    {157, 204, Role::Desktop},
    {157, 211, Role::Desktop},  // A
    {70, 175, Role::Ink},
    {70, 176, Role::Ink},
    {552, 175, Role::Ink},
    {552, 176, Role::Ink},
    {300, 176, Role::Ink},
    {222, 250, Role::Ink},
    {223, 250, Role::Ink},
    {226, 262, Role::Ink},
    {227, 262, Role::Ink},
    {238, 250, Role::Ink},
    {247, 250, Role::Ink},
    {245, 256, Role::Ink},
    {238, 262, Role::Ink},
    {247, 262, Role::Ink},
    {366, 260, Role::Ink},
    {369, 262, Role::Ink},
    {305, 250, Role::Ink},
    {303, 251, Role::Ink},
    {418, 258, Role::Ink},
    {414, 262, Role::Ink},
    {423, 262, Role::Ink},
    {65, 200, Role::TitleText},
    {66, 200, Role::TitleText},
    {65, 206, Role::TitleText},  // V
    {66, 206, Role::TitleText},
    {73, 200, Role::TitleText},
    {69, 212, Role::TitleText},
    {87, 200, Role::TitleText},
    {96, 200, Role::TitleText},
    {94, 206, Role::TitleText},  // E
    {96, 212, Role::TitleText},
    {88, 209, Role::TitleText},
    {109, 205, Role::TitleText},
    {118, 212, Role::TitleText},  // L
    {140, 205, Role::TitleText},
    {135, 204, Role::TitleText},  // M
    {153, 210, Role::TitleText},
    {157, 208, Role::TitleText},
    {162, 205, Role::TitleText},  // A
    {157, 200, Role::TitleText},
    {175, 210, Role::TitleText},
    {181, 206, Role::TitleText},
    {183, 202, Role::TitleText},  // R
    {201, 205, Role::TitleText},
    {202, 205, Role::TitleText},
    {199, 212, Role::TitleText},  // I
    {219, 212, Role::TitleText},  // S
    {307, 36, Role::Curve1},
    {307, 35, Role::Curve1},
    {271, 171, Role::Curve1},
    {343, 171, Role::Curve1},
    {307, 71, Role::Curve2},
    {248, 170, Role::Curve2},
    {366, 170, Role::Curve2},
    {307, 99, Role::Curve3},
    {199, 171, Role::Curve3},
    {415, 171, Role::Curve3},
    {307, 116, Role::Curve4},
    {136, 171, Role::Curve4},
    {478, 171, Role::Curve4}};

int colourOf(Role role, bool colourDisplay)
{
    if (!colourDisplay)
        return role == Role::Desktop ? 0 : 1;
    switch (role) {
    case Role::Desktop: return 3;
    case Role::Ink: return 0;
    case Role::TitleText: return 1;
    case Role::Curve1: return 14;
    case Role::Curve2: return 10;
    case Role::Curve3: return 13;
    case Role::Curve4: return 1;
    }
    return -1;
}

struct TitleCase {
    const char* what;
    std::vector<std::string> args;
    int height;
    bool colourDisplay;
};

class AcceptanceTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(AcceptanceTitle, PixelsAtTheirComputedPlaces)
{
    const TitleCase& c = GetParam();
    TempDir dir;
    const auto r = runHeadless(dir.path, "{SNAP title}", c.args);
    EXPECT_EQ(r.status, 3) << r.err;
    const Png title = readPng(dir.path / "snaps/title.png");
    ASSERT_EQ(title.width, 640);
    ASSERT_EQ(title.height, c.height);
    for (const TitlePixel& p : titlePixels)
        EXPECT_EQ(title.index(p.x, p.y), colourOf(p.role, c.colourDisplay)) << "pixel (" << p.x << ", " << p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Adapters, AcceptanceTitle,
                         ::testing::Values(TitleCase{"Vga", {}, 480, true}, TitleCase{"Ega", {"EGA"}, 350, true},
                                           TitleCase{"Mono", {"--adapter", "mono"}, 350, false}),
                         [](const auto& param) { return std::string(param.param.what); });

// A key typed together with the one that leaves the title screen is
// dropped by the pause after it.
TEST(Acceptance, KeysTypedAheadOfTheTitleScreenAreDropped)
{
    TempDir dir;
    const auto r = runHeadless(dir.path, "x{AHEAD}3{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto rows = snapshotRows(dir.path / "snaps/menu.txt");
    EXPECT_EQ(rows[7].substr(34, 13), "[ MAIN MENU ]");
    EXPECT_EQ(rows[17], std::string(80, ' '));
}

// The quit confirmed with "y", and a machine without graphics: the text
// screen is left cleared in 7 on 0.
TEST(Acceptance, TheProgramEndsOnACleared7On0Screen)
{
    struct Ending {
        std::string keys;
        std::vector<std::string> args;
        int status;
        std::string firstRow;
    };
    for (const Ending& e : {Ending{"x{ESC}y{ENTER}", {}, 0, ""},
                            Ending{"", {"--adapter", "none"}, 1, "ZYL V3.30 REQUIRES EGA COLOR MONITOR"}}) {
        TempDir dir;
        const auto r = runHeadless(dir.path, e.keys, e.args);
        EXPECT_EQ(r.status, e.status) << r.err;
        const Snapshot end = snapshot(dir.path, "end");
        expectCells(end, {"end", 1, 1, padded(e.firstRow), 7, 0});
        for (int row = 2; row <= 25; ++row)
            expectCells(end, {"end", row, 1, times(80, ' '), 7, 0});
    }
}

// --- Texts and colours of the menu, the load dialog and the error box -------

TEST(Acceptance, TextsAndColoursOfTheScreens)
{
    TempDir dir;
    for (const char* name : {"RAW.ZYL", "FIVE.ZYL"})
        fs::copy_file(samplesDir / name, dir.path / name);
    writeText(dir.path / "NOTES.ZYL", "Shopping list\r\nmilk, eggs\r\n");
    // A file refused after its header: the loading message is left on the screen.
    writeText(dir.path / "BAD.ZYL", datafileText("BAD", {{"A", " 2", {" 1 ", "abc"}}}));
    const std::string raw = readText(dir.path / "RAW.ZYL");
    writeText(dir.path / "CUT.ZYL", raw.substr(0, raw.size() - 200));
    const auto r = runHeadless(dir.path, "x{SNAP menu}4{SNAP refused}{ESC}{SNAP quit}{ESC}3{SNAP prompt}NOTES{ENTER}"
                                         "{SNAP format}x3BAD{ENTER}{SNAP loading}x3RAW{ENTER}{SNAP summary}"
                                         "3CUT{ENTER}{SNAP box}{ESC}");
    EXPECT_EQ(r.status, 1) << r.err;

    const std::vector<Cells> cells = {
        // The main menu on the cyan desktop.
        {"menu", 1, 1, times(80, ' '), 1, 3},
        {"menu", 2, 25, tl + times(31, '\xCD') + tr, 11, 1},
        {"menu", 3, 26, " Velmaris V3.30 ", 11, 1},
        {"menu", 2, 58, times(2, lowerHalf), 0, 3},
        {"menu", 3, 58, times(2, fullBlock), 0, 3},
        {"menu", 5, 27, times(33, upperHalf), 0, 3},
        {"menu", 7, 22, tl, 11, 1},
        {"menu", 7, 35, "[ MAIN MENU ]", 11, 1},
        {"menu", 15, 25, "[ ESC=QUIT ]", 11, 1},
        {"menu", 15, 47, "[ F1=HELP ]", 11, 1},
        {"menu", 15, 60, br, 11, 1},
        {"menu", 9, 30, "1. ", 11, 1},
        {"menu", 9, 33, "Datafile Management", 3, 1},
        {"menu", 10, 30, "2. ", 11, 1},
        {"menu", 10, 33, "Plot Configuration", 3, 1},
        {"menu", 11, 30, "3. ", 11, 1},
        {"menu", 11, 33, "Load Datafile", 3, 1},
        {"menu", 12, 30, "4. ", 11, 1},
        {"menu", 12, 33, "Make Plot", 3, 1},
        {"menu", 13, 30, "A. ", 11, 1},
        {"menu", 13, 33, "About ZYL", 3, 1},
        {"menu", 8, 61, times(2, fullBlock), 0, 3},
        {"menu", 16, 24, times(39, upperHalf), 0, 3},
        {"menu", 18, 1, times(80, ' '), 1, 3},  // no summary before a load
        {"refused", 14, 29, "Must load datafile first!", 15, 1},
        // The quit question over the cleared place of the menu window.
        {"quit", 7, 22, times(41, ' '), 1, 3},
        {"quit", 16, 22, times(41, ' '), 1, 3},
        {"quit", 9, 25, tl + times(11, '\xCD'), 15, 4},
        {"quit", 9, 37, "[ QUIT ]", 15, 4},
        {"quit", 11, 30, "ARE YOU SURE (Y/N)? N", 15, 4},
        {"quit", 13, 56, br, 15, 4},
        {"quit", 9, 57, times(2, lowerHalf), 0, 3},
        {"quit", 14, 27, times(32, upperHalf), 0, 3},
        // The page of names and the load prompt.
        {"prompt", 4, 63, "\x19 next, ", 0, 3},
        {"prompt", 5, 63, "\x18 previous", 0, 3},
        {"prompt", 6, 1, times(80, ' '), 0, 1},
        {"prompt", 7, 1, " BAD       CUT       FIVE      NOTES     RAW", 15, 1},
        {"prompt", 13, 1, times(80, ' '), 0, 1},
        {"prompt", 14, 1, times(80, ' '), 0, 3},
        {"prompt", 15, 18, tl, 11, 1},
        {"prompt", 15, 65, tr, 11, 1},
        {"prompt", 17, 23, "What file do you wish to load?", 11, 1},
        {"prompt", 17, 54, times(8, ' '), 15, 4},
        {"prompt", 20, 18, bl, 11, 1},
        {"prompt", 21, 20, times(48, upperHalf), 0, 3},
        // The refusal over the blue page: its shadow redrawn black on blue.
        {"format", 8, 8, tl, 11, 1},
        {"format", 9, 12, "Datafile not in correct format - press any key to continue.", 11, 1},
        {"format", 8, 74, times(2, lowerHalf), 0, 1},
        {"format", 9, 74, times(2, fullBlock), 0, 3},
        {"format", 11, 10, times(66, upperHalf), 0, 1},
        {"format", 17, 54, "NOTES   ", 15, 4},
        // The loading message (blinking white on blue) in the prompt window.
        {"loading", 19, 25, "       Loading datafile...     ", 15, 1},
        {"loading", 9, 12, "Datafile not in correct format - press any key to continue.", 11, 1},
        // The summary under the menu.
        {"summary", 18, 3, "Datafile: ", 1, 3},
        {"summary", 18, 13, "RAW", 15, 3},
        {"summary", 18, 28, "n", 1, 3},
        {"summary", 18, 39, "Avg", 1, 3},
        {"summary", 18, 51, "\xE5", 1, 3},
        {"summary", 18, 62, "Min", 1, 3},
        {"summary", 18, 73, "Max ", 1, 3},
        {"summary", 19, 2, " 1) ", 15, 3},
        {"summary", 19, 6, "DIAMETERS             60     24.99873   0.0078758   24.98300   25.01700", 0, 3},
        {"summary", 20, 2, " 2) " + times(72, ' '), 15, 3},
        // The error box on the text screen.
        {"box", 8, 20, tl + times(16, '\xCD'), 15, 4},
        {"box", 8, 37, "[ OOPS! ]", 15, 4},
        {"box", 8, 63, tr, 15, 4},
        {"box", 9, 20, v + times(42, ' ') + v, 15, 4},
        {"box", 10, 22, "ERROR # 62 : INPUT PAST END OF FILE", 15, 4},
        {"box", 12, 22, "You may abort ZYL by pressing the <ESC>", 15, 4},
        {"box", 13, 22, "key, or you may attempt to restart ZYL", 15, 4},
        {"box", 14, 22, "by pressing any other key.", 15, 4},
        {"box", 16, 20, bl + times(42, '\xCD') + br, 15, 4},
    };
    std::map<std::string, Snapshot> snaps;
    for (const Cells& c : cells) {
        if (snaps.count(c.snap) == 0)
            snaps[c.snap] = snapshot(dir.path, c.snap);
        expectCells(snaps[c.snap], c);
    }

    // Refusal beeps, the error box's tone, and nothing else.
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"),
              "tone 50 10\ntone 1000 3\ntone 2000 3\ntone 1000 3\ntone 2000 3\ntone 50 10\ntone 50 10\ntone 50 20\n");
    // Escape in the error box: 7 on 0, cleared, status 1.
    const Snapshot end = snapshot(dir.path, "end");
    expectCells(end, {"end", 1, 1, times(80, ' '), 7, 0});
    expectCells(end, {"end", 25, 1, times(80, ' '), 7, 0});
}

// --- Summaries of datafiles of every kind --------------------------------------

struct SummaryCase {
    const char* name;
    std::vector<DatasetLines> sets;
    std::string eol;
    bool c4;
    std::array<std::string, 5> rows;  // rows 19 to 23 from column 1
};

class AcceptanceSummary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(AcceptanceSummary, FiguresAsComputedApart)
{
    const SummaryCase& c = GetParam();
    TempDir dir;
    writeText(dir.path / (std::string(c.name) + ".ZYL"), datafileText(c.name, c.sets, c.eol));
    writeText(dir.path / "ZYL.CFG", configuration(c.c4));
    const std::string before = readText(dir.path / (std::string(c.name) + ".ZYL"));
    // The name typed in lower case.
    std::string typed = c.name;
    for (char& ch : typed)
        ch = static_cast<char>(ch - 'A' + 'a');
    const auto r = runHeadless(dir.path, "x3" + typed + "{ENTER}{SNAP summary}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto rows = snapshotRows(dir.path / "snaps/summary.txt");
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(rows[18], padded(std::string("  Datafile: ") + padded(c.name).substr(0, 15) + "n          Avg         " +
                               (c.c4 ? "\xE5/C4       " : "\xE5          ") + "Min        Max"));
    for (std::size_t k = 0; k < 5; ++k)
        EXPECT_EQ(rows[19 + k], padded(c.rows[k])) << "dataset " << k + 1;
    EXPECT_EQ(readText(dir.path / (std::string(c.name) + ".ZYL")), before);  // loading never writes
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "");
}

const std::array<std::string, 5> expoRows = {
    "  1) BORE                   6     15.07500    0.691195   14.25000   16.20000",
    "  2) LOADS                  4     408641.9      728584    12345.6    1500000",
    "  3) OFFSET                 4     -0.55000    0.484768     -1.250   -0.20000",
    "  4) ONE                    1     725.0000",
    "  5) %HEIGHTS               5     16.00000               10.00000   20.00000"};

INSTANTIATE_TEST_SUITE_P(
    Datafiles, AcceptanceSummary,
    ::testing::Values(
        SummaryCase{"EXPO", expo, "\r\n", false, expoRows},
        SummaryCase{"EXPO", expo, "\n", false, expoRows},  // lone line feeds read the same
        SummaryCase{"EXPO",
                    expo,
                    "\r\n",
                    true,
                    {"  1) BORE                   6     15.07500    0.726401   14.25000   16.20000",
                     "  2) LOADS                  4     408641.9      790807    12345.6    1500000",
                     "  3) OFFSET                 4     -0.55000    0.526168     -1.250   -0.20000",
                     "  4) ONE                    1     725.0000",
                     "  5) %HEIGHTS               5     16.00000               10.00000   20.00000"}},
        SummaryCase{"COUNTS",
                    counts,
                    "\r\n",
                    false,
                    {"  1) MICRONS                2     0.005000   0.0014142   0.004000   0.006000",
                     "  2) MM                     4     1250.312    499.7922    999.500   2000.000", "  3)",
                     "  4) NEG                    3     -15666.8    4041.411   -20000.0   -12000.0",
                     "  5) %HALVES                2      2.30000                1.50000    2.50000"}},
        SummaryCase{"COUNTS",
                    counts,
                    "\r\n",
                    true,
                    {"  1) MICRONS                2     0.005000   0.0017725   0.004000   0.006000",
                     "  2) MM                     4     1250.312    542.4754    999.500   2000.000", "  3)",
                     "  4) NEG                    3     -15666.8    4560.243   -20000.0   -12000.0",
                     "  5) %HALVES                2      2.30000                1.50000    2.50000"}},
        SummaryCase{"WIDE",
                    wide,
                    "\r\n",
                    false,
                    {"  1) MILLIONS               3     -1520000    20000.00   -1540000   -1500000",
                     "  2) HUGE                   1    %1500000000",
                     "  3) %CLASSES              10     11.20000               10.00000   12.00000",
                     "  4) HALF                   2      6.00000      1.4142    5.00000    7.00000",
                     "  5) ONELINE                4      2.50000      1.2910    1.00000    4.00000"}},
        SummaryCase{"WIDE",
                    wide,
                    "\r\n",
                    true,
                    {"  1) MILLIONS               3     -1520000    22567.58   -1540000   -1500000",
                     "  2) HUGE                   1    %1500000000",
                     "  3) %CLASSES              10     11.20000               10.00000   12.00000",
                     "  4) HALF                   2      6.00000      1.7725    5.00000    7.00000",
                     "  5) ONELINE                4      2.50000      1.4012    1.00000    4.00000"}},
        SummaryCase{"MISSING",
                    missing,
                    "\r\n",
                    false,
                    {"  1) A                      2      2.00000      1.4142    1.00000    3.00000", "  2)", "  3)",
                     "  4)", "  5) %LAST                  2     10.00000               10.00000   20.00000"}}),
    [](const auto& param) {
        return std::string(param.param.name) + (param.param.eol == "\n" ? "Lf" : "") + (param.param.c4 ? "C4" : "");
    });

// --- ZYL.CFG -----------------------------------------------------------------

struct ConfigurationCase {
    const char* what;
    std::string file;  // empty: no ZYL.CFG
    bool c4;
};

std::string lines(const std::vector<std::string>& values, const std::string& eol = "\r\n")
{
    std::string text;
    for (const auto& value : values)
        text += value + eol;
    return text;
}

const std::vector<std::string> c4Values = {"Y", "3", "N", "LIN", "1",    "1", "1", "1", "2", "3",
                                           "4", "5", "6", "1",   "LPT1", "Y", "6", "N", "N", "N"};

std::vector<std::string> withValue(std::vector<std::string> values, std::size_t position, const std::string& text)
{
    values[position - 1] = text;
    return values;
}

class AcceptanceConfiguration : public ::testing::TestWithParam<ConfigurationCase> {};

// Configuration value 16 decides the sigma heading of the summary.
TEST_P(AcceptanceConfiguration, ReadAsTheFileSays)
{
    const ConfigurationCase& c = GetParam();
    TempDir dir;
    fs::copy_file(samplesDir / "RAW.ZYL", dir.path / "RAW.ZYL");
    if (!c.file.empty())
        writeText(dir.path / "ZYL.CFG", c.file);
    const auto r = runHeadless(dir.path, "x3RAW{ENTER}{SNAP summary}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto rows = snapshotRows(dir.path / "snaps/summary.txt");
    EXPECT_EQ(rows[18].substr(50, 4), c.c4 ? "\xE5/C4" : "\xE5   ");
    EXPECT_EQ(rows[19].substr(43, 11), c.c4 ? "  0.0079093" : "  0.0078758");
    EXPECT_EQ(c.file.empty(), !fs::exists(dir.path / "ZYL.CFG"));  // nothing written by a load
}

INSTANTIATE_TEST_SUITE_P(
    Variants, AcceptanceConfiguration,
    ::testing::Values(ConfigurationCase{"None", "", false}, ConfigurationCase{"TwentyLines", lines(c4Values), true},
                      ConfigurationCase{"LoneLineFeeds", lines(c4Values, "\n"), true},
                      ConfigurationCase{"NoLastLineEnd", lines(c4Values).substr(0, lines(c4Values).size() - 2), true},
                      ConfigurationCase{"OneLineOfCommas", "Y,3,N,LIN,1,1,1,1,2,3,4,5,6,1,LPT1,Y,6,N,N,N\r\n", true},
                      ConfigurationCase{
                          "Quoted", lines({"\"Y\"", "\"3\"", "\"N\"", "\"LIN\"",  "1",     "1", "1", "1", "2", "3", "4",
                                           "5",     "6",     "1",     "\"LPT1\"", "\"Y\"", "6", "N", "N", "N"}),
                          true},
                      ConfigurationCase{"BlanksBeforeAValue", lines(withValue(c4Values, 16, "   Y")), true},
                      ConfigurationCase{"LowerCaseIsNotY", lines(withValue(c4Values, 16, "y")), false},
                      ConfigurationCase{"SixteenLines",
                                        lines(std::vector<std::string>(c4Values.begin(), c4Values.begin() + 16)), true},
                      ConfigurationCase{"EndMarkAsLine21", lines(c4Values) + "999\r\n", true},
                      ConfigurationCase{"Defaults", test::configurationFile({}), false}),
    [](const auto& param) { return std::string(param.param.what); });

// 22 items are beyond the record: the error box at every start, because
// every restart reads the file again; Escape ends with status 1.
TEST(Acceptance, AConfigurationOfTwentyTwoItemsFailsAtEveryStart)
{
    TempDir dir;
    writeText(dir.path / "ZYL.CFG", lines(c4Values) + "999\r\n1\r\n");
    const auto r = runHeadless(dir.path, "x{SNAP first}x{SNAP title}x{SNAP again}{ESC}");
    EXPECT_EQ(r.status, 1) << r.err;
    for (const char* snap : {"first", "again"})
        EXPECT_EQ(snapshotRows(dir.path / "snaps" / (std::string(snap) + ".txt"))[10].substr(21, 28),
                  "ERROR # 9 : UNEXPECTED ERROR")
            << snap;
    EXPECT_EQ(readPng(dir.path / "snaps/title.png").index(10, 10), 3);
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 20\ntone 50 20\n");
}

// --- The error box's restart --------------------------------------------------

// A failure, any key: the title screen again, no datafile loaded, the
// configuration read again from the file the form saved before.
TEST(Acceptance, RestartDiscardsTheStateAndReadsTheConfigurationAgain)
{
    TempDir dir;
    fs::copy_file(samplesDir / "RAW.ZYL", dir.path / "RAW.ZYL");
    const std::string raw = readText(dir.path / "RAW.ZYL");
    writeText(dir.path / "CUT.ZYL", raw.substr(0, raw.size() - 200));
    // The form: normal line, sigma scale, intervals kept, C4 correction on, F10.
    const auto r = runHeadless(dir.path, "x2{ENTER}{ENTER}{ENTER}Y{F10}3RAW{ENTER}{SNAP loaded}3CUT{ENTER}{SNAP box}"
                                         " {SNAP title}x{SNAP menu}4{SNAP refused}3RAW{ENTER}{SNAP again}");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(readText(dir.path / "ZYL.CFG"), lines(c4Values));
    EXPECT_EQ(snapshotRows(dir.path / "snaps/loaded.txt")[18].substr(50, 4), "\xE5/C4");
    EXPECT_EQ(snapshotRows(dir.path / "snaps/box.txt")[10].substr(21, 35), "ERROR # 62 : INPUT PAST END OF FILE");
    const Png title = readPng(dir.path / "snaps/title.png");
    EXPECT_EQ(title.height, 480);
    EXPECT_EQ(title.index(10, 10), 3);
    EXPECT_EQ(title.index(307, 36), 14);
    const auto menu = snapshotRows(dir.path / "snaps/menu.txt");
    EXPECT_EQ(menu[7].substr(34, 13), "[ MAIN MENU ]");
    for (int row = 18; row <= 23; ++row)
        EXPECT_EQ(menu[static_cast<std::size_t>(row)], std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(snapshotRows(dir.path / "snaps/refused.txt")[14].substr(28, 25), "Must load datafile first!");
    EXPECT_EQ(snapshotRows(dir.path / "snaps/again.txt")[18].substr(50, 4), "\xE5/C4");
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 20\ntone 50 10\n");
}

// --- Failure paths of the load -------------------------------------------------

struct LoadFailureCase {
    const char* what;
    std::string file;  // written as X.ZYL
    std::string typed;
    // Row 10 from column 22 in the error box, or empty for the format refusal.
    std::string errorLine;
};

class AcceptanceLoadFailure : public ::testing::TestWithParam<LoadFailureCase> {};

// A refused file leaves the loaded datafile loaded; a failure ends in the
// error box, from which Escape ends the program.
TEST_P(AcceptanceLoadFailure, RefusedOrFailed)
{
    const LoadFailureCase& c = GetParam();
    TempDir dir;
    fs::copy_file(samplesDir / "RAW.ZYL", dir.path / "RAW.ZYL");
    writeText(dir.path / "X.ZYL", c.file);
    const auto r = runHeadless(dir.path, "x3RAW{ENTER}3" + c.typed + "{ENTER}{SNAP shown}x{SNAP after}");
    const auto shown = snapshotRows(dir.path / "snaps/shown.txt");
    if (c.errorLine.empty()) {
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_EQ(shown[9].substr(11, 59), "Datafile not in correct format - press any key to continue.");
        const auto after = snapshotRows(dir.path / "snaps/after.txt");
        EXPECT_EQ(after[18].substr(2, 13), "Datafile: RAW");
        EXPECT_EQ(after[19].substr(5, 9), "DIAMETERS");
        EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\n");
    } else {
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_EQ(shown[10].substr(21, c.errorLine.size()), c.errorLine);
        // Any key restarts: the title screen waits again.
        EXPECT_EQ(readPng(dir.path / "snaps/after.png").height, 480);
        EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 20\n");
    }
    EXPECT_EQ(readText(dir.path / "X.ZYL"), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AcceptanceLoadFailure,
    ::testing::Values(
        LoadFailureCase{"EmptyFile", "", "X", ""}, LoadFailureCase{"HeaderOnly", "ZYL V3.30\r\n", "X", ""},
        LoadFailureCase{"LowerCaseHeader", "zyl" + datafileText("X", expo).substr(3), "X", ""},
        LoadFailureCase{"TextForANumber", datafileText("X", {{"A", " 2", {" 1 ", "abc"}}}), "X", ""},
        LoadFailureCase{"CountAbove2000",
                        datafileText("X", {{"A", " 2001 = SAMPLE SIZE", std::vector<std::string>(2001, " 1 ")}}), "X",
                        "ERROR # 9 : UNEXPECTED ERROR"},
        LoadFailureCase{
            "EndsBeforeTheNumbers",
            datafileText("X",
                         {{"", "0", {}}, {"", "0", {}}, {"", "0", {}}, {"", "0", {}}, {"A", " 3", {" 1 ", " 2 "}}}),
            "X", "ERROR # 62 : INPUT PAST END OF FILE"},
        LoadFailureCase{"EndsInTheDescription", "ZYL V3.30\r\nPLOT TITLE:        X\r\n", "X",
                        "ERROR # 62 : INPUT PAST END OF FILE"},
        LoadFailureCase{"WildcardName", datafileText("X", expo), "X*", "ERROR # 64 : BAD FILENAME"}),
    [](const auto& param) { return std::string(param.param.what); });

// Only the first three characters of the first line are compared, and 2000
// numbers fill a dataset.
TEST(Acceptance, AnyHeaderBeginningWithZylAndTwoThousandNumbersLoad)
{
    TempDir dir;
    std::vector<std::string> numbers;
    for (int i = 0; i < 2000; ++i)
        numbers.push_back(" " + std::to_string(i % 7) + " ");
    writeText(dir.path / "FULL.ZYL",
              "ZYLOPHONE 9" + datafileText("FULL", {{"A", " 2000 = SAMPLE SIZE", numbers}}).substr(9));
    const auto r = runHeadless(dir.path, "x3FULL{ENTER}{SNAP summary}");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(snapshotRows(dir.path / "snaps/summary.txt")[19],
              padded("  1) A                   2000      2.99750      1.9999   0.000000    6.00000"));
}

// --- Round trips through Make Plot ---------------------------------------------

// Every field of both forms left with Enter and the scale accepted, then
// Escape from the finished plot.
const std::string plotAndReturn = "4" + test::repeatKeys("{ENTER}", 16) + "Y{ENTER}{ESC}";

// A datafile as the program writes it (fields filled to the widths of the
// forms, the kept lines with texts of their own, numbers in the number form,
// raw data sorted) comes back byte for byte after two plots.
TEST(Acceptance, AWrittenDatafileSurvivesPlotsByteForByte)
{
    const std::string file = "ZYL V3.30\r\n"
                             "PLOT TITLE:        ROUND TRIP      \r\n"
                             "DESCRIPTION #1:    SHIFT A                         \r\n"
                             "DESCRIPTION #2:                                    \r\n"
                             "SCALE HEADING:     BORE (MM)                         \r\n"
                             "USER ID:           QA \r\n"
                             "LSL:               14\r\n"
                             "USL:               16\r\n"
                             "LEGEND #1:         BORE            \r\n"
                             "LEGEND #2:         %CLASSES        \r\n"
                             "LEGEND #3:         OFFSET          \r\n"
                             "LEGEND #4:         ONE             \r\n"
                             "LEGEND #5:                         \r\n"
                             "NOT USED           KEEP ME\r\n"
                             "NOT USED            KEEP TOO \r\n"
                             "SCALE MIN:         12      \r\n"
                             "SCALE MAX:         18      \r\n"
                             "SCALE DEC PTS:     1\r\n"
                             "SCALE TYPE:        LIN\r\n"
                             "NOT USED           LAST ONE\r\n"
                             "DATASET #1:        BORE            \r\n"
                             " 5 = SAMPLE SIZE\r\n 14.25 \r\n 14.6 \r\n 15 \r\n 15.5 \r\n 16.2 \r\n"
                             "DATASET #2:        %CLASSES        \r\n"
                             " 6 = SAMPLE SIZE\r\n 14 \r\n 2 \r\n 15 \r\n 3 \r\n 16 \r\n 1 \r\n"
                             "DATASET #3:        OFFSET          \r\n"
                             " 3 = SAMPLE SIZE\r\n-1.25 \r\n-.5 \r\n-.25 \r\n"
                             "DATASET #4:        ONE             \r\n"
                             " 1 = SAMPLE SIZE\r\n 1.234568E+07 \r\n"
                             "DATASET #5:                        \r\n"
                             " 0 = SAMPLE SIZE\r\n";
    TempDir dir;
    writeText(dir.path / "ROUND.ZYL", file);
    const auto r = runHeadless(dir.path, "x3ROUND{ENTER}" + plotAndReturn + "{SNAP menu}" + plotAndReturn);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(snapshotRows(dir.path / "snaps/menu.txt")[18].substr(2, 15), "Datafile: ROUND");
    EXPECT_EQ(readText(dir.path / "ROUND.ZYL"), file);
}

// Numbers in the notation of the file (exponents, signs, leading points) are
// written back in the number form, in the order read; the unpaired last
// number of an odd frequency count is kept.
TEST(Acceptance, APlotWritesTheNumbersInTheNumberForm)
{
    TempDir dir;
    writeText(dir.path / "EXPO.ZYL", datafileText("EXPO", expo, "\n"));
    const auto r = runHeadless(dir.path, "x3EXPO{ENTER}" + plotAndReturn);
    EXPECT_EQ(r.status, 3) << r.err;
    const std::string written = readText(dir.path / "EXPO.ZYL");
    const std::string datasets = written.substr(written.find("DATASET #1:"));
    EXPECT_EQ(datasets, "DATASET #1:        BORE            \r\n"
                        " 6 = SAMPLE SIZE\r\n 15 \r\n 14.25 \r\n 16.2 \r\n 15.5 \r\n 14.9 \r\n 14.6 \r\n"
                        "DATASET #2:        LOADS           \r\n"
                        " 4 = SAMPLE SIZE\r\n 12345.6 \r\n 23456.75 \r\n 1500000 \r\n 98765.4 \r\n"
                        "DATASET #3:        OFFSET          \r\n"
                        " 4 = SAMPLE SIZE\r\n-.25 \r\n-.5 \r\n-1.25 \r\n-.2 \r\n"
                        "DATASET #4:        ONE             \r\n"
                        " 1 = SAMPLE SIZE\r\n 725 \r\n"
                        "DATASET #5:        %HEIGHTS        \r\n"
                        " 5 = SAMPLE SIZE\r\n 10 \r\n 2 \r\n 20 \r\n 3 \r\n 30 \r\n");
    EXPECT_EQ(written.substr(0, 11), "ZYL V3.30\r\n");
}

// --- The field editor at the load prompt ----------------------------------------

struct TypingCase {
    const char* what;
    std::string keys;   // typed at the empty name field
    std::string shown;  // the field then, 8 characters
    std::string leave;  // the key that leaves the field
    bool loadsRaw;
};

class AcceptanceTyping : public ::testing::TestWithParam<TypingCase> {};

TEST_P(AcceptanceTyping, TheNameAsEdited)
{
    const TypingCase& c = GetParam();
    TempDir dir;
    fs::copy_file(samplesDir / "RAW.ZYL", dir.path / "RAW.ZYL");
    const auto r = runHeadless(dir.path, "x3" + c.keys + "{SNAP typed}" + c.leave + "{SNAP after}");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(snapshotRows(dir.path / "snaps/typed.txt")[17].substr(53, 8), c.shown);
    const auto after = snapshotRows(dir.path / "snaps/after.txt");
    if (c.loadsRaw) {
        EXPECT_EQ(after[18].substr(2, 13), "Datafile: RAW");
        EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "");
    } else {
        EXPECT_EQ(after[17].substr(22, 30), "What file do you wish to load?");
        EXPECT_EQ(after[17].substr(53, 8), std::string(8, ' '));
        EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AcceptanceTyping,
    ::testing::Values(TypingCase{"LowerCaseShownAsTyped", "raw", "raw     ", "{ENTER}", true},
                      TypingCase{"BlanksAround", " RAW", " RAW    ", "{ENTER}", true},
                      TypingCase{"DownLeavesLikeEnter", "RAW", "RAW     ", "{DOWN}", true},
                      TypingCase{"Backspace", "RAX{BKSP}W", "RAW     ", "{ENTER}", true},
                      TypingCase{"HomeThenBackspaceDoesNothing", "RAW{HOME}{BKSP}", "RAW     ", "{ENTER}", true},
                      TypingCase{"HomeThenDelete", "XRAW{HOME}{DEL}", "RAW     ", "{ENTER}", true},
                      TypingCase{"InsertBeforeTheCursor", "RW{LEFT}{INS}A", "RAW     ", "{ENTER}", true},
                      TypingCase{"InsertPushesTheLastCharacterOff", "AW{END}Q{HOME}{INS}R", "RAW     ", "{ENTER}",
                                 true},
                      TypingCase{"TildeIsNeverTyped", "R~A~W", "RAW     ", "{ENTER}", true},
                      TypingCase{"IgnoredKeys", "R{TAB}A{PGUP}{PGDN}{F5}W", "RAW     ", "{ENTER}", true},
                      TypingCase{"RightThenOverwrite", "RAX{HOME}{RIGHT}{RIGHT}W", "RAW     ", "{ENTER}", true},
                      TypingCase{"LastColumnOverwrittenAgain", "RAWRAWRAWX", "RAWRAWRX", "{ENTER}", false},
                      TypingCase{"EndGoesToTheLastColumn", "RA{END}W", "RA     W", "{ENTER}", false}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace zyl
