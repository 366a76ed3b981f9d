// `zyl plot` from outside: datafiles of every kind plotted in batch, the
// statistics block compared figure by figure with figures worked out apart
// from the program by tests/e2e/reference/plot_reference.py (run again here
// where python3 is installed), and the picture read pixel by pixel at the
// places the plot's geometry gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using test::ConfigurationChange;
using test::copyDatafile;
using test::countColour;
using test::linesOf;
using test::pixelX;
using test::pixelY;
using test::Png;
using test::readPng;
using test::readText;
using test::runZyl;
using test::TempDir;
namespace fs = std::filesystem;
namespace ink = test::ink;

// Line i (0 for the first) of a CRLF text file set to text.
void setLine(const fs::path& file, std::size_t i, const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(readText(file));
    for (std::string line; std::getline(in, line, '\n');)
        lines.push_back(line);
    lines.at(i) = text + "\r";
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    test::writeText(file, out);
}

// Description line i (1 to 19) of a datafile set to text after its label.
void setDescription(const fs::path& file, int i, const std::string& text)
{
    std::istringstream in(readText(file));
    std::string line;
    for (int n = 0; n <= i; ++n)
        std::getline(in, line);
    setLine(file, static_cast<std::size_t>(i), line.substr(0, 19) + text);
}

struct Plotted {
    test::RunResult run;
    Png png;
};

// Plots tests/e2e/data/NAME.ZYL in a fresh folder, with a ZYL.CFG when any
// configuration value is changed, to plot.png.
Plotted plot(const std::string& name, const std::vector<ConfigurationChange>& changes = {},
             const std::string& adapter = "vga")
{
    TempDir dir;
    copyDatafile(dir.path, name);
    if (!changes.empty())
        test::writeText(dir.path / "ZYL.CFG", test::configurationFile(changes));
    Plotted p;
    p.run =
        runZyl(dir.path, {"plot", name, "--png", "plot.png", "--adapter", adapter, "--clock", "12-22-2026 10:00:00"});
    p.png = readPng(dir.path / "plot.png");
    return p;
}

void expectRows(const test::RunResult& r, const std::vector<std::string>& expected)
{
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto rows = linesOf(r.out);
    for (std::size_t i = 0; i < std::max(rows.size(), expected.size()); ++i)
        EXPECT_EQ(i < rows.size() ? rows[i] : "(missing)", i < expected.size() ? expected[i] : "(none)")
            << "row " << i + 1;
}

// ---------------------------------------------------------- statistics rows

struct RowsCase {
    const char* name;
    const char* file;
    std::vector<ConfigurationChange> changes;
    std::vector<std::string> rows;
};

