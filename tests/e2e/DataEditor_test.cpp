// The data editor as a user meets it, through Create/Edit of the
// datafile-management menu: a new datafile typed and saved, a sample
// edited, an edit abandoned, a comma-separated file imported.
#include <gtest/gtest.h>

#include "e2e/SnapshotCells.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::Cells;
using test::expectCells;
using test::fileLines;
using test::readText;
using test::runHeadless;
using test::snapshot;
using test::TempDir;
namespace fs = std::filesystem;

// ZYL_SOURCE_DIR is fixed when the tests are built, so the samples are found from whatever
// directory they run in. Tests copy a sample into their own directory before editing it.
const fs::path samplesDir = fs::path(ZYL_SOURCE_DIR) / "samples";

// From the title screen to the editor of NAME, by main-menu item 1 and
// Create/Edit.
std::string openEditor(const std::string& name) { return "x11" + name + "{ENTER}"; }

// Pads a heading to 19 characters, the column where the value starts in a datafile line. A text
// longer than that would be cut, since resize also shortens.
std::string label(const char* text)
{
    std::string l = text;
    l.resize(19, ' ');
    return l;
}

TEST(DataEditor, ANewDatafileOfTwoRawDatasetsAndOneFrequencyDataset)
{
    TempDir dir;
    // The cursor starts on the first number, and {UP} takes it to the legend. {F5} opens the class
    // table of dataset 3: the two midpoints are typed downwards, then {HOME}{RIGHT} goes to the
    // first frequency. For its legend {RIGHT} steps over the % already there. The second {F5}
    // closes the table before {F10} saves.
    const std::string keys = openEditor("NEWFILE") +
                             "{SNAP empty}{UP}LENGTHS{ENTER}10{ENTER}12.5{ENTER}-.5{ENTER}"
                             "{SNAP typed}{ALT+2}{UP}WIDTHS{ENTER}.25{ENTER}1234567{ENTER}"
                             "{ALT+3}{F5}20{ENTER}10{ENTER}{HOME}{RIGHT}3{ENTER}4{ENTER}{SNAP classes}"
                             "{HOME}{UP}{RIGHT}CLASSES{ENTER}{F5}{F10}{ESC}{SNAP menu}";
    const auto r = runHeadless(dir.path, keys);
    ASSERT_EQ(r.status, 3) << r.err;

    const auto empty = snapshot(dir.path, "empty");
    expectCells(empty, {"empty", 1, 2, "Legend: ", 0, 3});
    expectCells(empty, {"empty", 1, 10, std::string(16, ' '), 0, 7});
    expectCells(empty, {"empty", 1, 34, "FILENAME => ", 0, 3});
    expectCells(empty, {"empty", 1, 46, "NEWFILE", 15, 3});
    expectCells(empty, {"empty", 1, 60, "Data Set #", 0, 3});
    expectCells(empty, {"empty", 1, 71, "1", 15, 3});
    expectCells(empty, {"empty", 3, 1, "   1", 0, 7});
    expectCells(empty, {"empty", 4, 1, "   2", 8, 3});
    expectCells(empty, {"empty", 22, 65, " 100", 8, 3});
    expectCells(empty, {"empty", 24, 6, "Data Input", 1, 3});
    expectCells(empty, {"empty", 25, 6, std::string(10, ' '), 0, 7});
    // An empty dataset shows zeros for count, mean and deviation, so nothing is divided by a count
    // of 0.
    expectCells(empty, {"empty", 25, 23, "   0     0.000000   0.0000000", 0, 3});
    expectCells(empty, {"empty", 25, 57, "  <F10>=SAVE  <F1>=Help", 11, 3});

    const auto typed = snapshot(dir.path, "typed");
    expectCells(typed, {"typed", 1, 10, "LENGTHS         ", 0, 7});
    expectCells(typed, {"typed", 3, 6, "        10", 0, 3});
    expectCells(typed, {"typed", 5, 6, "       -.5", 0, 3});
    expectCells(typed, {"typed", 6, 1, "   4", 0, 7});
    // The mean of 10, 12.5 and -.5 is 22 / 3 = 7.333. The squared deviations add up to 95.167, and
    // dividing by n - 1 = 2 before the root gives 6.8981.
    expectCells(typed, {"typed", 25, 23, "   3        7.333      6.8981", 0, 3});

    const auto classes = snapshot(dir.path, "classes");
    // Turning the dataset into frequency classes puts the % into the legend by itself, before any
    // legend is typed.
    expectCells(classes, {"classes", 1, 10, "%               ", 0, 7});
    expectCells(classes, {"classes", 4, 27, "MIDPOINT     FREQUENCY", 0, 3});
    expectCells(classes, {"classes", 6, 20, "   1", 8, 3});
    expectCells(classes, {"classes", 6, 25, "        20             3", 0, 3});
    expectCells(classes, {"classes", 8, 20, "   3", 0, 7});
    expectCells(classes, {"classes", 8, 39, std::string(10, ' '), 0, 7});
    expectCells(classes, {"classes", 25, 55, "  <F5>=Return  <F1>=Help", 11, 3});

    std::string expected = "ZYL V3.30\r\n";
    const char* labels[] = {
        "PLOT TITLE:", "DESCRIPTION #1:", "DESCRIPTION #2:", "SCALE HEADING:", "USER ID:",   "LSL:",     "USL:",
        "LEGEND #1:",  "LEGEND #2:",      "LEGEND #3:",      "LEGEND #4:",     "LEGEND #5:", "NOT USED", "NOT USED",
        "SCALE MIN:",  "SCALE MAX:",      "SCALE DEC PTS:",  "SCALE TYPE:",    "NOT USED"};
    const char* legends[] = {"LENGTHS         ", "WIDTHS          ", "%CLASSES        ", "", ""};
    // Headings 7 to 11 are the five legends, so i - 7 picks the legend of dataset 1 to 5. The
    // other headings have no value in a new datafile.
    for (int i = 0; i < 19; ++i)
        expected += label(labels[i]) + (i >= 7 && i <= 11 ? legends[i - 7] : "") + "\r\n";
    // The legend is stored twice, under the headings and again on the dataset's own line, and both
    // must agree. Typed legends keep their padding to 16 characters.
    expected += label("DATASET #1:") + legends[0] + "\r\n 3 = SAMPLE SIZE\r\n 10 \r\n 12.5 \r\n-.5 \r\n";
    expected += label("DATASET #2:") + legends[1] + "\r\n 2 = SAMPLE SIZE\r\n .25 \r\n 1234567 \r\n";
    // The size counts stored numbers, not classes: two classes make 4. Each midpoint is followed
    // by its frequency, and the classes are saved in rising order although 20 was typed before 10.
    expected += label("DATASET #3:") + legends[2] + "\r\n 4 = SAMPLE SIZE\r\n 10 \r\n 4 \r\n 20 \r\n 3 \r\n";
    expected += label("DATASET #4:") + "\r\n 0 = SAMPLE SIZE\r\n" + label("DATASET #5:") + "\r\n 0 = SAMPLE SIZE\r\n";
    // The whole file is compared byte for byte, so spacing, line ends and the order of the lines
    // are all part of the check.
    EXPECT_EQ(readText(dir.path / "NEWFILE.ZYL"), expected);

    const auto menu = snapshot(dir.path, "menu");
    EXPECT_EQ(menu.rows[18].substr(2, 17), "Datafile: NEWFILE");
    EXPECT_EQ(menu.rows[19], "  1) LENGTHS                3      7.33333      6.8981   -0.50000   12.50000    ");
    EXPECT_EQ(menu.rows[20], "  2) WIDTHS                 2     617283.6      872971    0.25000    1234567    ");
    // The summary counts the frequencies, 4 + 3 = 7, and weights the mean with them: (10 * 4 + 20
    // * 3) / 7 = 14.28571. The deviation column stays blank for classes.
    EXPECT_EQ(menu.rows[21], "  3) %CLASSES               7     14.28571               10.00000   20.00000    ");
    EXPECT_EQ(menu.rows[22], "  4)" + std::string(76, ' '));
}

