// Main-menu item 1 as a user meets it: the menu, the directory changes,
// the file operations, and the DOS shell; and the about box of the main
// menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "e2e/ExpectedScreen.h"
#include "support/PngFile.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::expectSameScreen;
using test::readText;
using test::runHeadless;
using test::snapshotRows;
using test::TempDir;
namespace fs = std::filesystem;

// Plays key scripts into sessions without a display and checks the screens they leave and the
// files they change. Each {SNAP name} in a script stores the screen as snaps/name.txt in the
// session's folder, and sounds are logged beside it in sound.log. The scripts stop without leaving
// the program, for which the expected status is 3. Positions in a snapshot follow one rule: the
// row index is the screen row, while the offset in a row is the screen column less 1. The sample
// datafiles are copied from the source tree into the temporary folder, so no test changes them.
const fs::path samplesDir = fs::path(ZYL_SOURCE_DIR) / "samples";

// The names on the page of datafiles (rows 7 to 12), in order.
std::vector<std::string> pageNames(const fs::path& snapshot)
{
    const auto rows = snapshotRows(snapshot);
    std::vector<std::string> names;
    // The page is read row by row, 8 names a row in fields 10 columns apart, so it holds at most
    // 48 names. Nine characters leave one to spare after a name of eight.
    for (int row = 7; row <= 12; ++row)
        for (int col = 2; col <= 72; col += 10) {
            std::string name = rows[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(col - 1), 9);
            // In a blank field nothing but blanks is found, and npos + 1 wraps to 0, so the whole
            // text is erased and the field is skipped.
            name.erase(name.find_last_not_of(' ') + 1);
            if (!name.empty())
                names.push_back(name);
        }
    return names;
}

