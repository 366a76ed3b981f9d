// Main-menu item 3 as a user meets it: the page of names, the prompt, the
// loaded datafile's summary, the refusals and the failures.
#include <gtest/gtest.h>

#include <cstdio>

#include "e2e/ExpectedScreen.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::expectSameScreen;
using test::readText;
using test::runHeadless;
using test::snapshotRows;
using test::TempDir;
namespace fs = std::filesystem;

// The tests only copy from this folder into their own temporary one, so the samples in the source
// tree stay as they are.
const fs::path samplesDir = fs::path(ZYL_SOURCE_DIR) / "samples";

// Needs a folder without these four names: copy_file throws when the target exists or the sample
// is missing, and the exception fails the test.
void copySamples(const fs::path& dir)
{
    for (const char* name : {"RAW.ZYL", "FREQ.ZYL", "FIVE.ZYL", "LOGSCALE.ZYL"})
        fs::copy_file(samplesDir / name, dir / name);
}

// count empty datafiles named F001, F002, ...
void makeDatafiles(const fs::path& dir, int count)
{
    // Three digits with leading zeros keep name order equal to number order up to 999, and every
    // name four characters long, which the paging tests rely on when they cut four columns out of
    // a row.
    for (int i = 1; i <= count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%03d.ZYL", i);
        test::writeText(dir / name, "");
    }
}

// The name is typed in lower case and still finds FIVE.ZYL. Status 3 means the script ran out of
// keys with the program still running, the expected end of a session that never quits.
TEST(LoadDatafile, ShowsThePromptThenTheSummaryUnderTheMenu)
{
    TempDir dir;
    copySamples(dir.path);
    const std::string before = readText(dir.path / "FIVE.ZYL");
    const auto r = runHeadless(dir.path, "x3{SNAP prompt}five{ENTER}{SNAP loaded}");
    EXPECT_EQ(r.status, 3) << r.err;
    expectSameScreen(dir.path / "snaps/prompt.txt", "load_prompt.txt");
    expectSameScreen(dir.path / "snaps/loaded.txt", "load_summary.txt");
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "");
    EXPECT_EQ(readText(dir.path / "FIVE.ZYL"), before);  // loading never writes
}