// The lines of dataset k of a datafile: its legend line, count line and numbers.
std::vector<std::string> datasetLines(const std::vector<std::string>& lines, int k)
{
    std::size_t first = 0;
    // rfind from position 0 tests whether the line starts with the heading. The search has no end
    // check, so dataset k must be present in the file.
    while (lines[first].rfind("DATASET #" + std::to_string(k), 0) != 0)
        ++first;
    std::size_t last = first + 1;
    // The block ends at the next dataset's heading or, for the last dataset, at the end of the
    // file.
    while (last < lines.size() && lines[last].rfind("DATASET #", 0) != 0)
        ++last;
    return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.begin() + static_cast<std::ptrdiff_t>(last)};
}

TEST(DataEditor, ASampleEditedWithAMarkAPurgeAndASort)
{
    TempDir dir;
    fs::copy_file(samplesDir / "FIVE.ZYL", dir.path / "FIVE.ZYL");
    // The original is read before the session starts, because saving overwrites this copy.
    const auto before = fileLines(dir.path / "FIVE.ZYL");
    // Cell 2 of dataset 1 marked, dataset 2 purged, dataset 1 sorted.
    const std::string keys =
        openEditor("FIVE") + "{DOWN}*{ALT+2}{ALT+P}{ALT+P}{ALT+1}{ALT+S}{SNAP sorted}{F10}{ESC}{SNAP menu}";
    // {ALT+P} is pressed twice for the one purge. The mark on dataset 1 is set before switching
    // away and must survive the visit to dataset 2.
    const auto r = runHeadless(dir.path, keys);
    ASSERT_EQ(r.status, 3) << r.err;
    const auto after = fileLines(dir.path / "FIVE.ZYL");

    std::vector<std::string> first = datasetLines(before, 1);
    std::vector<double> expected;
    // Items 0 and 1 are the legend and count lines, so the numbers start at 2 and item 3 is the
    // second number.
    for (std::size_t i = 2; i < first.size(); ++i)
        if (i != 3)  // the second number, marked
            expected.push_back(std::stod(first[i]));
    // The expected order is worked out from the values, not from their text, where 10 would come
    // before 9.
    std::sort(expected.begin(), expected.end());
    const std::vector<std::string> saved = datasetLines(after, 1);
    // Two more than the numbers, for the legend and count lines. The sizes must match before the
    // loop below indexes both lists.
    ASSERT_EQ(saved.size(), expected.size() + 2);
    EXPECT_EQ(saved[1], " 39 = SAMPLE SIZE");
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(std::stod(saved[i + 2]), expected[i]) << i;

    // A purge empties the legend along with the numbers, but the dataset keeps its place in the
    // file with a count of 0.
    EXPECT_EQ(datasetLines(after, 2), (std::vector<std::string>{"DATASET #2:        ", " 0 = SAMPLE SIZE"}));
    EXPECT_EQ(after[9], "LEGEND #2:         ");
    for (int k = 3; k <= 5; ++k)
        EXPECT_EQ(datasetLines(after, k), datasetLines(before, k)) << "dataset " << k;

    const auto sorted = snapshot(dir.path, "sorted");
    expectCells(sorted, {"sorted", 3, 1, "   1", 0, 7});
    const auto menu = snapshot(dir.path, "menu");
    EXPECT_EQ(menu.rows[19].substr(0, 31), "  1) MACHINE 1             39  ");
    EXPECT_EQ(menu.rows[20], "  2)" + std::string(76, ' '));
}