// The expected rows are the reference's output for the same datafile and
// configuration (python3 reference/plot_reference.py data/FILE.ZYL --cfg
// POS=VALUE ..., which ReferenceStillGivesTheseRows runs): the heading, then
// every row in drawing order, its texts in order of x joined by one TAB.
const RowsCase rowsCases[] = {
    {"RawFrequencyOneValueEqualAndCutLine",
     "MIXED",
     {},
     {
         "FILE: MIXED\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tPARTS A         \t    12\t 10.1833\t   1.199\t  0.00\t  0.00\t1.67\t1.62",
         "O\tSINGLE          \t     1\t    7.50",
         "#\tEQUAL           \t     5\t    12.0\t      .0\t  0.00\t  0.00\t9.99\t9.99",
         "X\tFREQ B        \t    25\t 10.2457\t   2.431\t  0.51\t  0.90\t0.82\t0.79",
         "+\tPARTS C         \t     7\t   19.30\t   1.553\t  0.00\t 98.31\t1.29\t0.00",
     }},
    {"C4Correction",
     "MIXED",
     {{16, "Y"}},
     {
         "FILE: MIXED\tN      AVG    SD/C4   %UND   %OVR   CP  CPK",
         "*\tPARTS A         \t    12\t 10.1833\t   1.227\t  0.00\t  0.00\t1.63\t1.58",
         "O\tSINGLE          \t     1\t    7.50",
         "#\tEQUAL           \t     5\t    12.0\t      .0\t  0.00\t  0.00\t9.99\t9.99",
         "X\tFREQ B        \t    25\t 10.2457\t   2.457\t  0.55\t  0.96\t0.81\t0.78",
         "+\tPARTS C         \t     7\t   19.30\t   1.619\t  0.00\t 97.92\t1.24\t0.00",
     }},
    {"NormalLineOffListsMinimumAndMaximum",
     "MIXED",
     {{1, "N"}},
     {
         "FILE: MIXED\tN      AVG       SD         MIN       MAX",
         "*\tPARTS A         \t    12\t 10.1833\t   1.199\t    8.20\t   12.30",
         "O\tSINGLE          \t     1\t    7.50",
         "#\tEQUAL           \t     5\t    12.0\t      .0\t    12.0\t    12.0",
         "X\tFREQ B        \t    25\t 10.2457\t   2.431\t     6.0\t    14.0",
         "+\tPARTS C         \t     7\t   19.30\t   1.553\t   17.10\t   21.50",
     }},
    {"LowerLimitOnly",
     "LOWER",
     {},
     {
         "FILE: LOWER\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tPARTS A         \t    12\t 10.1833\t   1.199\t  0.00\t1.44",
         "O\tLOW EQUAL       \t     3\t     3.0\t      .0\t100.00\t0.00",
     }},
    {"UpperLimitOnly",
     "UPPER",
     {},
     {
         "FILE: UPPER\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tPARTS A         \t    12\t 10.1833\t   1.199\t  0.00\t1.34",
         "O\tHIGH EQUAL      \t     4\t    18.0\t      .0\t100.00\t0.00",
     }},
    {"NoLimitsListsMinimumAndMaximum",
     "NOLIMITS",
     {},
     {
         "FILE: NOLIMITS\tN      AVG       SD         MIN       MAX",
         "*\tPARTS A         \t    12\t 10.1833\t   1.199\t    8.20\t   12.30",
         "O\tFREQ B        \t    25\t 10.2457\t   2.431\t     6.0\t    14.0",
     }},
    {"LogScale",
     "LOG",
     {},
     {
         "FILE: LOG\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tPARTICLES       \t    15\t 15.0733\t  1.22\t  0.60\t0.79\t0.75",
         "O\tSIZES         \t    38\t 16.0411\t  0.20\t  1.33\t0.85\t0.74",
     }},
    {"SquareRootScale",
     "SQR",
     {},
     {
         "FILE: SQR\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tCOUNTS          \t    10\t   29.10\t  0.99\t  0.33\t0.84\t0.78",
     }},
    {"LinesAtTheEdgesAndOutside",
     "EDGES",
     {},
     {
         "FILE: EDGES\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tLEFT EDGE       \t     7\t  1.4714\t   1.743\t 62.00\t  0.00\t1.53\t0.00",
         "O\tOUTSIDE         \t     5\t    42.0\t   1.581\t  0.00\t100.00\t1.69\t0.00",
         "#\tLEADING ZERO  \t    14\t  8.1524\t   1.735\t  0.02\t  0.00\t1.54\t1.18",
         "X\tWIDE            \t     5\t    10.0\t   6.325\t 10.27\t 10.27\t0.42\t0.42",
     }},
    {"ZeroInDataOnASquareRootScale",
     "ZERO",
     {},
     {
         "FILE: ZERO\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tCOUNTS          \t     5\t   10.80\t 33.78\t  0.06\t0.61\t0.14",
     }},
    {"Intervals95",
     "INT5",
     {{3, "95"}},
     {
         "FILE: INT5\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tFIRST           \t    12\t 10.1833\t 0.69783\t  0.00\t  0.00\t2.39\t2.30",
         "MIN 95% INTERVALS:\t  9.7399\t 0.49434\t  0.00\t  0.00\t1.41\t1.23",
         "MAX 95% INTERVALS:\t 10.6267\t   1.184\t  0.00\t  0.01\t3.37\t3.37",
         "X\tFOURTH          \t    20\t 11.8350\t   1.449\t  0.00\t  1.45\t1.15\t0.73",
         "+\tFIFTH         \t    30\t 10.5589\t   2.132\t  0.46\t  1.87\t0.78\t0.69",
     }},
    {"Intervals90",
     "INT5",
     {{3, "90"}},
     {
         "FILE: INT5\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tFIRST           \t    12\t 10.1833\t 0.69783\t  0.00\t  0.00\t2.39\t2.30",
         "MIN 90% INTERVALS:\t  9.8215\t 0.52172\t  0.00\t  0.00\t1.54\t1.37",
         "MAX 90% INTERVALS:\t 10.5451\t   1.083\t  0.00\t  0.00\t3.19\t3.19",
         "X\tFOURTH          \t    20\t 11.8350\t   1.449\t  0.00\t  1.45\t1.15\t0.73",
         "+\tFIFTH         \t    30\t 10.5589\t   2.132\t  0.46\t  1.87\t0.78\t0.69",
     }},
    {"IntervalsOfAFrequencyDatasetOneSided",
     "INTBIG",
     {{3, "95"}},
     {
         "FILE: INTBIG\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tFILL          \t    60\t 504.771\t   7.047\t  1.54\t0.72",
         "MIN 95% INTERVALS:\t 502.988\t   5.973\t  0.22\t0.52",
         "MAX 95% INTERVALS:\t 506.554\t   8.596\t  5.88\t0.95",
     }},
    {"IntervalsOnALogScale",
     "LOG",
     {{3, "90"}},
     {
         "FILE: LOG\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tPARTICLES       \t    15\t 15.0733\t  1.22\t  0.60\t0.79\t0.75",
         "MIN 90% INTERVALS:\t  8.0421\t  0.02\t  0.01\t0.54\t0.41",
         "MAX 90% INTERVALS:\t 16.2551\t 10.87\t  7.90\t1.03\t1.03",
     }},
    {"IntervalsWithC4",
     "MIXED",
     {{3, "95"}, {16, "Y"}},
     {
         "FILE: MIXED\tN      AVG    SD/C4   %UND   %OVR   CP  CPK",
         "*\tPARTS A         \t    12\t 10.1833\t   1.227\t  0.00\t  0.00\t1.63\t1.58",
         "MIN 95% INTERVALS:\t  9.4040\t 0.86895\t  0.00\t  0.00\t0.96\t0.81",
         "MAX 95% INTERVALS:\t 10.9627\t   2.082\t  0.47\t  0.78\t2.30\t2.30",
         "X\tFREQ B        \t    25\t 10.2457\t   2.457\t  0.55\t  0.96\t0.81\t0.78",
         "+\tPARTS C         \t     7\t   19.30\t   1.619\t  0.00\t 97.92\t1.24\t0.00",
     }},
    {"ComparisonPooled",
     "CMP",
     {{20, "Y"}},
     {
         "FILE: CMP\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tMACHINE 1       \t    15\t  9.8293\t 0.92236\t  0.00\t  0.00\t1.45\t1.38",
         "O\tMACHINE 2       \t    12\t 11.0083\t 0.96239\t  0.00\t  0.09\t1.39\t1.04",
         "COMPARISON OF DATASET #1 & #2:",
         "AVERAGE #1 < > AVERAGE #2 AT 99.66% CONFIDENCE LEVEL",
         "VARIANCE #1 < > VARIANCE #2 AT 13.45% CONFIDENCE LEVEL",
     }},
    {"ComparisonSeparateVariances",
     "CMPW",
     {{20, "Y"}},
     {
         "FILE: CMPW\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tNARROW          \t    20\t  9.8350\t 0.47276\t  0.00\t  0.00\t4.23\t4.11",
         "O\tWIDE          \t    37\t 10.1178\t   3.192\t  2.77\t  3.27\t0.63\t0.61",
         "COMPARISON OF DATASET #1 & #2:",
         "AVERAGE #1 < > AVERAGE #2 AT 39.95% CONFIDENCE LEVEL",
         "VARIANCE #1 < > VARIANCE #2 AT >99.99% CONFIDENCE LEVEL",
     }},
    {"ComparisonOfEqualDatasets",
     "CMPSAME",
     {{20, "Y"}},
     {
         "FILE: CMPSAME\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tONE             \t    12\t 10.1833\t   1.199\t  0.00\t  0.00\t1.67\t1.62",
         "O\tTWO             \t    12\t 10.1833\t   1.199\t  0.00\t  0.00\t1.67\t1.62",
         "COMPARISON OF DATASET #1 & #2:",
         "AVERAGE #1 < > AVERAGE #2 AT <0.01% CONFIDENCE LEVEL",
         "VARIANCE #1 < > VARIANCE #2 AT <0.01% CONFIDENCE LEVEL",
     }},
    {"ComparisonNeedsTwoValuesInDatasetTwo",
     "MIXED",
     {{20, "Y"}},
     {
         "FILE: MIXED\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tPARTS A         \t    12\t 10.1833\t   1.199\t  0.00\t  0.00\t1.67\t1.62",
         "O\tSINGLE          \t     1\t    7.50",
         "#\tEQUAL           \t     5\t    12.0\t      .0\t  0.00\t  0.00\t9.99\t9.99",
         "X\tFREQ B        \t    25\t 10.2457\t   2.431\t  0.51\t  0.90\t0.82\t0.79",
         "+\tPARTS C         \t     7\t   19.30\t   1.553\t  0.00\t 98.31\t1.29\t0.00",
     }},
    {"Histogram",
     "HIST",
     {{19, "Y"}},
     {
         "FILE: HIST\tN      AVG       SD   %UND   %OVR   CP  CPK",
         "*\tRAW 30          \t    30\t  10.310\t   1.911\t  0.01\t  0.02\t1.22\t1.17",
         "O\tTWELVE        \t    76\t  9.6634\t   2.320\t  0.21\t  0.08\t1.01\t0.96",
     }},
};

