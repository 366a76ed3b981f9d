// The command processor in a pseudo-terminal: it starts in the program's
// directory, takes the keys, and returns when the user leaves it.
#include "platform/posix/PtyCommandProcessor.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Failure.h"
#include "support/RunZyl.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;

class PtyCommandProcessorTest : public testing::Test {
protected:
    void SetUp() override { setenv("SHELL", "/bin/sh", 1); }
    test::TempDir dir;
    PosixFileSystem files{dir.path};
    TextScreen text;
    test::QueueKeyboard keys;
};

TEST_F(PtyCommandProcessorTest, BothPacingsRunTheShellInTheProgramsDirectoryUntilExit)
{
    for (const auto pacing : {PtyCommandProcessor::Pacing::Live, PtyCommandProcessor::Pacing::Scripted}) {
        PtyCommandProcessor shell(files, pacing);
        keys.type("echo made > MADE.TXT\r Exit \r");
        shell.runInteractive(text, keys);
        EXPECT_EQ(test::readText(dir.path / "MADE.TXT"), "made\n");
        EXPECT_TRUE(keys.keys.empty());
        EXPECT_FALSE(text.cursorVisible());  // hidden again, as the program had it
        fs::remove(dir.path / "MADE.TXT");
    }
}

// A process that is gone, or has ended and waits only to be reaped.
bool ended(const fs::path& pidFile)
{
    std::string pid = test::readText(pidFile);
    pid.erase(pid.find_last_not_of('\n') + 1);
    const std::string stat = test::readText("/proc/" + pid + "/stat");
    return stat.empty() || stat[stat.rfind(')') + 2] == 'Z';
}

TEST_F(PtyCommandProcessorTest, LeavingTheShellEndsEverythingStartedInIt)
{
    // A background job, left by EXIT; a foreground program deaf to the
    // hang-up, left when the keys run out.
    PtyCommandProcessor shell(files, PtyCommandProcessor::Pacing::Scripted);
    keys.type("sleep 300 & echo $! > BG.PID\rEXIT\r");
    shell.runInteractive(text, keys);
    EXPECT_TRUE(ended(dir.path / "BG.PID"));

    test::writeText(dir.path / "FG.SH", "trap '' HUP\necho $$ > FG.PID\nexec sleep 300\n");
    keys.type("sh FG.SH\r");
    EXPECT_THROW(shell.runInteractive(text, keys), std::logic_error);
    EXPECT_TRUE(ended(dir.path / "FG.PID"));
}

TEST_F(PtyCommandProcessorTest, AShellThatCannotStartIsAFailure)
{
    setenv("SHELL", (dir.path / "none").c_str(), 1);
    PtyCommandProcessor shell(files, PtyCommandProcessor::Pacing::Live);
    try {
        shell.runInteractive(text, keys);
        ADD_FAILURE() << "started";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::FileNotFound);
    }
}

}  // namespace
}  // namespace zyl