TEST(DataEditor, EscapeTwiceLeavesTheFileUntouched)
{
    TempDir dir;
    fs::copy_file(samplesDir / "RAW.ZYL", dir.path / "RAW.ZYL");
    const std::string before = readText(dir.path / "RAW.ZYL");
    // The session changes numbers, a mark and a legend in two datasets, so there is something to
    // lose. The first {ESC} asks, the x goes back to editing, and the next two {ESC} presses ask
    // again and confirm.
    const auto r = runHeadless(dir.path, openEditor("RAW") + "5{ENTER}{DOWN}*{ALT+2}7{ENTER}{UP}{UP}X{ENTER}"
                                                             "{ESC}{SNAP asked}x{ESC}{ESC}{SNAP left}{ESC}{SNAP menu}");
    ASSERT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(readText(dir.path / "RAW.ZYL"), before);
    const auto asked = snapshot(dir.path, "asked");
    expectCells(asked, {"asked", 11, 16, "  Any changes you have made will be aborted! ", 15, 4});
    expectCells(asked, {"asked", 13, 16, "    Press the <ESC> key again to confirm.    ", 15, 4});
    // One tone for each time the question appeared: once before the x and once after it.
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\ntone 50 10\n");
    // An abandoned edit leaves no datafile loaded: the menu shows no summary.
    const auto menu = snapshot(dir.path, "menu");
    EXPECT_EQ(menu.rows[19], std::string(80, ' '));
    // Leaving without saving must not leave a temporary file next to the datafile.
    EXPECT_FALSE(fs::exists(dir.path / "RAW.ZYL.tmp"));
    std::size_t files = 0;
    // The entries are counted without looking at them, and the snapshot directory counts as one
    // because its contents are not visited.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path))
        ++files;
    EXPECT_EQ(files, 2u);  // RAW.ZYL and the snapshots
}

