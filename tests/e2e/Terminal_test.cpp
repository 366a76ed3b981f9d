// The program in a terminal, driven through tmux as a person would drive
// it, and the terminal left as it was found on every way out.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/PlotFixture.h"
#include "support/RunZyl.h"
#include "support/TmuxSession.h"

namespace zyl {
namespace {

using test::TempDir;
namespace fs = std::filesystem;
using test::TmuxSession;

#define NEEDS_TMUX()                                                                                                   \
    if (!test::tmuxAvailable())                                                                                        \
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)"

// zyl with args, and the environment's NAME=VALUE besides; no display is
// named, whatever the test's own environment has.
std::vector<std::string> inTerminal(std::vector<std::string> args = {"--terminal"},
                                    const std::vector<std::string>& environment = {})
{
    std::vector<std::string> command{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(ZYL_BINARY);
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

// The terminal as it was before the program: the normal screen, the cursor shown.
void expectTerminalRestored(const TmuxSession& tmux, const std::string& how)
{
    EXPECT_EQ(tmux.format("#{alternate_on}"), "0") << how;
    EXPECT_EQ(tmux.format("#{cursor_flag}"), "1") << how;
    EXPECT_EQ(tmux.format("#{keypad_cursor_flag}"), "0") << how;
}

bool hasSymbols(const std::string& screen)
{
    // Braille, sextants and the half and quarter blocks, as UTF-8 lead bytes
    // of U+2580-U+28FF and U+1FB00-U+1FB3B.
    return screen.find("\xE2\xA0") != std::string::npos || screen.find("\xE2\x96") != std::string::npos ||
           screen.find("\xF0\x9F\xAC") != std::string::npos;
}

// The title screen drawn as symbols, then a key to the main menu.
bool pastTheTitle(const TmuxSession& tmux)
{
    if (!tmux.waitFor(hasSymbols))
        return false;
    tmux.keys("x", true);
    return tmux.waitForText("MAIN MENU");
}

TEST(Terminal, MainPathsAsAPersonSeesThem)
{
    NEEDS_TMUX();
    TempDir dir;
    test::copyDatafile(dir.path, "MIXED");
    TmuxSession tmux(dir.path, inTerminal(), 100, 30);
    ASSERT_TRUE(tmux.waitFor(hasSymbols)) << "no title:\n" << tmux.screen();
    EXPECT_EQ(tmux.format("#{alternate_on}"), "1");

    tmux.keys("x", true);
    ASSERT_TRUE(tmux.waitForText("MAIN MENU")) << tmux.screen();
    // Centred in the larger terminal: the screen's column 1 is column 11.
    const std::string menu = tmux.screen();
    EXPECT_NE(menu.find("          \xE2\x95\x94"), std::string::npos) << menu;  // ╔ past 10 blanks and more
    // The box in colour: the menu's cyan background and its frame's colours.
    const std::string coloured = tmux.screen(true);
    EXPECT_NE(coloured.find("\033["), std::string::npos);
    EXPECT_NE(coloured.find("46m"), std::string::npos) << "no cyan background";

    tmux.keys("1", true);
    ASSERT_TRUE(tmux.waitForText("DATAFILE MANAGEMENT")) << tmux.screen();
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.waitFor([](const std::string& s) {
        return s.find("MAIN MENU") != std::string::npos && s.find("DATAFILE MANAGEMENT") == std::string::npos;
    })) << tmux.screen();

    tmux.keys("F1");
    ASSERT_TRUE(tmux.waitForText("HELP")) << tmux.screen();
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.waitForText("1. Datafile Management")) << tmux.screen();

    EXPECT_EQ(tmux.format("#{cursor_flag}"), "0") << "a cursor over the menu";
    tmux.keys("3", true);
    ASSERT_TRUE(tmux.waitForText("What file do you wish to load?")) << tmux.screen();
    // The cursor in the name's field, on the prompt's row 17 of the 25
    // centred in 30.
    EXPECT_EQ(tmux.format("#{cursor_flag} #{cursor_y}"), "1 18");
    tmux.keys("MIXED", true);
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.waitForText("Datafile: MIXED")) << tmux.screen();

    tmux.keys("4", true);
    for (int i = 0; i < 16; ++i)
        tmux.keys("Enter");
    tmux.keys("Y", true);
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.waitFor([](const std::string& s) {
        return hasSymbols(s) && s.find("MAIN MENU") == std::string::npos;
    })) << tmux.screen();
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.waitForText("MAIN MENU")) << tmux.screen();

    tmux.keys("Escape");
    ASSERT_TRUE(tmux.waitForText("ARE YOU SURE")) << tmux.screen();
    tmux.keys("Y", true);
    tmux.keys("Enter");
    EXPECT_EQ(tmux.exitStatus(), 0);
    expectTerminalRestored(tmux, "after quitting");
}