class PlotBatchRows : public testing::TestWithParam<RowsCase> {};

TEST_P(PlotBatchRows, StatisticsBlockMatchesTheIndependentFigures)
{
    const RowsCase& c = GetParam();
    const Plotted p = plot(c.file, c.changes);
    expectRows(p.run, c.rows);
    EXPECT_EQ(p.png.width, 640);
    EXPECT_EQ(p.png.height, 480);
}

// The rows above are the reference's own: a change to the reference or to
// a datafile that moves a figure shows here, not only as a difference from
// the program.
TEST_P(PlotBatchRows, ReferenceStillGivesTheseRows)
{
    if (std::system("command -v python3 >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed (make deps installs it): the reference is not run";
    const RowsCase& c = GetParam();
    const std::string e2e = std::string(ZYL_SOURCE_DIR) + "/tests/e2e";
    std::string command = "python3 " + e2e + "/reference/plot_reference.py " + e2e + "/data/" + c.file + ".ZYL";
    for (const auto& [position, value] : c.changes)
        command += " --cfg " + std::to_string(position) + "=" + value;
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr) << command;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    EXPECT_EQ(::pclose(pipe), 0) << command;
    EXPECT_EQ(linesOf(output), c.rows) << command;
}

INSTANTIATE_TEST_SUITE_P(Datafiles, PlotBatchRows, testing::ValuesIn(rowsCases),
                         [](const testing::TestParamInfo<RowsCase>& param) { return std::string(param.param.name); });

// The figures do not depend on the screen or on the extent of the
// probability axis.
TEST(PlotBatch, SameRowsInGraphicsMode9OnMonochromeAndOnFourSigma)
{
    const std::vector<std::string>& expected = rowsCases[0].rows;
    expectRows(plot("MIXED", {}, "ega").run, expected);
    expectRows(plot("MIXED", {}, "mono").run, expected);
    expectRows(plot("MIXED", {{2, "4"}}).run, expected);
}

// A dataset without a normal line (a frequency dataset of one class) has no
// figures of its own: its row must not carry the %UNDER and %OVER of the
// dataset listed before it, nor a Cp and Cpk of 0.
TEST(PlotBatch, DatasetWithoutALineShowsNoFigures)
{
    expectRows(plot("ONECLASS").run, {"FILE: ONECLASS\tN      AVG       SD   %UND   %OVR   CP  CPK",
                                      "*\tPARTS A         \t    12\t 10.1833\t   1.199\t  0.00\t  0.00\t1.67\t1.62",
                                      "O\tONE CLASS     \t     4\t     9.0\t      .0"});
}

// ---------------------------------------------------------------- pictures

// MIXED on the default configuration: colour display, 640 x 480, sigma 3.
TEST(PlotBatch, FrameGridsAndAxesLieAtTheirPlaces)
{
    const Png png = plot("MIXED").png;
    ASSERT_EQ(png.height, 480);
    // The frame (0, 0)-(620, 1000), the title and statistics lines.
    EXPECT_EQ(png.index(0, 479), ink::border);
    EXPECT_EQ(png.index(396, 0), ink::border);
    EXPECT_EQ(png.index(200, 479), ink::border);
    EXPECT_EQ(png.index(pixelX(100), pixelY(935, 480)), ink::border);
    EXPECT_EQ(png.index(pixelX(310), pixelY(970, 480)), ink::border);
    EXPECT_EQ(png.index(300, pixelY(161, 480)), ink::border);
    // Nothing right of the frame without the options box.
    EXPECT_EQ(countColour(png, ink::border, 397, 0, 639, 479), 0);
    // The plot area (100, 250)-(520, 800) and the line y 810 under the curves.
    EXPECT_EQ(png.index(pixelX(100), 200), ink::coarseGrid);
    EXPECT_EQ(png.index(pixelX(520), 300), ink::coarseGrid);
    EXPECT_EQ(png.index(80, pixelY(810, 480)), ink::coarseGrid);
    // The 50 % line at y 525 and the 10 % line at y 407.655.
    EXPECT_EQ(png.index(70, pixelY(525, 480)), ink::coarseGrid);
    EXPECT_EQ(png.index(70, pixelY(407.655, 480)), ink::coarseGrid);
    // On the 3-sigma scale there is no 0.01 % line (it would be at y 269.3).
    EXPECT_EQ(png.index(70, 350), ink::black);
    // The first of the nine coarse value lines (x 142) is solid, the first of
    // the 49 fine ones (x 108.4) dotted one pixel in four.
    EXPECT_EQ(png.index(pixelX(142), 150), ink::coarseGrid);
    const int dots = countColour(png, ink::fineGrid, 69, 97, 69, 358);
    EXPECT_GT(dots, 45);
    EXPECT_LT(dots, 70);
    EXPECT_EQ(countColour(png, ink::fineGrid, 70, 97, 70, 358), 0);
    // The normal line of dataset #1 from (238.306, 250) to (389.394, 800).
    EXPECT_EQ(png.index(pixelX(238.306), pixelY(250, 480)), ink::dataset[1]);
    EXPECT_EQ(png.index(pixelX(389.394), pixelY(800, 480)), ink::dataset[1]);
    // The row symbol "*" of dataset #1 at (10, 128).
    EXPECT_GT(countColour(png, ink::dataset[1], 6, 418, 10, 424), 5);
    // The sigma axis: a long tick (611 to 620) at every standard deviation,
    // a short one (615 to 620) at every half.
    EXPECT_EQ(png.index(pixelX(612), pixelY(250 + 550.0 / 6, 480)), ink::border);
    EXPECT_EQ(png.index(pixelX(612), pixelY(250 + 550.0 / 12, 480)), ink::black);
    EXPECT_EQ(png.index(pixelX(617), pixelY(250 + 550.0 / 12, 480)), ink::border);
    // The limits LSL 4 (x 184) and USL 16 (x 436): a line from y 250 up
    // through the curve band to 920 and a mark from 189 to 197.
    for (const double x : {184.0, 436.0}) {
        EXPECT_EQ(png.index(pixelX(x), pixelY(600, 480)), ink::border) << x;
        EXPECT_EQ(png.index(pixelX(x), pixelY(915, 480)), ink::border) << x;
        EXPECT_EQ(png.index(pixelX(x), pixelY(193, 480)), ink::border) << x;
        EXPECT_EQ(png.index(pixelX(x), pixelY(930, 480)), ink::black) << x;
    }
    // The highest bell curve (dataset #1, the narrowest) reaches y 920.
    EXPECT_GT(countColour(png, ink::dataset[1], 100, pixelY(920, 480), 300, pixelY(920, 480)), 0);
    EXPECT_EQ(countColour(png, ink::dataset[1], 65, pixelY(934, 480), 331, pixelY(920, 480) - 1), 0);
}

TEST(PlotBatch, OneValueIsOnePointAndEqualValuesAVerticalLineWithoutCurve)
{
    const Png png = plot("MIXED").png;
    ASSERT_EQ(png.height, 480);
    const int top = pixelY(800, 480), bottom = pixelY(250, 480);
    // Dataset #2 (7.5): its symbol about the point (257.5, 525), from
    // x - 3 and y + 8 down, and nothing else of its colour on the plot or
    // the band: one value has no line.
    const int left = pixelX(254.5), upper = pixelY(533, 480);
    const int inSymbol = countColour(png, ink::dataset[2], left, upper, left + 4, upper + 6);
    EXPECT_GT(inSymbol, 6);
    EXPECT_EQ(countColour(png, ink::dataset[2], 0, 0, 396, bottom), inSymbol);
    // Dataset #3 (five values of 12, sigma 0): its line is the vertical at
    // x 352 from y 250 to 800 (crossed once by the line of #4), its symbols
    // lie on it, and it has no bell curve.
    const int x = pixelX(352);
    EXPECT_GE(countColour(png, ink::dataset[3], x, top, x, bottom), bottom - top);
    EXPECT_EQ(countColour(png, ink::dataset[3], 0, 0, 396, bottom),
              countColour(png, ink::dataset[3], x - 2, top, x + 2, bottom));
    EXPECT_EQ(countColour(png, ink::dataset[3], 0, pixelY(935, 480), 396, top - 1), 0);
}

TEST(PlotBatch, LinesLeavingThePlotAreCutAtItsEdges)
{
    {
        // MIXED #5 leaves through the right edge at (520, 566.305); its
        // values above 20 are not drawn, nor is its curve beyond x 520.
        const Png png = plot("MIXED").png;
        ASSERT_EQ(png.height, 480);
        EXPECT_EQ(png.index(pixelX(520), pixelY(566.305, 480)), ink::dataset[5]);
        EXPECT_EQ(png.index(pixelX(407.430), pixelY(250, 480)), ink::dataset[5]);
        // (The symbol of 19.9 may reach a pixel beyond the edge.)
        EXPECT_EQ(countColour(png, ink::dataset[5], pixelX(520) + 3, 0, 396, pixelY(250, 480)), 0);
    }
    {
        // EDGES #1 enters through the left edge at (100, 447.628); EDGES #2
        // lies wholly beyond the scale: no point, no line, no curve.
        const Png png = plot("EDGES").png;
        ASSERT_EQ(png.height, 480);
        EXPECT_EQ(png.index(pixelX(100), pixelY(447.628, 480)), ink::dataset[1]);
        EXPECT_EQ(countColour(png, ink::dataset[1], 0, 0, pixelX(100) - 3, pixelY(250, 480)), 0);
        EXPECT_EQ(countColour(png, ink::dataset[2], 0, 0, 396, pixelY(250, 480)), 0);
        EXPECT_GT(countColour(png, ink::dataset[2], 6, pixelY(103, 480), 10, pixelY(103, 480) + 6), 5);
    }
}

TEST(PlotBatch, FourSigmaScaleMovesTheProbabilityGrid)
{
    const Png png = plot("MIXED", {{2, "4"}}).png;
    ASSERT_EQ(png.height, 480);
    EXPECT_EQ(png.index(70, pixelY(525, 480)), ink::coarseGrid);
    // 10 % at y 436.88 and 0.01 % at y 269.3 (z = -3.72 lies within -4).
    EXPECT_EQ(png.index(70, pixelY(436.88, 480)), ink::coarseGrid);
    EXPECT_EQ(png.index(70, pixelY(269.3, 480)), ink::coarseGrid);
    EXPECT_EQ(png.index(70, pixelY(407.655, 480)), ink::black);
}

TEST(PlotBatch, GraphicsMode9AndMonochrome)
{
    {
        const Png png = plot("MIXED", {}, "ega").png;
        ASSERT_EQ(png.width, 640);
        ASSERT_EQ(png.height, 350);
        EXPECT_EQ(png.index(0, 349), ink::border);
        EXPECT_EQ(png.index(396, 0), ink::border);
        EXPECT_EQ(png.index(70, pixelY(525, 350)), ink::coarseGrid);
        EXPECT_EQ(png.index(pixelX(238.306), pixelY(250, 350)), ink::dataset[1]);
        // The rows move to y 124, 101, ...: the symbol "*" of dataset #1.
        EXPECT_GT(countColour(png, ink::dataset[1], 6, pixelY(124, 350), 10, pixelY(124, 350) + 6), 5);
    }
    {
        // A monochrome display: border and grids in 3, dataset #1 in 2,
        // dataset #2 in 1, and no grid colour is made darker.
        const Png png = plot("MIXED", {}, "mono").png;
        ASSERT_EQ(png.height, 350);
        EXPECT_EQ(png.index(0, 349), 3);
        EXPECT_EQ(png.index(396, 0), 3);
        EXPECT_EQ(png.index(70, pixelY(525, 350)), 3);
        EXPECT_EQ(png.index(pixelX(238.306), pixelY(250, 350)), 2);
        EXPECT_EQ(countColour(png, 7, 0, 0, 639, 349), 0);
        EXPECT_EQ(countColour(png, 15, 0, 0, 639, 349), 0);
    }
}

// BANDS: dataset #1 enters through the left edge near the bottom, dataset
// #2 only clips the top left corner; D = 0.2999 for seven values.
TEST(PlotBatch, NormalityBandsBesideTheLineAndNotWhereTheyWouldLeaveThePlot)
{
    const Png on = plot("BANDS", {{18, "Y"}}).png;
    const Png off = plot("BANDS").png;
    ASSERT_EQ(on.height, 480);
    ASSERT_EQ(off.height, 480);
    struct Place {
        double x, y;
        int k;
    };
    // Where the bands start (their first pixel is always drawn).
    const Place starts[] = {
        {100, 286.516, 1},  // #1 +D, at the left edge
        {108.453, 250, 1},  // #1 -D, at the bottom
        {100, 758.898, 2},  // #2 -D, at the left edge
    };
    for (const Place& p : starts) {
        EXPECT_EQ(on.index(pixelX(p.x), pixelY(p.y, 480)), ink::dataset[p.k]) << p.x << "," << p.y;
        EXPECT_NE(off.index(pixelX(p.x), pixelY(p.y, 480)), ink::dataset[p.k]) << p.x << "," << p.y;
    }
    // #2 +D would run from (100, 813.9) to (93.6, 800), out of the plot.
    EXPECT_EQ(countColour(on, ink::dataset[2], pixelX(90), pixelY(815, 480), pixelX(100) - 1, pixelY(800, 480)), 0);
}

// HIST: dataset #1 (30 raw values, 6 cells) and #2 (12 classes, 5 cells).
TEST(PlotBatch, HistogramBarsStandOnTheBandUpToTheCurvePeak)
{
    const Png on = plot("HIST", {{19, "Y"}}).png;
    const Png off = plot("HIST").png;
    ASSERT_EQ(on.height, 480);
    ASSERT_EQ(off.height, 480);
    struct Place {
        int x, y, colour;
    };
    const Place places[] = {
        // #1 cell 5, the fullest (10 values): x 327.5 to 352.35, top at 920.
        {pixelX(327.5), pixelY(895, 480), ink::dataset[1]},
        {pixelX(340), pixelY(920, 480), ink::dataset[1]},
        // #1 cell 1 (3 values): left edge x 228.1 up to 843.
        {pixelX(228.1), pixelY(822, 480), ink::dataset[1]},
        // #2 cell 3 (26 of 76): left edge x 276.4 up to 909.8.
        {pixelX(276.4), pixelY(843, 480), ink::dataset[2]},
    };
    for (const Place& p : places) {
        EXPECT_EQ(on.index(p.x, p.y), p.colour) << p.x << "," << p.y;
        EXPECT_EQ(off.index(p.x, p.y), ink::black) << p.x << "," << p.y;
    }
    // Nothing of the bars lies above the band.
    EXPECT_EQ(countColour(on, ink::dataset[1], 0, pixelY(935, 480) + 1, 396, pixelY(920, 480) - 1), 0);
}

// The four segments of dataset #1's intervals, drawn in its colour over the
// grid, from the 50 % line to the edges of the plot.
TEST(PlotBatch, IntervalSegmentsEncloseTheLineOfDatasetOne)
{
    {
        const Png png = plot("MIXED", {{3, "95"}}).png;
        ASSERT_EQ(png.height, 480);
        EXPECT_EQ(png.index(pixelX(351.366), pixelY(800, 480)), ink::dataset[1]);  // segment 1 end
        EXPECT_EQ(png.index(pixelX(297.850), pixelY(525, 480)), ink::dataset[1]);  // segments 1, 2 centre
        EXPECT_EQ(png.index(pixelX(169.657), pixelY(250, 480)), ink::dataset[1]);  // segment 2 end
        EXPECT_EQ(png.index(pixelX(276.334), pixelY(250, 480)), ink::dataset[1]);  // segment 4 end
        // Datasets #2 and #3 are neither drawn nor listed.
        EXPECT_EQ(countColour(png, ink::dataset[2], 0, 0, 396, 479), 0);
        EXPECT_EQ(countColour(png, ink::dataset[3], 0, 0, 396, 479), 0);
    }
    {
        // INTBIG: segment 2 is cut at the left edge, segment 3 at the right.
        const Png png = plot("INTBIG", {{3, "95"}}).png;
        ASSERT_EQ(png.height, 480);
        EXPECT_EQ(png.index(pixelX(100), pixelY(279.854, 480)), ink::dataset[1]);
        EXPECT_EQ(png.index(pixelX(520), pixelY(775.038, 480)), ink::dataset[1]);
    }
}

// With the comparison on (both datasets of two values or more) the passes
// end after dataset #2: datasets #3 to #5 are neither drawn nor listed.
TEST(PlotBatch, TheComparisonEndsThePlotAfterDatasetTwo)
{
    const Png on = plot("CMP", {{20, "Y"}}).png;
    const Png off = plot("CMP").png;
    ASSERT_EQ(on.height, 480);
    ASSERT_EQ(off.height, 480);
    // (Yellow, the colour of #5, also comes of red symbols OR-ed over the
    // brown fine grid; its row symbol tells.)
    for (const int k : {3, 4}) {
        EXPECT_EQ(countColour(on, ink::dataset[k], 0, 0, 396, 479), 0) << k;
        EXPECT_GT(countColour(off, ink::dataset[k], 0, 0, 396, 479), 0) << k;
    }
    const int row5 = pixelY(28, 480);
    EXPECT_EQ(countColour(on, ink::dataset[5], 0, row5, 396, row5 + 6), 0);
    EXPECT_GT(countColour(off, ink::dataset[5], 0, row5, 396, row5 + 6), 0);
    EXPECT_GT(countColour(on, ink::dataset[2], 0, 0, 396, pixelY(250, 480)), 0);
}

// ------------------------------------------------------------ refusals

struct RefusalCase {
    const char* file;
    std::vector<std::pair<int, std::string>> lines;  // description lines changed
    const char* message;
};

const RefusalCase refusalCases[] = {
    {"MIXED",
     {{6, "5"}, {7, "5"}},
     "Lower spec limit must be less than upper spec limit!  (Enter 'NONE' for one-sided spec.)"},
    {"MIXED",
     {{6, "10"}, {7, "4"}},
     "Lower spec limit must be less than upper spec limit!  (Enter 'NONE' for one-sided spec.)"},
    {"MIXED", {{15, "20"}}, "Max must be greater than min!"},
    {"MIXED", {{17, "6"}}, "You may select up to 5 digits to the right of the decimal point!"},
    {"MIXED", {{16, "1000000"}}, "You may select up to 0 digits to the right of the decimal point!"},
    {"MIXED", {{18, "ABC"}}, "Scale type must be 'LIN', 'SQR' or 'LOG'."},
    {"EDGES", {{18, "LOG"}, {15, "1"}}, "Cannot select 'SQR' or 'LOG' scales with negative data values."},
    {"ZERO", {{18, "LOG"}, {15, "1"}}, "Cannot select 'LOG' scale when data values are <= zero."},
    {"MIXED", {{18, "LOG"}}, "Min must be greater than zero when 'LOG' scale is selected!"},
    {"MIXED", {{18, "SQR"}, {15, "-1"}}, "Min must be greater than or equal to zero when 'SQR' scale is selected!"},
    {"MIXED",
     {{18, "LOG"}, {15, "1"}, {6, ""}, {7, "10"}},
     "Lower spec limit must be >0 for LOG scale, and >=0 for SQRT scale! (Enter 'NONE' for one- sided "
     "specification.)"},
    {"MIXED",
     {{18, "SQR"}, {6, "NONE"}, {7, "-3"}},
     "Upper spec limit must be >0 for LOG scale, and >=0 for SQRT scale! (Enter 'NONE' for one- sided "
     "specification.)"},
};

TEST(PlotBatch, RefusalsOfTheFormsExitTwoWithTheBoxLines)
{
    for (const RefusalCase& c : refusalCases) {
        TempDir dir;
        copyDatafile(dir.path, c.file);
        const fs::path file = dir.path / (std::string(c.file) + ".ZYL");
        for (const auto& [i, text] : c.lines)
            setDescription(file, i, text);
        const auto r = runZyl(dir.path, {"plot", c.file});
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.err, "zyl: " + std::string(c.message) + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(dir.path / (std::string(c.file) + ".png"))) << c.message;
    }
}

