// F1 as the user meets it: the help window over the main menu, the plot
// forms and a colour field of the configuration form, paged to its end, and
// the caller's screen drawn again afterwards.
#include <gtest/gtest.h>

#include <tuple>

#include "e2e/ExpectedScreen.h"
#include "e2e/PlotFixture.h"
#include "e2e/SnapshotCells.h"

namespace zyl {
namespace {

using test::Cells;
using test::expectCells;
using test::repeatKeys;
using test::runHeadless;
using test::snapshot;
using test::TempDir;

const std::string toDescriptionForm = "x3MIXED{ENTER}4";
// Down from the normal line through the options, device and port.
const std::string toBorderColour = "x2" + repeatKeys("{DOWN}", 9);

struct CallerCase {
    const char* name;
    std::string toCaller;
    std::string title;
    int titleCol;
    std::string heading;  // the first heading, at (8, 6)
    int moreRow;  // 0: one page
    int pages;
    std::string screenAfter;  // tests/e2e/expected
    // Fields that F1 left, shown as the field editor gives them back: row,
    // column and text.
    std::vector<std::tuple<int, int, std::string>> leftFields = {};
};

class HelpFromCaller : public ::testing::TestWithParam<CallerCase> {};

TEST_P(HelpFromCaller, PagedToTheEndThenTheCallerAgain)
{
    const CallerCase& c = GetParam();
    TempDir dir;
    test::copyDatafile(dir.path, "MIXED");
    const auto r = runHeadless(dir.path, c.toCaller + "{F1}{SNAP first}" + repeatKeys("{PGDN}", c.pages - 1) +
                                             "{SNAP last}{PGDN}{SNAP after}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto first = snapshot(dir.path, "first");
    expectCells(first, {"first", 6, c.titleCol, c.title, 14, 6});
    expectCells(first, {"first", 6, 4, "\xC9\xCD", 14, 6});
    expectCells(first, {"first", 8, 6, c.heading, 15, 6});
    if (c.pages > 1) {
        expectCells(first, {"first", c.moreRow, 55, "[ PgDn = more help ]", 14, 6});
        const auto last = snapshot(dir.path, "last");
        expectCells(last, {"last", c.moreRow, 55, std::string(20, '\xCD'), 14, 6});
    }
    std::vector<std::string> expected = test::snapshotRows(test::expectedDir / c.screenAfter);
    for (const auto& [row, col, text] : c.leftFields)
        expected[static_cast<std::size_t>(row)].replace(static_cast<std::size_t>(col - 1), text.size(), text);
    EXPECT_EQ(test::snapshotRows(dir.path / "snaps/after.txt"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Callers, HelpFromCaller,
    ::testing::Values(
        CallerCase{"MainMenu", "x", "[ MAIN MENU HELP ]", 32, "GENERAL ", 20, 4, "main_menu.txt"},
        CallerCase{"PlotDescription", toDescriptionForm, "[ PLOT DESCRIPTION HELP ]", 26, "GENERAL ", 19, 2,
                   "plot_description.txt", {{5, 44, "MIXED SAMPLES"}}},
        CallerCase{"PlotScale", toDescriptionForm + repeatKeys("{ENTER}", 12), "[ PLOT SCALE SELECTION HELP ]", 26,
                   "GENERAL ", 20, 3, "plot_scale.txt"},
        CallerCase{"ColourField", toBorderColour, "[ PLOT CONFIGURATION HELP ]", 20, "PLOT COLORS ", 0, 1,
                   "plot_configuration.txt"}),
    [](const auto& p) { return p.param.name; });

// The colour page in its colours; after it the form goes on at the same
// field, so the colour typed next lands in the border colour.
TEST(Help, ColourFieldPageAndBackToTheField)
{
    TempDir dir;
    const auto r = runHeadless(dir.path, toBorderColour + "{F1}{SNAP colours}{ESC}3{F10}{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto colours = snapshot(dir.path, "colours");
    for (const Cells& c : std::vector<Cells>{
             {"colours", 8, 6, "PLOT COLORS ", 15, 6},
             {"colours", 9, 10, "COLOR    VGA & EGA=>64K     EGA<=64K        PLOTTER", 15, 6},
             {"colours", 10, 10, "  0         NONE              NONE          NO PEN ", 14, 6},
             {"colours", 16, 10, "  6         YELLOW            BLUE          PEN #6 ", 14, 6},
             {"colours", 19, 12, "Move cursor to other fields for additional help.", 14, 6},
             {"colours", 20, 4, "\xC8", 14, 6},
             {"colours", 20, 65, "\xBC", 14, 6},
         })
        expectCells(colours, c);
    EXPECT_EQ(test::fileLines(dir.path / "ZYL.CFG"),
              (std::vector<std::string>{"Y", "3", "N", "LIN", "3", "1", "1", "1", "2", "3", "4", "5", "6", "1",
                                        "LPT1", "N", "6", "N", "N", "N"}));
}

}  // namespace
}  // namespace zyl
