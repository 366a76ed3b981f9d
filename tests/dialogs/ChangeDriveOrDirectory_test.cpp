// Change Drive/Directory: paths typed every way, and the refusal that goes
// back to the directory that was current.
#include "dialogs/ChangeDriveOrDirectory.h"

#include <gtest/gtest.h>

#include "datafile/DatafileList.h"
#include "support/DatafileTestFolder.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;

// Runs the dialog on two mapped drives, with a machine of its own instead of the one the base
// fixture offers.
class ChangeDirectoryTest : public test::DatafileTestFolder {
protected:
    void SetUp() override
    {
        fs::create_directories(folder / "work/Data/Old");
        fs::create_directories(folder / "usb/Stick");
        // The datafiles have different names, so the list shows which directory was read. The root
        // of C: and OLD hold none and give an empty list.
        put("work/W.ZYL", "");
        put("work/Data/D.ZYL", "");
        put("usb/U.ZYL", "");
        put("usb/Stick/S.ZYL", "");
        // A plain file, to be typed where a directory is expected.
        put("work/Data/FILE", "");
        // C: on the test folder, A: on usb; the program starts in work.
        drives = std::make_unique<PosixFileSystem>(folder / "work",
                                                   PosixFileSystem::DriveMap{{'C', folder}, {'A', folder / "usb"}});
        machine =
            std::make_unique<Machine>(Machine{m->screen, m->keyboard, m->tones, m->clock, *drives, m->ports, m->ports});
        rebuildDatafileList(*drives, state->datafileList);
    }
    // Types the answer and returns the datafile list the change left.
    std::vector<std::string> change(const std::string& answer)
    {
        // The answer is queued before the call, because the dialog reads its keys while it runs.
        m->keyboard.type(answer);
        keys({key::Enter});
        changeDriveOrDirectory(*machine, state->datafileList);
        return state->datafileList;
    }
    std::string where() { return driveAndDirectoryText(*drives); }

    // Declared before the machine that is built on it, so it is destroyed after it.
    std::unique_ptr<PosixFileSystem> drives;
    std::unique_ptr<Machine> machine;
};

