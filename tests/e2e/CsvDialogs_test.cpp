// Import, export, transform and condense as a user runs them from the
// datafile-management menu (main-menu item 1, then 7, 8, 9 and 0).
#include <gtest/gtest.h>

#include <cstdio>

#include "SnapshotCells.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::fileLines;
using test::readText;
using test::runHeadless;
using test::snapshotRows;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

// The text at (row, col) of a snapshot, length characters.
std::string at(const fs::path& snapshot, int row, int col, std::size_t length)
{
    // The row is used as the index unchanged, while columns count from 1: at(file, 6, 34, 15)
    // reads 15 characters from offset 33. A row beyond the snapshot is not checked for, and a line
    // that ends early gives a shorter text, which then fails the comparison.
    return snapshotRows(snapshot)[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(col - 1), length);
}

// The numbers lines of dataset 1 of a datafile with only that dataset.
std::vector<std::string> firstDataset(const fs::path& datafile)
{
    const std::vector<std::string> lines = fileLines(datafile);
    // stoi stops at the first character that is not a digit, so " 3 = SAMPLE SIZE" gives 3. The
    // at() throws when the file is too short to have a count line.
    const int count = std::stoi(lines.at(21));
    return {lines.begin() + 22, lines.begin() + 22 + count};
}

// From the title screen into the management menu.
const std::string toMenu = "x1";

// The round trip covers the awkward fields on purpose: a number without a leading zero, an
// exponent, a word and an empty field, in rows of three columns.
TEST(CsvDialogs, ImportThenExportGivesBackTheNumbers)
{
    TempDir dir;
    const std::string csv = "1.5,2,-3\r\n.25,1E3,abc\r\n7,,9\r\n";
    writeText(dir.path / "SOURCE.CSV", csv);
    // The bare {ENTER} after the target name accepts the legend answer as offered, and the 3
    // replaces the offered 5 datasets. After the export, {ESC} goes back to the main menu, where 4
    // asks for a plot.
    const auto r = runHeadless(dir.path, toMenu + "7{SNAP form}source.csv{ENTER}three{ENTER}{ENTER}3{ENTER}{SNAP menu}"
                                                  "8{SNAP export}three{ENTER}back.csv{ENTER}{ESC}4{SNAP plot}");
    // A failed session must stop the test here, with its error text shown, because the checks
    // below read snapshots and files that the session has to write first.
    ASSERT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(at(dir.path / "snaps/form.txt", 6, 34, 15), "[ IMPORT DATA ]");
    EXPECT_EQ(at(dir.path / "snaps/form.txt", 8, 9, 37), "Import source file name . . . . . .? ");
    EXPECT_EQ(at(dir.path / "snaps/form.txt", 11, 9, 38), "Number of datasets to import (1-5) ? 5");
    EXPECT_EQ(at(dir.path / "snaps/export.txt", 15, 34, 15), "[ EXPORT DATA ]");
    EXPECT_EQ(at(dir.path / "snaps/export.txt", 7, 2, 5), "THREE");  // the new datafile is on the page
    const std::vector<std::string> lines = fileLines(dir.path / "THREE.ZYL");
    EXPECT_EQ(lines[0], "ZYL V3.30");
    EXPECT_EQ(lines[21], " 3 = SAMPLE SIZE");
    // Each record comes back with five fields, the unused datasets left empty. 1E3 becomes 1000,
    // abc becomes 0, and the empty field stays empty instead of turning into 0. A number that is
    // not negative has a space where the minus sign would stand.
    EXPECT_EQ(readText(dir.path / "BACK.CSV"), " 1.5 , 2 ,-3 ,,\r\n .25 , 1000 , 0 ,,\r\n 7 ,, 9 ,,\r\n");
    // The export read the datafile into the one in use: none counts as loaded.
    EXPECT_EQ(at(dir.path / "snaps/plot.txt", 14, 29, 25), "Must load datafile first!");
}

