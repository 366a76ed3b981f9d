// The program as a user meets it: start, title, main menu, refusals and quit,
// driven by headless key scripts.
#include <gtest/gtest.h>

#include "e2e/ExpectedScreen.h"
#include "support/PngFile.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::expectSameScreen;
using test::Png;
using test::readPng;
using test::readText;
using test::runHeadless;
using test::snapshotRows;
using test::TempDir;
namespace fs = std::filesystem;

constexpr std::array<int, 3> black{0, 0, 0}, cyan{0, 0xAA, 0xAA};

TEST(Spine, TitleThenMainMenuThenQuit)
{
    TempDir dir;
    // The first x leaves the title for the menu, Escape asks the quit question, and y with Enter
    // confirms it, so the program ends by itself with 0 instead of running out of keys.
    const auto r = runHeadless(dir.path, "{SNAP title}x{SNAP menu}{ESC}{SNAP quit}y{ENTER}");
    EXPECT_EQ(r.status, 0) << r.err;
    const Png title = readPng(dir.path / "snaps/title.png");
    ASSERT_EQ(title.width, 640);
    ASSERT_EQ(title.height, 480);
    EXPECT_EQ(title.at(350, 240), cyan);   // flood-filled from (350, 240)
    EXPECT_EQ(title.at(300, 175), black);  // the line under the curves
    EXPECT_EQ(title.at(300, 176), black);
    EXPECT_EQ(title.at(10, 10), cyan);
    expectSameScreen(dir.path / "snaps/menu.txt", "main_menu.txt");
    expectSameScreen(dir.path / "snaps/quit.txt", "quit_question.txt");
    // The script asks for no snapshot of this name; the run leaves it when it ends. Rows count
    // from 1, so end[1] is the top line.
    const auto end = snapshotRows(dir.path / "snaps/end.txt");
    EXPECT_EQ(end[1], std::string(80, ' '));
    // The quit melody, and nothing else.
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 1000 3\ntone 2000 3\ntone 1000 3\ntone 2000 3\n");
}

// The program's own last snapshot is "end": a script that takes one of that
// name keeps the screen it was taken at, not the one the program ends on.
TEST(Spine, TheScriptsOwnEndSnapshotKeepsItsScreen)
{
    TempDir dir;
    const auto r = runHeadless(dir.path, "x{SNAP menu}{SNAP end}{ESC}y{ENTER}");
    EXPECT_EQ(r.status, 0) << r.err;
    expectSameScreen(dir.path / "snaps/end.txt", "main_menu.txt");
    EXPECT_EQ(readText(dir.path / "snaps/end.png"), readText(dir.path / "snaps/menu.png"));
}

TEST(Spine, MakePlotRefusedWithoutDatafile)
{
    TempDir dir;
    const auto r = runHeadless(dir.path, "x4{SNAP refused}");
    EXPECT_EQ(r.status, 3);  // the script ran out while the program waited
    const auto rows = snapshotRows(dir.path / "snaps/refused.txt");
    // Rows count from 1 but substr from 0, so the 25 characters stand in columns 29 to 53 of row
    // 14.
    EXPECT_EQ(rows[14].substr(28, 25), "Must load datafile first!");
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "tone 50 10\n");
}

TEST(Spine, OtherKeysAreIgnoredSilently)
{
    TempDir dir;
    const auto r = runHeadless(dir.path, "x5906zq{F5}{PGDN}{TAB}{SNAP menu}");
    EXPECT_EQ(r.status, 3);
    expectSameScreen(dir.path / "snaps/menu.txt", "main_menu.txt");
    // An empty log matters as much as the unchanged menu: a refusal would sound, as the tone for a
    // plot without a datafile does.
    EXPECT_EQ(readText(dir.path / "snaps/sound.log"), "");
}

TEST(Spine, QuitAnswersThatKeepRunning)
{
    // Escape on the field keeps running even with "Y" typed; "N" and other answers too.
    for (const char* keys : {"x{ESC}Y{ESC}{SNAP menu}", "x{ESC}{ENTER}{SNAP menu}", "x{ESC}q{ENTER}{SNAP menu}"}) {
        // A fresh folder for each script keeps the menu.txt of one run from standing in for that
        // of the next.
        TempDir dir;
        const auto r = runHeadless(dir.path, keys);
        EXPECT_EQ(r.status, 3) << keys;
        expectSameScreen(dir.path / "snaps/menu.txt", "main_menu.txt");
    }
}

TEST(Spine, EgaGivesTheShortGraphicsMode)
{
    // The last argument of each case also picks the expected fill below, so "mono" has to stay
    // last in its list.
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{" ega "}, std::vector<std::string>{"--adapter", "ega"},
          std::vector<std::string>{"--adapter", "mono"}}) {
        TempDir dir;
        const auto r = runHeadless(dir.path, "{SNAP title}", extra);
        EXPECT_EQ(r.status, 3);
        const Png title = readPng(dir.path / "snaps/title.png");
        EXPECT_EQ(title.width, 640);
        EXPECT_EQ(title.height, 350);
        // A monochrome display gets no cyan fill.
        EXPECT_EQ(title.at(10, 10), extra.back() == "mono" ? black : cyan);
    }
}

TEST(Spine, NoGraphicsAdapterEnds)
{
    TempDir dir;
    // With no keys at all, status 1 rather than 3 shows that the program gave up before it waited
    // for one.
    const auto r = runHeadless(dir.path, "", {"--adapter", "none"});
    EXPECT_EQ(r.status, 1);
    const auto end = snapshotRows(dir.path / "snaps/end.txt");
    EXPECT_EQ(end[1].substr(0, 36), "ZYL V3.30 REQUIRES EGA COLOR MONITOR");
}

TEST(Spine, UnknownOptionIsOneLineAndStatusTwo)
{
    TempDir dir;
    const auto r = test::runZyl(dir.path, {"--bogus"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

TEST(Spine, VersionIsTheNameAndTheCopyright)
{
    TempDir dir;
    const auto r = test::runZyl(dir.path, {"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "zyl (Velmaris) 3.30\nCopyright 2026 Velmaris maintainers. All rights reserved: no licence is "
                     "granted.\n");
    EXPECT_EQ(r.err, "");
}

// zyl --help ends with where the manual and the README are; zyl VERB --help
// lists each option of the verb.
TEST(Spine, HelpSaysWhereTheManualIs)
{
    TempDir dir;
    const auto all = test::runZyl(dir.path, {"--help"});
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.out.find("\nThe manual: man zyl"), std::string::npos);
    EXPECT_NE(all.out.find("README.md\n"), std::string::npos);
    const auto plot = test::runZyl(dir.path, {"plot", "--help"});
    EXPECT_EQ(plot.status, 0);
    for (const char* option : {"--png FILE", "--title TEXT", "--scale lin|sqr|log", "--legend", "--overwrite"})
        EXPECT_NE(plot.out.find("\n    " + std::string(option) + " "), std::string::npos) << option;
}

}  // namespace
}  // namespace zyl