TEST(LoadDatafile, TheSigmaColumnSaysC4WhenTheCorrectionIsOn)
{
    TempDir dir;
    copySamples(dir.path);
    // Twenty lines, one per setting; the sixteenth, Y after LPT1, is the one that turns the C4
    // correction on.
    test::writeText(dir.path / "ZYL.CFG", "Y\r\n3\r\nN\r\nLIN\r\n1\r\n1\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\n"
                                          "LPT1\r\nY\r\n6\r\nN\r\nN\r\nN\r\n");
    const auto r = runHeadless(dir.path, "x3RAW{ENTER}{SNAP loaded}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto rows = snapshotRows(dir.path / "snaps/loaded.txt");
    // \xE5 is sigma in code page 437, a single byte, so string positions and screen columns agree.
    // The slash also ends the hex escape; a hex digit there would be taken into it.
    EXPECT_EQ(rows[18].substr(50, 4), "\xE5/C4");
    EXPECT_EQ(rows[19].substr(0, 31), "  1) DIAMETERS             60  ");
}

TEST(LoadDatafile, MakePlotIsNoLongerRefused)
{
    TempDir dir;
    copySamples(dir.path);
    // The 4 goes to the main menu, which is back in control as soon as the datafile is loaded.
    const auto r = runHeadless(dir.path, "x3RAW{ENTER}4{SNAP form}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto rows = snapshotRows(dir.path / "snaps/form.txt");
    EXPECT_NE(rows[2].find("PLOT DESCRIPTION"), std::string::npos);
    EXPECT_NE(rows[5].find("SHAFT DIAMETER"), std::string::npos);
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "");
}

TEST(LoadDatafile, ANameThatDoesNotExistBeepsAndAsksAgain)
{
    TempDir dir;
    copySamples(dir.path);
    // The refused name is cleared from the field, so the screen equals the untouched prompt and
    // Escape then meets an empty name.
    const auto r = runHeadless(dir.path, "x3NOSUCH{ENTER}{SNAP again}{ESC}{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    expectSameScreen(dir.path / "snaps/again.txt", "load_prompt.txt");
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\n");
    // Escape on the empty name: back in the menu with nothing loaded.
    const auto rows = snapshotRows(dir.path / "snaps/menu.txt");
    // Row 18 carries the column headings of the summary once a datafile is loaded, so 80 blanks
    // there show that none is.
    EXPECT_EQ(rows[18], std::string(80, ' '));
}

TEST(LoadDatafile, AFileThatIsNoDatafileIsRefused)
{
    TempDir dir;
    test::writeText(dir.path / "NOTES.ZYL", "Shopping list\r\nmilk, eggs\r\n");
    // The x after the snapshot is the "any key" that dismisses the message; without it the menu
    // snapshot would still show the refusal.
    const auto r = runHeadless(dir.path, "x3NOTES{ENTER}{SNAP refused}x{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto rows = snapshotRows(dir.path / "snaps/refused.txt");
    EXPECT_EQ(rows[9].substr(11, 59), "Datafile not in correct format - press any key to continue.");
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\n");
    EXPECT_EQ(snapshotRows(dir.path / "snaps/menu.txt")[18], std::string(80, ' '));
}

TEST(LoadDatafile, ATruncatedFileEndsInTheErrorBox)
{
    TempDir dir;
    copySamples(dir.path);
    const std::string raw = readText(dir.path / "RAW.ZYL");
    // Cutting the end keeps the opening lines intact, so the file passes the format check and
    // fails only when its data runs out. RAW.ZYL must be longer than 200 bytes, or the subtraction
    // wraps round and the whole file is copied.
    test::writeText(dir.path / "CUT.ZYL", raw.substr(0, raw.size() - 200));
    const auto r = runHeadless(dir.path, "x3CUT{ENTER}{SNAP box}{ESC}");
    // Escape in the error box aborts the program, hence status 1 instead of 3.
    EXPECT_EQ(r.status, 1) << r.err;
    const auto rows = snapshotRows(dir.path / "snaps/box.txt");
    EXPECT_EQ(rows[10].substr(21, 35), "ERROR # 62 : INPUT PAST END OF FILE");
}

TEST(LoadDatafile, PagingWithNoDatafiles)
{
    TempDir dir;
    // Enter on an empty name asks for the next page instead of loading.
    const auto r = runHeadless(dir.path, "x3{SNAP first}{ENTER}{SNAP next}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto first = snapshotRows(dir.path / "snaps/first.txt");
    EXPECT_EQ(first[8].substr(29, 23), "No ZYL datafiles found!");
    // The next page only beeps.
    EXPECT_EQ(readText(dir.path / "snaps/next.txt"), readText(dir.path / "snaps/first.txt"));
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\n");
}

TEST(LoadDatafile, PagingWithThirtyDatafiles)
{
    TempDir dir;
    makeDatafiles(dir.path, 30);
    const auto r = runHeadless(dir.path, "x3{SNAP first}{ENTER}{SNAP next}{UP}{SNAP back}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto first = snapshotRows(dir.path / "snaps/first.txt");
    EXPECT_EQ(first[7].substr(1, 4), "F001");
    // Names fill rows of eight, ten columns apart, from row 7: F030 has index 29, so row 7 + 3 =
    // 10 and column 1 + 5 * 10 = 51.
    EXPECT_EQ(first[10].substr(51, 4), "F030");
    EXPECT_EQ(readText(dir.path / "snaps/next.txt"), readText(dir.path / "snaps/first.txt"));
    EXPECT_EQ(readText(dir.path / "snaps/back.txt"), readText(dir.path / "snaps/first.txt"));
    // The single tone belongs to Enter, which has no other page to show; Up on the first page is
    // silent.
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\n");
}

TEST(LoadDatafile, PagingWithTwoHundredFortyDatafiles)
{
    TempDir dir;
    makeDatafiles(dir.path, 240);
    // 240 names at 48 a page make five pages. The fifth Enter wraps to the first, Up stays there,
    // three more reach the fourth, and the last Up goes back to the third.
    const auto r = runHeadless(dir.path, "x3{SNAP p1}{ENTER}{SNAP p2}{ENTER}{SNAP p3}{ENTER}{SNAP p4}{ENTER}{SNAP p5}"
                                         "{ENTER}{SNAP p6}{UP}{SNAP p7}{ENTER}{ENTER}{ENTER}{UP}{SNAP p8}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto firstName = [&](const char* snap) { return snapshotRows(dir.path / "snaps" / snap)[7].substr(1, 4); };
    EXPECT_EQ(firstName("p1.txt"), "F001");
    EXPECT_EQ(firstName("p2.txt"), "F049");
    EXPECT_EQ(firstName("p3.txt"), "F097");
    EXPECT_EQ(firstName("p4.txt"), "F145");
    EXPECT_EQ(firstName("p5.txt"), "F193");
    EXPECT_EQ(firstName("p6.txt"), "F001");  // round to the first page
    EXPECT_EQ(firstName("p7.txt"), "F001");  // Up from the first page stays there
    EXPECT_EQ(firstName("p8.txt"), "F097");  // Up on the fourth page shows the third
    const auto last = snapshotRows(dir.path / "snaps/p5.txt");
    // The 48th name of a page takes the last place, row 7 + 5 = 12 and column 1 + 7 * 10 = 71, so
    // the fifth page is exactly full.
    EXPECT_EQ(last[12].substr(71, 4), "F240");
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "");
}

// zyl FILE.ZYL, as a file manager starts it: the datafile's folder is the
// working folder (the name is found there in any case) and the main menu
// opens with the datafile loaded, ready to plot.
TEST(LoadDatafile, ADatafileOfTheCommandLineIsLoadedInItsOwnFolder)
{
    TempDir dir;
    fs::create_directories(dir.path / "lab/line 2");
    // The lower-case name and the space in the folder check that the argument is taken whole and
    // matched whatever its case. The summary must equal that of the datafile chosen from the menu.
    fs::copy_file(samplesDir / "FIVE.ZYL", dir.path / "lab/line 2/five.zyl");
    const std::string before = readText(dir.path / "lab/line 2/five.zyl");
    const auto r = runHeadless(dir.path, "x{SNAP loaded}4{SNAP form}", {"lab/line 2/five.zyl"});
    EXPECT_EQ(r.status, 3) << r.err;
    // Snapshots stay under the folder the run started in, though the datafile lies two levels
    // below.
    expectSameScreen(dir.path / "snaps/loaded.txt", "load_summary.txt");
    EXPECT_NE(snapshotRows(dir.path / "snaps/form.txt")[2].find("PLOT DESCRIPTION"), std::string::npos);
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "");
    EXPECT_EQ(readText(dir.path / "lab/line 2/five.zyl"), before);
}

TEST(LoadDatafile, ADatafileOfTheCommandLineThatIsNoneIsRefused)
{
    TempDir dir;
    test::writeText(dir.path / "NOTES.ZYL", "Shopping list\r\n");
    // The first x leads to the refusal, the second dismisses it and leaves the menu with nothing
    // loaded.
    const auto r = runHeadless(dir.path, "x{SNAP refused}x{SNAP menu}", {"NOTES.ZYL"});
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(snapshotRows(dir.path / "snaps/refused.txt")[9].substr(11, 59),
              "Datafile not in correct format - press any key to continue.");
    EXPECT_EQ(snapshotRows(dir.path / "snaps/menu.txt")[18], std::string(80, ' '));

    // A missing file is an error of the command line, not a refusal on the screen: the program
    // ends by itself with status 2 and a message on the error stream.
    const auto missing = runHeadless(dir.path, "x", {"GONE.ZYL"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "zyl: no datafile GONE.ZYL\n");
}

}  // namespace
}  // namespace zyl