TEST(CsvDialogs, ImportTellsHowManyRecordsWereLeftOut)
{
    TempDir dir;
    std::string csv;
    // The source has 2345 records of one number each, 345 more than the 2000 that the message
    // below says will fit.
    for (int i = 1; i <= 2345; ++i)
        csv += std::to_string(i) + "\r\n";
    writeText(dir.path / "LONG.CSV", csv);
    // The space after {SNAP cut} is a key press: it answers the "Press any key" notice. The same
    // trailing space ends the other notices in these scripts.
    const auto r = runHeadless(dir.path, toMenu + "7long.csv{ENTER}long{ENTER}{ENTER}1{ENTER}{SNAP cut} ");
    ASSERT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(at(dir.path / "snaps/cut.txt", 13, 13, 46), "Only the first 2000 records fit: 345 left out.");
    EXPECT_EQ(at(dir.path / "snaps/cut.txt", 14, 25, 26), "Press any key to continue.");
    // The target is still written when records are left out, and it is filled to the limit.
    EXPECT_EQ(firstDataset(dir.path / "LONG.ZYL").size(), 2000u);
}

TEST(CsvDialogs, ImportRefusesAMissingSourceAndAsksBeforeReplacing)
{
    TempDir dir;
    writeText(dir.path / "OLD.ZYL", "kept\r\n");
    writeText(dir.path / "IN.CSV", "1\r\n");
    // The source *.csv counts as missing although IN.CSV would match it as a pattern, so the name
    // is not expanded. The refusal comes after the whole form is answered, and the form then
    // starts again at the source name. Answering n to the overwrite question also returns to the
    // form, which {ESC} leaves.
    const auto r = runHeadless(dir.path, toMenu + "7*.csv{ENTER}x{ENTER}{ENTER}{ENTER}{SNAP missing} "
                                                  "in.csv{ENTER}old{ENTER}{ENTER}{ENTER}{SNAP exists}n{ENTER}"
                                                  "{SNAP again}{ESC}");
    ASSERT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(at(dir.path / "snaps/missing.txt", 13, 13, 57),
              "Cannot find import file name - press any key to continue.");
    EXPECT_EQ(at(dir.path / "snaps/exists.txt", 13, 23, 33), "ZYL FILE EXISTS, OVERWRITE (Y/N)?");
    // The question is 33 characters long, so 33 blanks prove that it was wiped from the form after
    // the n.
    EXPECT_EQ(at(dir.path / "snaps/again.txt", 13, 23, 33), std::string(33, ' '));
    EXPECT_EQ(readText(dir.path / "OLD.ZYL"), "kept\r\n");
}

// A datafile is always NAME.ZYL: a target with an extension of its own
// beeps and is asked again, in the import and in the transform.
TEST(CsvDialogs, TargetsWithAnExtensionAreAskedAgain)
{
    TempDir dir;
    writeText(dir.path / "IN.CSV", "4\r\n");
    // The first import is left with {ESC} after its target is refused. The second one succeeds and
    // creates FOUR.ZYL, which the transform needs as its source before it can ask for a target.
    const auto r = runHeadless(dir.path, toMenu + "7in.csv{ENTER}a.b{ENTER}{SNAP import}{ESC}"
                                                  "7in.csv{ENTER}four{ENTER}{ENTER}1{ENTER}"
                                                  "9four{ENTER}x.dat{ENTER}{SNAP transform}{ESC}");
    ASSERT_EQ(r.status, 3) << r.err;
    // Comparing the whole log proves one beep for each of the two refused names and none for the
    // import that succeeded.
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\ntone 50 10\n");
    // The import keeps the refused name in its field, padded to the field's eight characters,
    // whereas the transform empties its field.
    EXPECT_EQ(at(dir.path / "snaps/import.txt", 9, 46, 8), "A.B     ");
    EXPECT_EQ(at(dir.path / "snaps/transform.txt", 17, 60, 8), "        ");  // asked afresh
    EXPECT_TRUE(fs::exists(dir.path / "FOUR.ZYL"));
    // Neither spelling may appear: the refused name must not be used as typed, nor with .ZYL added
    // behind it.
    EXPECT_FALSE(fs::exists(dir.path / "X.DAT"));
    EXPECT_FALSE(fs::exists(dir.path / "X.DAT.ZYL"));
}