// The drive and directory as the program shows the folder.
std::string dosDirectory(const fs::path& folder)
{
    std::string text = "C:";
    // The canonical path has its links resolved, as the temporary folder may itself be reached
    // through one. Leaving out the root gives, for /tmp/ab, the text C:\TMP\AB.
    for (const fs::path& part : fs::canonical(folder).relative_path()) {
        text += "\\";
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes above 127 can be in a plain char.
        for (char c : part.string())
            text += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

TEST(DatafileManagement, TheMenuRefusesOtherKeysAndEscapeReturns)
{
    TempDir dir;
    // The first x leaves the title screen and 1 opens the menu. The second x and F5 are the
    // refused keys.
    const auto r = runHeadless(dir.path, "x1{SNAP menu}x{SNAP refused}{F5}{ESC}{SNAP main}");
    EXPECT_EQ(r.status, 3) << r.err;
    expectSameScreen(dir.path / "snaps/menu.txt", "management_menu.txt");
    const auto rows = snapshotRows(dir.path / "snaps/refused.txt");
    EXPECT_EQ(rows[14].substr(24, 32), "Press 0 thru 9 or the [ESC] key.");
    // Two tones for two refused keys: Escape must leave the menu without a beep.
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\ntone 50 10\n");
    expectSameScreen(dir.path / "snaps/main.txt", "main_menu.txt");
}

TEST(DatafileManagement, IntoASubdirectoryAndBackWithDotDot)
{
    TempDir dir;
    fs::copy_file(samplesDir / "RAW.ZYL", dir.path / "RAW.ZYL");
    fs::create_directory(dir.path / "Sub");
    // The copy is stored in small letters to show that loading finds a datafile whatever the case
    // of its name on disk.
    fs::copy_file(samplesDir / "FREQ.ZYL", dir.path / "Sub/freq.zyl");
    // Item 2 changes the directory and item 4 shows the page of datafiles, left with Escape before
    // anything is deleted. The directory Sub is entered as "sub" and later as "SUB". Drive B: has
    // no folder, so it brings the error, and the next key returns to the question.
    const auto r = runHeadless(dir.path, "x12{SNAP asked}sub{ENTER}4{SNAP inside}{ESC}"
                                         "2..{ENTER}4{SNAP outside}{ESC}"
                                         "2b:{ENTER}{SNAP invalid}{ENTER}{SNAP again}{ESC}4{SNAP stayed}{ESC}"
                                         "2SUB{ENTER}{ESC}3freq{ENTER}{SNAP loadedFromSub}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto asked = snapshotRows(dir.path / "snaps/asked.txt");
    // The label is 20 characters long; adding the length of the path compares the directory to its
    // last character.
    EXPECT_EQ(asked[10].substr(19, 20 + dosDirectory(dir.path).size()),
              "Current Directory =>" + dosDirectory(dir.path));
    // The page shows the name as it is on disk, in small letters, while the main menu shows FREQ
    // once it is loaded.
    EXPECT_EQ(pageNames(dir.path / "snaps/inside.txt"), std::vector<std::string>{"freq"});
    EXPECT_EQ(pageNames(dir.path / "snaps/outside.txt"), std::vector<std::string>{"RAW"});
    const auto invalid = snapshotRows(dir.path / "snaps/invalid.txt");
    EXPECT_EQ(invalid[13].substr(22, 34), "ERROR: INVALID DRIVE OR DIRECTORY!");
    EXPECT_EQ(invalid[14].substr(29, 26), "Press any key to continue.");
    const auto again = snapshotRows(dir.path / "snaps/again.txt");
    EXPECT_EQ(again[10].substr(19, 20 + dosDirectory(dir.path).size()),
              "Current Directory =>" + dosDirectory(dir.path));
    // The refused drive must not have moved the program out of the folder it was in.
    EXPECT_EQ(pageNames(dir.path / "snaps/stayed.txt"), std::vector<std::string>{"RAW"});
    // The load of the main menu works in the directory the program is in.
    const auto loaded = snapshotRows(dir.path / "snaps/loadedFromSub.txt");
    EXPECT_EQ(loaded[18].substr(2, 14), "Datafile: FREQ");
    EXPECT_EQ(loaded[19].substr(2, 11), "1) %BOTTLES");
}

TEST(DatafileManagement, EveryOperationWorksInTheNewDirectory)
{
    TempDir dir;
    fs::create_directory(dir.path / "data");
    fs::copy_file(samplesDir / "RAW.ZYL", dir.path / "data/RAW.ZYL");
    const std::string raw = readText(samplesDir / "RAW.ZYL");
    // Drive A: on data: a copy is made there, loaded from there, and the
    // configuration is saved there.
    const auto r =
        runHeadless(dir.path, "x12a:{ENTER}6RAW{ENTER}TWO{ENTER}{ESC}3two{ENTER}{SNAP loaded}2{F10}{SNAP menu}",
                    {"--drive", "A=data"});
    EXPECT_EQ(r.status, 3) << r.err;
    // Each file is looked for in both folders: found in data and absent from the starting folder,
    // so one written to the wrong place is noticed.
    EXPECT_EQ(readText(dir.path / "data/TWO.ZYL"), raw);
    EXPECT_FALSE(fs::exists(dir.path / "TWO.ZYL"));
    EXPECT_TRUE(fs::exists(dir.path / "data/ZYL.CFG"));
    EXPECT_FALSE(fs::exists(dir.path / "ZYL.CFG"));
    const auto loaded = snapshotRows(dir.path / "snaps/loaded.txt");
    EXPECT_EQ(loaded[18].substr(2, 13), "Datafile: TWO");
}

TEST(DatafileManagement, AnUnknownDriveMappingIsRefused)
{
    TempDir dir;
    // The folder named does not exist, so the command line itself is refused, with status 2
    // instead of the 3 of a session that ran.
    const auto r = test::runZyl(dir.path, {"--drive", "A=nowhere", "--headless", "--keys", "-"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--drive A=nowhere"), std::string::npos) << r.err;
}

TEST(DatafileManagement, CopyRenameAndDeleteActOnTheDisk)
{
    TempDir dir;
    fs::copy_file(samplesDir / "RAW.ZYL", dir.path / "RAW.ZYL");
    // Bare line feeds and no line break at the end, so that a copy written with CR LF differs from
    // its source.
    test::writeText(dir.path / "LF.ZYL", "ZYL V3.30\nline two");
    const std::string raw = readText(samplesDir / "RAW.ZYL");
    // The order matters: RAW is loaded first so that its deletion also tests the loaded datafile,
    // and COPY must exist before it can be renamed. The extra ENTER after RAW answers the refusal
    // of the taken name.
    const auto r = runHeadless(dir.path,
                               "x3raw{ENTER}1"
                               "6LF{ENTER}COPY{ENTER}"                            // copy: written again with CR LF
                               "5COPY{ENTER}RAW{ENTER}{ENTER}MOVED{ENTER}"        // rename: RAW is taken, MOVED is free
                               "6RAW{ENTER}MOVED{ENTER}{SNAP overwrite}y{ENTER}"  // copy over MOVED
                               "4raw{ENTER}y{ENTER}"                              // delete the loaded datafile
                               "4{SNAP page}{ESC}{ESC}4{SNAP refused}");
    EXPECT_EQ(r.status, 3) << r.err;
    // MOVED held the copy of LF until RAW was copied over it, so equal contents prove that the
    // answer y replaced it.
    EXPECT_EQ(readText(dir.path / "MOVED.ZYL"), raw);
    EXPECT_FALSE(fs::exists(dir.path / "COPY.ZYL"));
    EXPECT_FALSE(fs::exists(dir.path / "RAW.ZYL"));
    // Copying may change the line ends of the copy only; the source keeps its bytes.
    EXPECT_EQ(readText(dir.path / "LF.ZYL"), "ZYL V3.30\nline two");
    const auto overwrite = snapshotRows(dir.path / "snaps/overwrite.txt");
    EXPECT_EQ(overwrite[9].substr(25, 29), "FILE EXISTS, OVERWRITE (Y/N)?");
    EXPECT_EQ(pageNames(dir.path / "snaps/page.txt"), (std::vector<std::string>{"LF", "MOVED"}));
    const auto refused = snapshotRows(dir.path / "snaps/refused.txt");
    // Deleting the loaded datafile also unloads it, so item 4 of the main menu is refused again.
    EXPECT_EQ(refused[14].substr(28, 25), "Must load datafile first!");
}

TEST(DatafileManagement, CreateEditChecksTheNameThenEditsAndLoadsTheNewDatafile)
{
    TempDir dir;
    // The name with a dot is refused with a beep and leads back to the menu. The second name opens
    // the editor, where 5 is entered as the only value and F10 saves it.
    const auto r = runHeadless(dir.path, "x11a.b{ENTER}{SNAP refused}1new_1{ENTER}{SNAP editor}5{ENTER}{F10}{SNAP menu}"
                                         "{ESC}{SNAP main}");
    EXPECT_EQ(r.status, 3) << r.err;
    expectSameScreen(dir.path / "snaps/refused.txt", "management_menu.txt");  // nothing edited
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\n");
    const auto lines = test::fileLines(dir.path / "NEW_1.ZYL");
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "ZYL V3.30");
    EXPECT_EQ(lines[21], " 1 = SAMPLE SIZE");
    EXPECT_EQ(lines[22], " 5 ");
    const auto main = snapshotRows(dir.path / "snaps/main.txt");
    // The new datafile is loaded without a separate load, and its name is shown in capitals
    // although typed in small letters.
    EXPECT_EQ(main[18].substr(2, 15), "Datafile: NEW_1");
}

TEST(DatafileManagement, PrintSendsTheListingToThePortChosen)
{
    TempDir dir;
    fs::copy_file(samplesDir / "RAW.ZYL", dir.path / "RAW.ZYL");
    // Port 4 is tried first and refused, then 2 is entered in its place and the printing confirmed
    // with y.
    const auto r = runHeadless(dir.path, "x13raw{ENTER}{BKSP}4{ENTER}{DEL}2{ENTER}{SNAP sure}y{ENTER}{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto sure = snapshotRows(dir.path / "snaps/sure.txt");
    EXPECT_EQ(sure[11].substr(25, 25), "      ARE YOU SURE (Y/N)?");
    // The number in the file name shows that the job went to the second port, the one entered
    // last.
    const std::string job = readText(dir.path / "LPT2-0001.PRN");
    EXPECT_NE(job.find("RAW"), std::string::npos);
    // The 1000 Hz tone of the port question, and the beep of port 4.
    EXPECT_EQ(readText(dir.path / "snaps/sound.log").substr(0, 24), "tone 1000 3\ntone 50 10\n");
}

TEST(DosShell, AFileMadeInTheShellIsInTheListAfterwards)
{
    TempDir dir;
    // A plain shell with a known prompt and no start-up file.
    setenv("SHELL", "/bin/sh", 1);
    setenv("PS1", "$ ", 1);
    unsetenv("ENV");
    // EXIT in capitals and then exit in small letters after a blank must both end the shell,
    // although /bin/sh itself knows only the small one. The second visit also shows that the shell
    // can be opened again.
    const auto r = runHeadless(dir.path, "x1d{SNAP shell}echo made > SHELL.ZYL{ENTER}{SNAP typed}EXIT{ENTER}"
                                         "{SNAP back}d exit{ENTER}4{SNAP page}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto shell = snapshotRows(dir.path / "snaps/shell.txt");
    EXPECT_EQ(shell[2].substr(25, 29), "TYPE \"EXIT\" TO RETURN TO ZYL.");
    EXPECT_EQ(shell[6].substr(0, 2), "$ ");  // the prompt two lines under the band
    const test::Png picture = test::readPng(dir.path / "snaps/shell.png");
    EXPECT_EQ(picture.at(5, 5), (std::array<int, 3>{0xAA, 0, 0}));  // the red band
    const auto typed = snapshotRows(dir.path / "snaps/typed.txt");
    EXPECT_NE(typed[6].find("echo made > SHELL.ZYL"), std::string::npos);
    // The whole menu must be back, with nothing of the shell's text left on it.
    expectSameScreen(dir.path / "snaps/back.txt", "management_menu.txt");
    // The file was named without a path, so finding it here shows that the shell ran in the
    // program's directory.
    EXPECT_EQ(readText(dir.path / "SHELL.ZYL"), "made\n");
    EXPECT_EQ(pageNames(dir.path / "snaps/page.txt"), std::vector<std::string>{"SHELL"});
}

TEST(DosShell, AShellThatCannotStartEndsInTheErrorBox)
{
    TempDir dir;
    // The path leads to no program, so the start must fail. The failure is shown in a box inside
    // the session, which goes on to the usual status 3.
    setenv("SHELL", "/nonexistent/shell", 1);
    const auto r = runHeadless(dir.path, "x1d{SNAP box}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto box = snapshotRows(dir.path / "snaps/box.txt");
    EXPECT_EQ(box[10].substr(21, 27), "ERROR # 53 : FILE NOT FOUND");
}

TEST(AboutBox, ShowsTheFreeMemoryAndDiskSpaceInFull)
{
    TempDir dir;
    const auto r = runHeadless(dir.path, "xa{SNAP about}x{SNAP menu}");
    EXPECT_EQ(r.status, 3) << r.err;
    const auto rows = snapshotRows(dir.path / "snaps/about.txt");
    EXPECT_EQ(rows[9].substr(38, 19), "[ ABOUT ZYL V3.30 ]");
    EXPECT_EQ(rows[11].substr(28, 26), "Welcome to Velmaris V3.30!");
    std::smatch memory, disk;
    // The rows are kept in named strings because a match result points into the text searched; a
    // temporary would be gone before the numbers are read. Cutting off the first 27 characters
    // lets the patterns anchor at the start of the sentence.
    const std::string row18 = rows[18].substr(27), row19 = rows[19].substr(27);
    ASSERT_TRUE(std::regex_search(row18, memory, std::regex("^You have *([0-9]+)K free memory and")));
    ASSERT_TRUE(std::regex_search(row19, disk, std::regex("^drive C: has *([0-9]+)K free disk space\\.")));
    EXPECT_GT(std::stoull(memory[1]), 999u);  // larger than its mask: shown in full
    EXPECT_GT(std::stoull(disk[1]), 0u);
    expectSameScreen(dir.path / "snaps/menu.txt", "main_menu.txt");
}

}  // namespace
}  // namespace zyl