TEST_F(ChangeDirectoryTest, PathsOfEveryFormChangeTheDirectory)
{
    EXPECT_EQ(where(), "C:\\WORK");
    struct Case {
        const char* typed;
        const char* directory;
        std::vector<std::string> list;
    };
    // The order matters, as each path starts from where the one before ended. A drive letter alone
    // goes to the root of that drive: C: was left in \WORK\DATA, yet "C:" gives C:\. With a path
    // behind the letter, the directory kept for that drive counts.
    const Case cases[] = {
        {"data", "C:\\WORK\\DATA", {"D"}},
        {"..", "C:\\WORK", {"W"}},
        {"data/old", "C:\\WORK\\DATA\\OLD", {}},
        {"..\\..", "C:\\WORK", {"W"}},
        {"\\", "C:\\", {}},
        {"\\WORK\\DATA", "C:\\WORK\\DATA", {"D"}},
        {"a:", "A:\\", {"U"}},
        {"STICK", "A:\\STICK", {"S"}},
        {"C:", "C:\\", {}},
        {"a:..", "A:\\", {"U"}},  // A: kept STICK as its directory
        {"A:", "A:\\", {"U"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(change(c.typed), c.list) << c.typed;
        EXPECT_EQ(where(), c.directory) << c.typed;
    }
    EXPECT_EQ(beeps(), 0);
}

TEST_F(ChangeDirectoryTest, WhatCannotBeUsedIsRefusedAndTheDirectoryStays)
{
    // Starting in DATA tells a return to the current directory from a return to WORK, where the
    // program began. From here "..\..\.." asks for one level above the root, and "OLD\..\NOPE"
    // fails only at its last part.
    change("data");
    for (const char* bad : {"NOWHERE", "FILE", "B:", "B:\\X", "..\\..\\..", "OLD\\..\\NOPE"}) {
        m->keyboard.type(bad);
        // The first Enter ends the typed path; Escape leaves the dialog that comes up again.
        keys({key::Enter, key::Enter, key::Escape});  // the refusal's key, then Escape
        changeDriveOrDirectory(*machine, state->datafileList);
        EXPECT_EQ(where(), "C:\\WORK\\DATA") << bad;
        EXPECT_EQ(state->datafileList, std::vector<std::string>{"D"}) << bad;
    }
    EXPECT_EQ(beeps(), 6);
    // Drawn again from the start after the refusal: the refusal's rows are blank.
    EXPECT_EQ(at(13, 23, 34), std::string(34, ' '));
    EXPECT_EQ(at(8, 29, 26), "[ CHANGE DRIVE/DIRECTORY ]");
    EXPECT_EQ(at(10, 20, 32), "Current Directory =>C:\\WORK\\DATA");
    EXPECT_EQ(at(11, 20, 16), "New Directory =>");
    // "Current Directory =>" fills columns 20 to 39, so column 40 is the first of the path, in its
    // own colour.
    EXPECT_EQ(m->screen.text.cell(10, 20).fg, 11);
    EXPECT_EQ(m->screen.text.cell(10, 40).fg, 15);
}

TEST_F(ChangeDirectoryTest, TheCurrentDirectoryStaysInsideTheWindow)
{
    // "C:\WORK\DATA\" and "THIRTEEN_CHRS" have 13 characters each and just fill the 26 columns.
    // The next level makes 44 characters, of which the drive with its backslash, three dots and
    // the last 20 are shown: 3 + 3 + 20 = 26.
    fs::create_directories(folder / "work/Data/THIRTEEN_CHRS/AND_ONE_MORE_HERE");
    struct Case {
        const char* typed;
        std::string shown;  // columns 40 to 65, up to the frame
    };
    const Case cases[] = {
        {"data", "C:\\WORK\\DATA" + std::string(14, ' ')},
        {"THIRTEEN_CHRS", "C:\\WORK\\DATA\\THIRTEEN_CHRS"},  // fits exactly
        {"AND_ONE_MORE_HERE", "C:\\...RS\\AND_ONE_MORE_HERE"},
    };
    for (const Case& c : cases) {
        change(c.typed);
        keys({key::Escape});
        // A second run, left at once by Escape, draws the window with the directory the first one
        // set.
        changeDriveOrDirectory(*machine, state->datafileList);
        EXPECT_EQ(at(10, 40, 26), c.shown) << c.typed;
        EXPECT_EQ(m->screen.text.cell(10, 66).code, 186) << c.typed;
        // No end of a long path may run on into the next row.
        EXPECT_EQ(at(11, 1, 14), std::string(14, ' ')) << c.typed;
    }
}

TEST_F(ChangeDirectoryTest, TheRefusalShowsItsMessage)
{
    m->keyboard.type("B:");
    keys({key::Enter});
    // The queue holds no key for the refusal, so the test keyboard throws and the screen stays as
    // it was at that moment.
    EXPECT_THROW(changeDriveOrDirectory(*machine, state->datafileList), std::logic_error);  // waits for the key
    EXPECT_EQ(at(13, 23, 34), "ERROR: INVALID DRIVE OR DIRECTORY!");
    EXPECT_EQ(at(14, 30, 26), "Press any key to continue.");
    EXPECT_TRUE(m->screen.text.cell(13, 23).blink);
    // Only "ERROR:" blinks; column 30 is the first letter of "INVALID".
    EXPECT_FALSE(m->screen.text.cell(13, 30).blink);
    EXPECT_EQ(where(), "C:\\WORK");
}

TEST_F(ChangeDirectoryTest, EscapeOrNothingTypedChangesNothing)
{
    m->keyboard.type("DATA");
    keys({key::Escape});
    changeDriveOrDirectory(*machine, state->datafileList);
    // Blanks followed by Enter count as nothing typed.
    change("   ");
    EXPECT_EQ(where(), "C:\\WORK");
    EXPECT_EQ(state->datafileList, std::vector<std::string>{"W"});
}

}  // namespace
}  // namespace zyl