TEST(DataEditor, ACommaSeparatedFileImportedIntoDatasetThree)
{
    TempDir dir;
    test::writeText(dir.path / "READINGS.CSV", "OVEN READINGS\r\n12.5,13\r\n\"14\",3.14159265358979\r\n");
    // {ALT+3} has to come before {ALT+I}, since the import goes into the dataset that is on the
    // screen.
    const auto r = runHeadless(dir.path, openEditor("OVEN") + "{ALT+3}{ALT+I}readings.csv{ENTER}{ENTER}"
                                                              "{SNAP imported}{F10}{ESC}{SNAP menu}");
    ASSERT_EQ(r.status, 3) << r.err;
    const auto imported = snapshot(dir.path, "imported");
    // The first record is text, so it becomes the legend instead of a number.
    expectCells(imported, {"imported", 1, 10, "OVEN READINGS   ", 0, 7});
    expectCells(imported, {"imported", 1, 71, "3", 15, 3});
    // The number is cut to fit, not rounded: 3.14159265 would round to 3.141593 but shows as
    // 3.141592. The file below holds the shortened number as well.
    expectCells(imported, {"imported", 6, 6, "  3.141592", 0, 3});
    const auto lines = fileLines(dir.path / "OVEN.ZYL");
    EXPECT_EQ(lines[10], "LEGEND #3:         OVEN READINGS");
    // Both columns go into the one dataset, record by record: 12.5, 13, 14, then the long number.
    // The quotes around 14 are dropped. Unlike a typed legend, the imported one is saved without
    // padding.
    EXPECT_EQ(datasetLines(lines, 3), (std::vector<std::string>{"DATASET #3:        OVEN READINGS", " 4 = SAMPLE SIZE",
                                                                " 12.5 ", " 13 ", " 14 ", " 3.141592 "}));
    // The import leaves dataset 1 empty although the editor opened on it.
    EXPECT_EQ(datasetLines(lines, 1), (std::vector<std::string>{"DATASET #1:        ", " 0 = SAMPLE SIZE"}));
    const auto menu = snapshot(dir.path, "menu");
    EXPECT_EQ(menu.rows[21].substr(0, 31), "  3) OVEN READINGS          4  ");
}

}  // namespace
}  // namespace zyl