TEST(CsvDialogs, TransformInPlace)
{
    TempDir dir;
    writeText(dir.path / "IN.CSV", "1\r\n2\r\n3\r\n");
    // Source and target are both lin, so the overwrite question has to be answered with y. The 7
    // is outside the menu's range and is refused without leaving the dialog. Then 1 picks y = m *
    // X + b, with m = 2 and b = 1.
    const auto r = runHeadless(dir.path, toMenu + "7in.csv{ENTER}lin{ENTER}{ENTER}1{ENTER}"
                                                  "9{SNAP source}lin{ENTER}lin{ENTER}{SNAP exists}y{ENTER}{SNAP which}"
                                                  "7{ENTER}{SNAP refused}1{ENTER}2{ENTER}1{ENTER}{SNAP menu}");
    ASSERT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(at(dir.path / "snaps/source.txt", 15, 32, 18), "[ TRANSFORM FILE ]");
    EXPECT_EQ(at(dir.path / "snaps/exists.txt", 9, 26, 29), "FILE EXISTS, OVERWRITE (Y/N)?");
    EXPECT_EQ(at(dir.path / "snaps/which.txt", 7, 50, 16), "1. y = m * X + b");
    EXPECT_EQ(at(dir.path / "snaps/which.txt", 11, 50, 10), "5. y = e^X");
    EXPECT_EQ(at(dir.path / "snaps/refused.txt", 11, 10, 32), "Press 1 thru 5 or the [ESC] key.");
    // With m = 2 and b = 1 the numbers 1, 2 and 3 become 3, 5 and 7. They replace the source's own
    // numbers, so reading must be finished before the file is overwritten.
    EXPECT_EQ(firstDataset(dir.path / "LIN.ZYL"), (std::vector<std::string>{" 3 ", " 5 ", " 7 "}));
}

TEST(CsvDialogs, NoTransformationChosenLeavesTheDatafileLoaded)
{
    TempDir dir;
    writeText(dir.path / "IN.CSV", "4\r\n");
    // The third {ENTER} after the 9 answers the transformation question with nothing, which ends
    // the dialog. The {ESC} then shows the main menu, where the loaded datafile is named.
    const auto r = runHeadless(dir.path, toMenu + "7in.csv{ENTER}four{ENTER}{ENTER}1{ENTER}"
                                                  "9four{ENTER}other{ENTER}{ENTER}{ESC}{SNAP main}");
    ASSERT_EQ(r.status, 3) << r.err;
    // The source stays loaded even though no transformation ran. An export, by contrast, leaves
    // none loaded, as the round trip above checks.
    EXPECT_EQ(at(dir.path / "snaps/main.txt", 18, 3, 14), "Datafile: FOUR");
    EXPECT_FALSE(fs::exists(dir.path / "OTHER.ZYL"));
}

TEST(CsvDialogs, TransformAbortedWritesNothing)
{
    // The logarithm of 0; a parameter beyond what the arithmetic holds.
    for (const char* formula : {"3{ENTER}", "1{ENTER}1E400{ENTER}0{ENTER}"}) {
        TempDir dir;
        writeText(dir.path / "IN.CSV", "0\r\n1\r\n");
        const auto r = runHeadless(dir.path, toMenu +
                                                 "7in.csv{ENTER}zero{ENTER}{ENTER}1{ENTER}"
                                                 "9zero{ENTER}logs{ENTER}" +
                                                 formula + "{SNAP aborted} {SNAP menu}");
        ASSERT_EQ(r.status, 3) << formula << r.err;
        EXPECT_EQ(at(dir.path / "snaps/aborted.txt", 11, 26, 31), "ERROR!: Transformation aborted.") << formula;
        EXPECT_EQ(at(dir.path / "snaps/aborted.txt", 12, 30, 24), "Press any key to return.");
        EXPECT_FALSE(fs::exists(dir.path / "LOGS.ZYL"));
        EXPECT_NE(readText(dir.path / "snaps/sound.log").find("tone 1000 4\ntone 500 4\ntone 50 10\n"),
                  std::string::npos);
    }
}

