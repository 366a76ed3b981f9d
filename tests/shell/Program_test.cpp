#include "shell/Program.h"

#include <gtest/gtest.h>

#include "datafile/ConfigurationFile.h"
#include "platform/headless/Headless.h"
#include "platform/headless/KeyScript.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

// The program run in this process on a scripted keyboard, from the title
// screen to its end, which comes back as runProgram's status.
struct ProgramRun {
    test::MemoryDrive drive;
    Screen screen;
    test::RecordingTones tones;
    test::FixedClock clock;
    UnavailableDevices devices;

    int run(const std::string& keys)
    {
        ScriptKeyboard keyboard(parseKeyScript(keys), screen, "");
        Machine machine{screen, keyboard, tones, clock, drive, devices, devices};
        return runProgram(machine, "");
    }
    bool errorBoxShown() const { return screen.text.textAt(8, 37, 9) == "[ OOPS! ]"; }
};

TEST(ProgramEnd, QuitIsStatusZero)
{
    ProgramRun p;
    EXPECT_EQ(p.run(" {ESC}Y{ENTER}"), exitQuit);
    EXPECT_FALSE(p.errorBoxShown());
}

TEST(ProgramEnd, KeysRunningOutEndTheProgramWhereItWaits)
{
    ProgramRun p;
    EXPECT_EQ(p.run(" "), exitScriptExhausted);
    EXPECT_EQ(p.screen.text.textAt(7, 35, 13), "[ MAIN MENU ]");
    EXPECT_FALSE(p.errorBoxShown());
    // Running out in the quit question is the same end, not a failure.
    EXPECT_EQ(p.run(" {ESC}"), exitScriptExhausted);
    EXPECT_FALSE(p.errorBoxShown());
}

TEST(ProgramEnd, EscapeInTheErrorBoxAbortsAndAnyOtherKeyRestarts)
{
    // A ZYL.CFG of 22 items fails at every start, after the title screen.
    ProgramRun p;
    p.drive.written[configurationFileName] = formatConfiguration(defaultConfiguration()) + "999\r\nEXTRA\r\n";
    EXPECT_EQ(p.run(" "), exitScriptExhausted);
    EXPECT_TRUE(p.errorBoxShown());
    EXPECT_EQ(p.run(" {ESC}"), exitAborted);
    EXPECT_EQ(p.run(" {ENTER} {ESC}"), exitAborted);
}

// A keyboard switched off after the given number of keys, as a window
// closed while the program waits.
class SwitchedOffKeyboard : public Keyboard {
public:
    explicit SwitchedOffKeyboard(int keys) : keys_(keys) {}
    std::string poll() override { return {}; }
    std::string wait() override
    {
        if (keys_-- == 0)
            throw ProgramEnd{exitQuit};
        return " ";
    }
    void flush() override {}

private:
    int keys_;
};

TEST(ProgramEnd, SwitchingTheMachineOffEndsWithoutTheErrorBox)
{
    ProgramRun p;
    SwitchedOffKeyboard keyboard(1);
    Machine machine{p.screen, keyboard, p.tones, p.clock, p.drive, p.devices, p.devices};
    EXPECT_EQ(runProgram(machine, ""), exitQuit);
    EXPECT_FALSE(p.errorBoxShown());
    EXPECT_TRUE(p.drive.written.empty());
}

}  // namespace
}  // namespace zyl
