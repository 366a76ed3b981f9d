// F1 as the user meets it: the help window over the main menu, the plot
// forms, a colour field of the configuration form, the datafile-management
// menu and both editor screens, paged to its end, and the caller's screen
// drawn again afterwards.
#include <gtest/gtest.h>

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
// Create/Edit of a new datafile opens the editor on its raw-data screen.
const std::string toRawEditor = "x11NEW{ENTER}";

struct TextAt {
    int row, col;
    const char* text;
};

struct CallerCase {
    const char* name;
    std::string toCaller;
    TextAt title;            // on the window's top edge, which starts at column 4
    std::string laterTitle;  // of the pages after the first, when it differs
    TextAt heading;          // the first heading
    int moreRow;             // 0: one page
    int pages;
    // Fields that F1 left, shown afterwards as the field editor gives them
    // back.
    std::vector<TextAt> leftFields = {};
};

void PrintTo(const CallerCase& c, std::ostream* os) { *os << c.name; }

class HelpFromCaller : public ::testing::TestWithParam<CallerCase> {};

// The help over the caller, paged to its end; then the caller as it was.
TEST_P(HelpFromCaller, PagedToTheEndThenTheCallerAgain)
{
    const CallerCase& c = GetParam();
    TempDir dir;
    test::copyDatafile(dir.path, "MIXED");
    const auto r = runHeadless(dir.path, c.toCaller + "{SNAP before}{F1}{SNAP first}" +
                                             repeatKeys("{PGDN}", c.pages - 1) + "{SNAP last}{PGDN}{SNAP after}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto first = snapshot(dir.path, "first");
    expectCells(first, {"first", c.title.row, c.title.col, c.title.text, 14, 6});
    expectCells(first, {"first", c.title.row, 4, "\xC9\xCD", 14, 6});
    expectCells(first, {"first", c.heading.row, c.heading.col, c.heading.text, 15, 6});
    if (c.pages > 1) {
        expectCells(first, {"first", c.moreRow, 55, "[ PgDn = more help ]", 14, 6});
        const auto last = snapshot(dir.path, "last");
        expectCells(last, {"last", c.moreRow, 55, std::string(20, '\xCD'), 14, 6});
        const std::string& title = c.laterTitle.empty() ? c.title.text : c.laterTitle;
        expectCells(last, {"last", c.title.row, c.title.col, title, 14, 6});
    }
    std::vector<std::string> expected = test::snapshotRows(dir.path / "snaps/before.txt");
    for (const TextAt& field : c.leftFields) {
        const std::string text = field.text;
        expected[static_cast<std::size_t>(field.row)].replace(static_cast<std::size_t>(field.col - 1), text.size(),
                                                              text);
    }
    EXPECT_EQ(test::snapshotRows(dir.path / "snaps/after.txt"), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Callers, HelpFromCaller,
    ::testing::Values(
        CallerCase{"MainMenu", "x", {6, 32, "[ MAIN MENU HELP ]"}, "", {8, 6, "GENERAL "}, 20, 4},
        CallerCase{"PlotDescription",
                   toDescriptionForm,
                   {6, 26, "[ PLOT DESCRIPTION HELP ]"},
                   "",
                   {8, 6, "GENERAL "},
                   19,
                   2,
                   {{5, 44, "MIXED SAMPLES"}}},
        CallerCase{"PlotScale",
                   toDescriptionForm + repeatKeys("{ENTER}", 12),
                   {6, 26, "[ PLOT SCALE SELECTION HELP ]"},
                   "",
                   {8, 6, "GENERAL "},
                   20,
                   3},
        CallerCase{
            "ColourField", toBorderColour, {6, 20, "[ PLOT CONFIGURATION HELP ]"}, "", {8, 6, "PLOT COLORS "}, 0, 1},
        CallerCase{"DatafileManagement",
                   "x1",
                   {6, 26, "[ DATAFILE MANAGEMENT MENU HELP ]"},
                   "[ DATABASE MANAGEMENT MENU HELP ]",
                   {8, 6, "CREATE/EDIT DATAFILE "},
                   22,
                   4},
        CallerCase{"RawDataEditor",
                   toRawEditor,
                   {5, 26, "[ CREATE/EDIT HELP SCREEN ]"},
                   "",
                   {7, 10, "AVAILABLE COMMANDS:"},
                   21,
                   2},
        CallerCase{"FrequencyEditor",
                   toRawEditor + "{F5}",
                   {4, 25, "[ FREQUENCY INPUT HELP SCREEN ]"},
                   "",
                   {7, 10, "AVAILABLE COMMANDS:"},
                   21,
                   2}),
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
              (std::vector<std::string>{"Y", "3", "N", "LIN", "3",    "1", "1", "1", "2", "3",
                                        "4", "5", "6", "1",   "LPT1", "N", "6", "N", "N", "N"}));
}

}  // namespace
}  // namespace zyl
