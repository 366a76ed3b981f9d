// The program in a terminal given what real terminals send: keys in every
// form, stray bytes, pastes, late answers, signals in the middle of a save,
// stops and redraws; and what it shows where the terminal draws no images.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e/PlotFixture.h"
#include "support/PtyProgram.h"
#include "support/RunZyl.h"
#include "support/TmuxSession.h"

namespace zyl {
namespace {

using test::TempDir;
using test::TmuxSession;
namespace fs = std::filesystem;

#define NEEDS_TMUX()                                                                                                   \
    if (!test::tmuxAvailable())                                                                                        \
    GTEST_SKIP() << "tmux is not installed (Debian package tmux)"

std::vector<std::string> inTerminal(std::vector<std::string> args = {"--terminal"},
                                    const std::vector<std::string>& environment = {})
{
    std::vector<std::string> command{"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"};
    command.insert(command.end(), environment.begin(), environment.end());
    command.push_back(ZYL_BINARY);
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

bool pastTheTitle(const TmuxSession& tmux)
{
    // The title is drawn with its stroke text as characters.
    if (!tmux.waitForText("VELMARIS"))
        return false;
    tmux.keys("x", true);
    return tmux.waitForText("MAIN MENU");
}

// The characters of a snapshot's row as they show in the terminal: its blanks at the end cut.
std::string rowOf(const fs::path& snapshot, int row)
{
    std::string line = test::fileLines(snapshot).at(static_cast<std::size_t>(row - 1));
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

// Each named key in forms the terminal's description may not list, and
// sequences that are no key, typed into the load dialog's field, leave it
// as the keys of a key script do; F1 in PuTTY's form opens the help.
TEST(TerminalSession, KeyVariantsAndOtherSequencesUnderEveryTerm)
{
    NEEDS_TMUX();
    const struct {
        std::string bytes, script;
    } typed[] = {
        {"ABCD", "ABCD"},
        {"\x1b[1~1", "{HOME}1"},
        {"\x1b[4~2", "{END}2"},
        {"\x1bOH\x1b[C3", "{HOME}{RIGHT}3"},
        {"\x1b[8~\x1b[1;5D\x1b[3~", "{END}{LEFT}{DEL}"},
        {"\x1b[99~\x1b[?64;4c\x1b]0;title\x07\x1b[6;16;8t", ""},
        {"\x1b[200~45\x1b[201~", "45"},
    };
    std::string bytes, script = "x3";
    for (const auto& t : typed) {
        bytes += t.bytes;
        script += t.script;
    }
    TempDir dir;
    const auto headless = test::runHeadless(dir.path, script + "{SNAP typed}");
    ASSERT_EQ(headless.status, 3) << headless.err;
    const std::string field = rowOf(dir.path / "snaps/typed.txt", 17);
    for (const char* term : {"xterm-256color", "tmux-256color", "screen", "vt100", "linux"}) {
        TempDir session;
        TmuxSession tmux(session.path, inTerminal(), 100, 30, term);
        ASSERT_TRUE(pastTheTitle(tmux)) << term << ":\n" << tmux.screen();
        tmux.keys("3", true);
        ASSERT_TRUE(tmux.waitForText("What file do you wish to load?")) << term;
        tmux.bytes(bytes);
        EXPECT_TRUE(tmux.waitForText(field)) << term << " wants \"" << field << "\":\n" << tmux.screen();
        // Escape empties the field, a second one closes the dialog.
        tmux.keys("Escape");
        ASSERT_TRUE(tmux.waitFor([&](const std::string& s) { return s.find(field) == std::string::npos; }));
        tmux.keys("Escape");
        ASSERT_TRUE(tmux.waitFor([](const std::string& s) { return s.find("What file") == std::string::npos; }));
        tmux.bytes("\x1b[11~");
        EXPECT_TRUE(tmux.waitForText("HELP")) << term << ":\n" << tmux.screen();
    }
}

// Bytes that are no UTF-8 are ignored at the menu and in the editor: the
// value typed before them is saved.
TEST(TerminalSession, StrayBytesAreIgnoredAndTheEditIsSaved)
{
    NEEDS_TMUX();
    TempDir dir;
    fs::copy_file(fs::path(ZYL_SOURCE_DIR) / "samples/FIVE.ZYL", dir.path / "FIVE.ZYL");
    TmuxSession tmux(dir.path, inTerminal(), 100, 30);
    ASSERT_TRUE(pastTheTitle(tmux)) << tmux.screen();
    const std::string stray = "\xe9\xb2\xc3\x80";
    tmux.bytes(stray + "1");
    ASSERT_TRUE(tmux.waitForText("DATAFILE MANAGEMENT")) << tmux.screen();
    tmux.keys("1FIVE", true);
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.waitForText("Legend: MACHINE 1")) << tmux.screen();
    tmux.keys("12.5", true);
    tmux.keys("Enter");
    tmux.bytes(stray);
    tmux.keys("F10");
    ASSERT_TRUE(tmux.waitForText("DATAFILE MANAGEMENT")) << tmux.screen();
    EXPECT_NE(test::readText(dir.path / "FIVE.ZYL").find("12.5"), std::string::npos);
    EXPECT_EQ(tmux.screen().find("[exited"), std::string::npos);
}

// In the C locale the terminal gets its own line drawing and no byte past
// ASCII, and is asked nothing it would answer.
TEST(TerminalSession, ALocaleOtherThanUtf8GetsNoUtf8AndNoQuery)
{
    TempDir dir;
    const test::PtyProgram program(dir.path, {"--terminal"}, 100, 30, 8, 16, {"LC_ALL=C"});
    std::string out = program.readUntil("VELMARIS");
    program.type("\xc3\xa9x");
    out += program.readUntil("MAIN MENU");
    ASSERT_NE(out.find("MAIN MENU"), std::string::npos) << out;
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_EQ(out.find("\033[c"), std::string::npos);
    EXPECT_EQ(out.find("\033[16t"), std::string::npos);
    EXPECT_NE(out.find("\033(0"), std::string::npos) << "no line drawing";
}

// A terminal the program cannot use is refused before it is asked anything.
TEST(TerminalSession, NoQueryToATerminalItRefuses)
{
    for (const char* term : {"TERM=dumb", "TERM=no-such-terminal"}) {
        TempDir dir;
        const test::PtyProgram program(dir.path, {"--terminal"}, 100, 30, 8, 16, {term});
        const std::string out = program.readUntil("cannot run in the terminal", 10);
        EXPECT_NE(out.find("cannot run in the terminal"), std::string::npos) << term << ": " << out;
        EXPECT_EQ(out.find("\033["), std::string::npos) << term << ": " << out;
    }
}

// The terminal's answer to the start-up query, later than the program
// waits for it or longer than it reads, is dropped, not taken as keys: the
// title stays until a key is typed.
TEST(TerminalSession, LateAndHugeAnswersAreDropped)
{
    TempDir dir;
    const test::PtyProgram program(dir.path, {"--terminal"}, 100, 30);
    ASSERT_NE(program.readUntil("\033[c").find("\033[c"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    program.type("\033[?64;" + std::string(8000, '4') + "c\033[6;16;8t");
    const std::string shown = program.readUntilQuiet(1500);
    EXPECT_NE(shown.find("VELMARIS"), std::string::npos);
    EXPECT_EQ(shown.find("MAIN MENU"), std::string::npos) << "the answer was read as keys";
    program.type("x");
    EXPECT_NE(program.readUntil("MAIN MENU").find("MAIN MENU"), std::string::npos);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

bool running(pid_t pid) { return ::kill(pid, 0) == 0; }

// Closing the pane, and a second SIGHUP, while a save waits on the disk:
// the save completes, no temporary is left, then the program ends.
TEST(TerminalSession, ClosingThePaneDuringASaveKeepsTheSave)
{
    NEEDS_TMUX();
    if (addressSanitizer)
        GTEST_SKIP() << "the slow disk is preloaded, which the sanitizer's runtime does not allow";
    TempDir dir;
    fs::copy_file(fs::path(ZYL_SOURCE_DIR) / "samples/FIVE.ZYL", dir.path / "FIVE.ZYL");
    TmuxSession tmux(dir.path, inTerminal({"--terminal"}, {std::string("LD_PRELOAD=") + ZYL_SLOW_FSYNC}), 100, 30);
    ASSERT_TRUE(pastTheTitle(tmux)) << tmux.screen();
    tmux.keys("11FIVE", true);
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.waitForText("Legend: MACHINE 1")) << tmux.screen();
    tmux.keys("12.5", true);
    tmux.keys("Enter");
    tmux.keys("F10");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const pid_t pid = std::stoi(test::readText(dir.path / ".command.pid"));
    tmux.signal(SIGHUP);
    tmux.killPane();
    for (int i = 0; i < 200 && running(pid); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(running(pid));
    EXPECT_NE(test::readText(dir.path / "FIVE.ZYL").find("12.5"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(dir.path))
        EXPECT_EQ(entry.path().filename().string().find(".zyl-new"), std::string::npos) << entry.path();
}

// Ctrl+L draws the screen again over what another program wrote; Ctrl+Z
// hands the terminal back to the shell, an outside SIGSTOP too, and fg
// brings the program back in its own modes: Escape is a key again.
TEST(TerminalSession, RedrawAndSuspend)
{
    NEEDS_TMUX();
    TempDir dir;
    TmuxSession tmux(dir.path, {"env", "PS1=$ ", "bash", "--norc", "--noprofile", "-i"}, 100, 30);
    ASSERT_TRUE(tmux.waitForText("$")) << tmux.screen();
    tmux.keys(test::commandLine(inTerminal()), true);
    tmux.keys("Enter");
    ASSERT_TRUE(pastTheTitle(tmux)) << tmux.screen();

    {
        std::ofstream pane(tmux.format("#{pane_tty}"));
        pane << "\033[5;1HWRITTEN OVER" << std::flush;
    }
    ASSERT_TRUE(tmux.waitForText("WRITTEN OVER")) << tmux.screen();
    tmux.keys("C-l");
    ASSERT_TRUE(tmux.waitFor([](const std::string& s) {
        return s.find("WRITTEN OVER") == std::string::npos && s.find("MAIN MENU") != std::string::npos;
    })) << tmux.screen();

    const pid_t shell = std::stoi(test::readText(dir.path / ".command.pid"));
    const auto stop = [&](bool byKey) {
        if (byKey) {
            tmux.keys("C-z");
        } else {
            const std::string children =
                test::readText("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children");
            ::kill(std::stoi(children), SIGSTOP);
        }
    };
    for (const bool byKey : {true, false}) {
        stop(byKey);
        ASSERT_TRUE(tmux.waitForText("Stopped")) << tmux.screen();
        // A stop of its own puts the terminal back first; SIGSTOP cannot be seen coming.
        if (byKey) {
            EXPECT_EQ(tmux.format("#{alternate_on}"), "0");
        }
        tmux.keys("clear; fg", true);
        tmux.keys("Enter");
        ASSERT_TRUE(tmux.waitForText("MAIN MENU")) << tmux.screen();
        tmux.keys("Escape");
        ASSERT_TRUE(tmux.waitForText("ARE YOU SURE")) << tmux.screen();
        tmux.keys("n", true);
        tmux.keys("Enter");
        ASSERT_TRUE(tmux.waitFor([](const std::string& s) { return s.find("ARE YOU SURE") == std::string::npos; }));
    }
}

// Without images the plot is symbols with its text as characters: the
// title and the statistics block with Cp and Cpk can be read.
TEST(TerminalSession, TheSymbolsPlotShowsItsTextAndFigures)
{
    NEEDS_TMUX();
    TempDir dir;
    test::copyDatafile(dir.path, "MIXED");
    TmuxSession tmux(dir.path, inTerminal({"--terminal", "--graphics", "symbols"}), 100, 35);
    ASSERT_TRUE(pastTheTitle(tmux)) << tmux.screen();
    tmux.keys("3MIXED", true);
    tmux.keys("Enter");
    ASSERT_TRUE(tmux.waitForText("Datafile: MIXED")) << tmux.screen();
    tmux.keys("4", true);
    for (int i = 0; i < 16; ++i)
        tmux.keys("Enter");
    tmux.keys("Y", true);
    tmux.keys("Enter");
    // The figures of the first dataset as zyl stats gives them.
    EXPECT_TRUE(tmux.waitFor([](const std::string& s) {
        return s.find("MIXED SAMPLES") != std::string::npos && s.find("CP  CPK") != std::string::npos &&
               s.find("1.67 1.62") != std::string::npos;
    })) << tmux.screen();
}

// Sixel asked of a terminal that does not say it draws it: symbols, and a
// word on the last line saying so.
TEST(TerminalSession, SixelTheTerminalDoesNotClaimFallsBackToSymbols)
{
    NEEDS_TMUX();
    TempDir dir;
    TmuxSession tmux(dir.path, inTerminal({"--terminal", "--graphics", "sixel"}), 100, 30);
    EXPECT_TRUE(tmux.waitForText("the terminal did not say it draws sixel images; graphics are shown as symbols"))
        << tmux.screen();
    EXPECT_TRUE(tmux.waitForText("VELMARIS")) << tmux.screen();
}

TEST(TerminalSession, TheTooSmallNoticeFitsAnySize)
{
    NEEDS_TMUX();
    const struct {
        int columns, rows;
        std::vector<std::string> lines;
    } cases[] = {
        {10, 5, {"Velmaris", "needs 80 x", "25"}},
        {40, 5, {"Velmaris needs a terminal of 80 x 25;", "this one is 40 x 5"}},
        {5, 2, {"80x25"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TmuxSession tmux(dir.path, inTerminal(), c.columns, c.rows);
        EXPECT_TRUE(tmux.waitFor([&](const std::string& s) {
            std::string want;
            for (const std::string& line : c.lines)
                want += line + "\n";
            return s.rfind(want, 0) == 0;
        })) << c.columns
            << " x " << c.rows << ":\n"
            << tmux.screen();
    }
}

}  // namespace
}  // namespace zyl