// A terminal of 8 colours shows the bright ones bold; in 16 they are colours
// of their own.
TEST(Terminal, BrightColoursBoldWhereThereAreOnlyEight)
{
    NEEDS_TMUX();
    for (const char* term : {"screen", "tmux-256color"}) {
        TempDir dir;
        TmuxSession tmux(dir.path, inTerminal(), 100, 30, term);
        ASSERT_TRUE(pastTheTitle(tmux)) << term << ":\n" << tmux.screen();
        // The frames: light cyan (11) on blue, as bold cyan or bright cyan.
        const std::string screen = tmux.screen(true);
        const bool eight = std::string(term) == "screen";
        EXPECT_EQ(screen.find("\033[1m\033[36m\033[44m") != std::string::npos, eight) << term;
        EXPECT_EQ(screen.find("\033[96m\033[44m") != std::string::npos, !eight) << term;
    }
}

// The terminal's editing keys, decoded through terminfo, edit a field as
// the same keys of a key script do.
TEST(Terminal, EditingKeysAsInAKeyScript)
{
    NEEDS_TMUX();
    TempDir dir;
    const auto r = test::runHeadless(dir.path, "x3ABCD{HOME}{DEL}{END}{BKSP}{LEFT}X{SNAP deleted}{HOME}{INS}Y{TAB}"
                                               "{SNAP inserted}");
    ASSERT_EQ(r.status, 3) << r.err;
    TmuxSession tmux(dir.path, inTerminal(), 100, 30);
    ASSERT_TRUE(pastTheTitle(tmux)) << tmux.screen();
    tmux.keys("3", true);
    ASSERT_TRUE(tmux.waitForText("What file do you wish to load?")) << tmux.screen();
    // The screen's rows are the terminal's from the third, its columns from the eleventh.
    const auto row17 = [](const fs::path& snapshot) { return test::fileLines(snapshot).at(16); };
    const auto shows = [&](const std::string& row) {
        return [row](const std::string& screen) {
            return screen.find(row.substr(0, row.find_last_not_of(' ') + 1)) != std::string::npos;
        };
    };
    tmux.keys("ABCD", true);
    for (const char* key : {"Home", "DC", "End", "BSpace", "Left"})
        tmux.keys(key);
    tmux.keys("X", true);
    EXPECT_TRUE(tmux.waitFor(shows(row17(dir.path / "snaps/deleted.txt")))) << tmux.screen();
    tmux.keys("Home");
    tmux.keys("IC");
    tmux.keys("Y", true);
    tmux.keys("Tab");
    EXPECT_TRUE(tmux.waitFor(shows(row17(dir.path / "snaps/inserted.txt")))) << tmux.screen();
}

// The editor with its Alt keys, which a terminal sends as Escape and the
// key, and the DOS shell's pseudo-terminal drawn inside this one, a pasted
// line arriving whole.
TEST(Terminal, TheEditorAndTheDosShell)
{
    NEEDS_TMUX();
    TempDir dir;
    fs::copy_file(fs::path(ZYL_SOURCE_DIR) / "samples/FIVE.ZYL", dir.path / "FIVE.ZYL");
    // A plain shell with a known prompt and no start-up file.
    TmuxSession tmux(dir.path, inTerminal({"--terminal"}, {"SHELL=/bin/sh", "PS1=$ ", "ENV="}), 100, 30);
    ASSERT_TRUE(pastTheTitle(tmux)) << tmux.screen();
    tmux.keys("1", true);
    ASSERT_TRUE(tmux.waitForText("DATAFILE MANAGEMENT")) << tmux.screen();
    tmux.keys("1", true);
    ASSERT_TRUE(tmux.waitForText("What file do you wish to")) << tmux.screen();
    tmux.keys("FIVE", true);
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.waitForText("Legend: MACHINE 1")) << tmux.screen();
    tmux.keys("M-2");
    ASSERT_TRUE(tmux.waitForText("Legend: MACHINE 2")) << tmux.screen();
    tmux.keys("F10");
    ASSERT_TRUE(tmux.waitForText("DATAFILE MANAGEMENT")) << tmux.screen();

    tmux.keys("d", true);
    ASSERT_TRUE(tmux.waitForText("TYPE \"EXIT\" TO RETURN TO ZYL.")) << tmux.screen();
    tmux.keys("echo made in the shell > SHELL.ZYL", true);
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.waitFor([&](const std::string&) { return fs::exists(dir.path / "SHELL.ZYL"); }));
    tmux.keys("EXIT", true);
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.waitForText("DATAFILE MANAGEMENT")) << tmux.screen();
    EXPECT_EQ(test::readText(dir.path / "SHELL.ZYL"), "made in the shell\n");
}

TEST(Terminal, TooSmallSaysSoAndGoesOnOnceLarger)
{
    NEEDS_TMUX();
    TempDir dir;
    TmuxSession tmux(dir.path, inTerminal(), 60, 20);
    ASSERT_TRUE(tmux.waitForText("Velmaris needs a terminal of 80 x 25; this one is 60 x 20")) << tmux.screen();
    // Typed blind while too small, a key does nothing.
    tmux.keys("x", true);
    tmux.resize(80, 25);
    ASSERT_TRUE(tmux.waitFor(hasSymbols)) << "no title:\n" << tmux.screen();
    EXPECT_EQ(tmux.screen().find("needs a terminal"), std::string::npos);
    tmux.keys("x", true);
    ASSERT_TRUE(tmux.waitForText("MAIN MENU")) << tmux.screen();
    tmux.resize(70, 25);
    ASSERT_TRUE(tmux.waitForText("this one is 70 x 25")) << tmux.screen();
    tmux.resize(90, 30);
    ASSERT_TRUE(tmux.waitForText("MAIN MENU")) << tmux.screen();
}