TEST(CsvDialogs, CondenseOfTenThousandNumbersFrom0To100GivesFiftyOneClasses)
{
    TempDir dir;
    std::string csv;
    char number[32];
    for (int i = 0; i < 10000; ++i) {
        // The product is taken before the division, so i = 9999 gives exactly 100.0000 and i = 0
        // gives 0.0000. Both ends of the range matter to the class count below.
        std::snprintf(number, sizeof number, "%.4f\r\n", i * 100.0 / 9999);
        csv += number;
    }
    writeText(dir.path / "BIG.CSV", csv);
    // The two bare {ENTER} presses accept the offered target name CONDENSE and the offered N.
    const auto r = runHeadless(dir.path, toMenu + "0{SNAP form}big.csv{ENTER}{ENTER}{ENTER}{SNAP menu}");
    ASSERT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(at(dir.path / "snaps/form.txt", 6, 33, 17), "[ CONDENSE DATA ]");
    EXPECT_EQ(at(dir.path / "snaps/form.txt", 9, 9, 45), "Target file name. . . . . . . . . .? CONDENSE");
    const std::vector<std::string> lines = fileLines(dir.path / "CONDENSE");
    // The size is asserted before the lines are indexed, because lines[50] would otherwise read
    // past the end.
    ASSERT_EQ(lines.size(), 51u);
    // Midpoints run 1, 3, 5 up to 99, two apart. The search must hit position 0, so it compares
    // the start of the line, and the frequencies of these fifty classes are not compared. The
    // longest prefix, " 99 ,", has five characters and fits in the six taken.
    for (int j = 0; j < 50; ++j)
        EXPECT_EQ(lines[static_cast<std::size_t>(j)].substr(0, 6).find(" " + std::to_string(2 * j + 1) + " ,"), 0u)
            << lines[static_cast<std::size_t>(j)];
    // Each class runs one either side of its midpoint, so the 51st starts at 100. The value 100
    // falls there and not in the class around 99, and being the last number it is alone: frequency
    // 1.
    EXPECT_EQ(lines[50], " 101 , 1 ");
}

TEST(CsvDialogs, CondenseRefusesFewerThanFiftyNumbers)
{
    TempDir dir;
    std::string csv;
    // The 49 numbers stand on one line, separated by commas, where the test above has one number
    // to a line.
    for (int i = 0; i < 49; ++i)
        csv += std::to_string(i) + ",";
    writeText(dir.path / "FEW.CSV", csv);
    const auto r = runHeadless(dir.path, toMenu + "0few.csv{ENTER}{ENTER}{ENTER}{SNAP few} {SNAP menu}");
    ASSERT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(at(dir.path / "snaps/few.txt", 13, 15, 48), "Sample size must be greater than 50 to condense.");
    EXPECT_EQ(at(dir.path / "snaps/few.txt", 14, 25, 24), "Press any key to return.");
    // The refusal must come before the target is created, or an empty CONDENSE would be left
    // behind.
    EXPECT_FALSE(fs::exists(dir.path / "CONDENSE"));
}