TEST(PlotBatch, SettingsTheFormsAccept)
{
    // Limits 0 and 0 are cleared: no limits, minimum and maximum
    // columns. "log" is "LOG"; a LOG scale with LSL NONE passes the checks.
    const std::vector<std::vector<std::pair<int, std::string>>> accepted = {
        {{6, "0"}, {7, "0"}},
        {{18, "log"}, {15, "1"}, {6, "NONE"}, {7, "10"}},
        {{6, "NONE"}, {7, "-3"}},
    };
    for (const auto& lines : accepted) {
        TempDir dir;
        copyDatafile(dir.path, "MIXED");
        for (const auto& [i, text] : lines)
            setDescription(dir.path / "MIXED.ZYL", i, text);
        const auto r = runZyl(dir.path, {"plot", "MIXED"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(fs::exists(dir.path / "MIXED.png"));
        if (lines.front().second == "0") {
            EXPECT_EQ(linesOf(r.out).at(0), "FILE: MIXED\tN      AVG       SD         MIN       MAX");
        }
    }
}

TEST(PlotBatch, MissingOrMisshapenDatafileIsRefused)
{
    TempDir dir;
    auto r = runZyl(dir.path, {"plot", "NOPE"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zyl: no datafile NOPE.ZYL in the working folder\n");
    test::writeText(dir.path / "JUNK.ZYL", "HELLO\r\nWORLD\r\n");
    r = runZyl(dir.path, {"plot", "JUNK"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zyl: Datafile not in correct format\n");
    EXPECT_EQ(r.out, "");
}

// What the error box would show ends the batch plot with status 1, saying
// what failed when the failure knows it.
TEST(PlotBatch, UnexpectedFailuresExitOneWithTheErrorBoxLine)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string missing = (dir.path / "no-such-folder" / "plot.png").string();
    auto r = runZyl(dir.path, {"plot", "MIXED", "--png", missing});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("zyl: ERROR # 53 : FILE NOT FOUND (" + missing + ": ", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");

    // An empty ZYL.CFG has no sigma scale to divide the axis by.
    test::writeText(dir.path / "ZYL.CFG", "");
    r = runZyl(dir.path, {"plot", "MIXED"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zyl: ERROR # 11 : DIVISION BY ZERO\n");
    fs::remove(dir.path / "ZYL.CFG");

    // A count above 2000.
    setLine(dir.path / "MIXED.ZYL", 21, " 2500 = SAMPLE SIZE");
    r = runZyl(dir.path, {"plot", "MIXED"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("zyl: ERROR # 9 : UNEXPECTED ERROR", 0), 0u) << r.err;
}

// The plot sorts raw datasets in memory; the file keeps its order.
TEST(PlotBatch, NeverWritesTheDatafileAndNamesThePictureAfterIt)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string before = readText(dir.path / "MIXED.ZYL");
    const auto r = runZyl(dir.path, {"plot", "mixed"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), before);
    EXPECT_EQ(linesOf(r.out).at(0).substr(0, 12), "FILE: MIXED\t");
    EXPECT_EQ(readPng(dir.path / "mixed.png").width, 640);
}

}  // namespace
}  // namespace zyl