// SIGTERM, SIGHUP and SIGINT end the program at its next key check, with
// 128 + the signal; a crash (here an abort) ends it by the signal itself.
TEST(Terminal, SignalsEndTheProgramWithTheTerminalRestored)
{
    NEEDS_TMUX();
    for (const int sig : {SIGTERM, SIGHUP, SIGINT, SIGABRT}) {
        TempDir dir;
        TmuxSession tmux(dir.path, inTerminal(), 100, 30);
        ASSERT_TRUE(pastTheTitle(tmux)) << tmux.screen();
        tmux.signal(sig);
        EXPECT_EQ(tmux.exitStatus(), 128 + sig) << strsignal(sig);
        expectTerminalRestored(tmux, strsignal(sig));
    }
}

// A tone is the terminal's bell, at most once a second: the four tones of
// the quit question in 0.7 s ring it once.
TEST(Terminal, TonesRingTheBellAtMostOnceASecond)
{
    NEEDS_TMUX();
    TempDir dir;
    TmuxSession tmux(dir.path, inTerminal(), 100, 30);
    ASSERT_TRUE(pastTheTitle(tmux)) << tmux.screen();
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.waitForText("ARE YOU SURE")) << tmux.screen();
    ASSERT_TRUE(tmux.waitFor([&](const std::string&) { return tmux.bells() >= 1; })) << "no bell";
    tmux.keys("Escape");
    ASSERT_TRUE(tmux.waitFor([](const std::string& s) { return s.find("ARE YOU SURE") == std::string::npos; }));
    EXPECT_EQ(tmux.bells(), 1);
}

// Ending from the error box (a configuration of 22 items fails at
// every start) leaves the terminal as the quit does.
TEST(Terminal, AnEndFromTheErrorBoxRestoresTheTerminal)
{
    NEEDS_TMUX();
    TempDir dir;
    test::writeText(dir.path / "ZYL.CFG", test::configurationFile({}) + "999\r\n1\r\n");
    TmuxSession tmux(dir.path, inTerminal(), 100, 30);
    ASSERT_TRUE(tmux.waitFor(hasSymbols)) << tmux.screen();
    tmux.keys("x", true);
    ASSERT_TRUE(tmux.waitForText("UNEXPECTED ERROR")) << tmux.screen();
    tmux.keys("Escape");
    EXPECT_EQ(tmux.exitStatus(), 1);
    expectTerminalRestored(tmux, "after the error box");
}

// Ctrl+C is a key of the program, as in the window: it neither ends it nor
// leaves the terminal raw.
TEST(Terminal, CtrlCIsAKey)
{
    NEEDS_TMUX();
    TempDir dir;
    TmuxSession tmux(dir.path, inTerminal(), 100, 30);
    ASSERT_TRUE(pastTheTitle(tmux)) << tmux.screen();
    tmux.keys("C-c");
    tmux.keys("1", true);
    ASSERT_TRUE(tmux.waitForText("DATAFILE MANAGEMENT")) << tmux.screen();
    EXPECT_EQ(tmux.screen().find("[exited"), std::string::npos);
}

TEST(Terminal, PlainZylWithoutADisplayOpensInTheTerminal)
{
    NEEDS_TMUX();
    TempDir dir;
    TmuxSession tmux(dir.path, inTerminal({}), 100, 30);
    ASSERT_TRUE(pastTheTitle(tmux)) << tmux.screen();
}

// Without a terminal on standard input and output, --terminal says so in one line.
TEST(Terminal, NoTerminalIsOneLineAndStatusOne)
{
    TempDir dir;
    const auto r = test::runZyl(dir.path, {"--terminal"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "zyl: cannot run in the terminal: its standard input and output are not a terminal (use zyl "
                     "--headless --keys FILE to run without one)\n");
}

// A terminal that terminfo does not know, or one that cannot place its
// cursor, is refused in one line, status 1.
TEST(Terminal, TerminalsTheProgramCannotUseAreRefusedInOneLine)
{
    NEEDS_TMUX();
    const struct {
        const char* term;
        std::string says;
    } cases[] = {
        {"TERM=no-such-terminal", "terminfo does not know the terminal \"no-such-terminal\" (TERM)"},
        {"TERM=dumb", "the terminal \"dumb\" (TERM) cannot place its cursor"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TmuxSession tmux(dir.path, inTerminal({"--terminal"}, {c.term}), 200, 30);
        EXPECT_EQ(tmux.exitStatus(), 1) << c.term;
        EXPECT_NE(tmux.screen().find("zyl: cannot run in the terminal: " + c.says + " (use zyl --headless"),
                  std::string::npos)
            << tmux.screen();
    }
}

}  // namespace
}  // namespace zyl