// The colours of every prompt, field, refusal and small window of the four
// dialogs, each at its place, from one session through all of them.
TEST(CsvDialogs, PromptsFieldsAndRefusalsInTheirColours)
{
    TempDir dir;
    writeText(dir.path / "IN.CSV", "0\r\n1\r\n");
    writeText(dir.path / "O.CSV", "kept\r\n");
    writeText(dir.path / "CONDENSE", "kept\r\n");
    // The steps depend on each other. The first import creates OLD.ZYL, which the second finds in
    // its way and which the export and the transforms read. IN.CSV holds a 0, so transformation 3
    // aborts, and just two numbers, so the condense is refused. Each notice or dialog must be
    // closed by its space or {ESC} before the next menu key.
    const auto r = runHeadless(
        dir.path, toMenu + "7in.csv{ENTER}old{ENTER}{ENTER}1{ENTER}"
                           "7{SNAP import}nope.csv{ENTER}x{ENTER}{ENTER}{ENTER}{SNAP missing} "
                           "in.csv{ENTER}old{ENTER}{ENTER}{ENTER}{SNAP importExists}{ESC}"
                           "8{SNAP export}old{ENTER}{SNAP exportName}o.csv{ENTER}{SNAP exportExists}{ENTER}"
                           "9old{ENTER}new{ENTER}{SNAP which}7{ENTER}{SNAP wrong}1{ENTER}{SNAP m}2{ENTER}{SNAP b}{ESC}"
                           "9old{ENTER}new{ENTER}2{ENTER}{SNAP power}{ESC}"
                           "9old{ENTER}new{ENTER}3{ENTER}{SNAP aborted} "
                           "0{SNAP condense}in.csv{ENTER}{ENTER}{ENTER}{SNAP condenseExists}y{ENTER}{SNAP few} ");
    ASSERT_EQ(r.status, 3) << r.err;
    // This pair sits at columns 60 and 61 beside the overwrite window. The row of 38 below it
    // starts at column 24 and also ends at column 61, so the two edges meet in one corner.
    const std::string lower(2, '\xDC');
    // Each entry names a snapshot, then row, column, text and two colour numbers. Text that
    // changes colour midway needs one entry for each part, such as "1. " and the formula after it.
    // The prompt "Enter m =>" is listed twice because its colour differs between transformations 1
    // and 2.
    const test::Cells cells[] = {
        {"import", 6, 34, "[ IMPORT DATA ]", 11, 1},
        {"import", 8, 9, "Import source file name . . . . . .? ", 11, 1},
        {"import", 9, 9, "ZYL target file name  . . . . . . .? ", 11, 1},
        {"import", 10, 9, "Use first record as legend (Y/N)   ? ", 11, 1},
        {"import", 11, 9, "Number of datasets to import (1-5) ? ", 11, 1},
        {"import", 9, 46, "        ", 15, 4},
        {"import", 10, 46, "N", 15, 4},
        {"import", 11, 46, "5", 15, 4},
        {"missing", 13, 13, "Cannot find import file name - press any key to continue.", 15, 1},
        {"importExists", 13, 23, "ZYL FILE EXISTS, OVERWRITE (Y/N)?", 15, 1},
        {"importExists", 13, 57, "N", 15, 4},
        {"export", 15, 34, "[ EXPORT DATA ]", 11, 1},
        {"export", 17, 14, "Source ZYL file name?", 11, 1},
        {"exportName", 17, 37, "old     ", 15, 4},
        {"exportName", 18, 14, "Export file name?", 11, 1},
        {"exportExists", 9, 26, "FILE EXISTS, OVERWRITE (Y/N)?", 15, 1},
        {"exportExists", 9, 56, "N", 15, 4},
        {"exportExists", 7, 60, lower, 0, 1},
        {"exportExists", 12, 24, std::string(38, '\xDF'), 0, 1},
        {"which", 6, 73, lower, 0, 1},
        {"which", 7, 50, "1. ", 11, 1},
        {"which", 7, 53, "y = m * X + b", 3, 1},
        {"which", 11, 50, "5. ", 11, 1},
        {"which", 11, 53, "y = e^X", 3, 1},
        {"which", 9, 10, "Which transformation (1-5)?", 11, 1},
        {"which", 17, 42, "Target file name?", 11, 1},
        {"wrong", 11, 10, "Press 1 thru 5 or the [ESC] key.", 15, 1},
        {"m", 11, 10, "Enter m =>", 15, 1},
        {"m", 11, 21, "        ", 15, 4},
        {"b", 12, 10, "Enter b =>", 15, 1},
        {"power", 11, 10, "Enter m =>", 11, 1},
        {"aborted", 11, 26, "ERROR!: Transformation aborted.", 15, 4},
        {"aborted", 12, 30, "Press any key to return.", 15, 4},
        {"condense", 6, 33, "[ CONDENSE DATA ]", 11, 1},
        {"condense", 9, 9, "Target file name. . . . . . . . . .? ", 11, 1},
        {"condense", 9, 46, "CONDENSE", 15, 4},
        {"condense", 10, 46, "N", 15, 4},
        {"condenseExists", 13, 20, "TARGET FILE EXISTS, OVERWRITE (Y/N)?", 15, 1},
        {"few", 13, 15, "Sample size must be greater than 50 to condense.", 15, 1},
        {"few", 14, 25, "Press any key to return.", 15, 1},
    };
    for (const test::Cells& c : cells)
        expectCells(test::snapshot(dir.path, c.snap), c);
    // The export's overwrite question was answered with a bare {ENTER}, which takes the offered N
    // and keeps the file.
    EXPECT_EQ(readText(dir.path / "O.CSV"), "kept\r\n");
    // Here the overwrite was confirmed with y, yet the old file survives: the sample size is
    // checked before the target is replaced.
    EXPECT_EQ(fileLines(dir.path / "CONDENSE"), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace zyl
