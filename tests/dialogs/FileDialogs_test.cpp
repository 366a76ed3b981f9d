// Print, delete, rename and copy: their windows, refusals, questions and
// what each leaves on disk and in the program state.
#include "dialogs/FileDialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "datafile/DatafileList.h"
#include "datafile/TextLines.h"
#include "support/DatafileTestFolder.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;

// The queued keys, with the screen as each key was waited for, to see
// refusals that the next key wipes.
class WatchingKeyboard : public Keyboard {
public:
    // Both references must outlive this keyboard, which passes every request on to the queue.
    WatchingKeyboard(test::QueueKeyboard& keys, const TextScreen& text) : keys_(keys), text_(text) {}
    std::string poll() override { return keys_.poll(); }
    std::string wait() override
    {
        // The screen is saved before the key is taken, so a screen is kept even when the queue is
        // empty and throws. Polling saves nothing.
        std::string rows;
        for (int row = 1; row <= text_.rows(); ++row)
            rows += text_.textAt(row, 1, TextScreen::columns) + "\n";
        screens.push_back(rows);
        return keys_.wait();
    }
    void flush() override { keys_.flush(); }
    // True when some screen had text at (row, col).
    bool shown(int row, int col, const std::string& text) const
    {
        // Each row takes one place more than its columns, for the line break, and row and col
        // count from 1. With 80 columns, row 19 and column 15 begin at 18 * 81 + 14 = 1472.
        for (const std::string& screen : screens)
            if (screen.compare(static_cast<std::size_t>((row - 1) * (TextScreen::columns + 1) + col - 1), text.size(),
                               text) == 0)
                return true;
        return false;
    }
    // Grows through the whole test and is not cleared between dialogs, so a text found here may
    // come from an earlier run.
    std::vector<std::string> screens;

private:
    test::QueueKeyboard& keys_;
    const TextScreen& text_;
};

// Starts each test with two files on disk and ALPHA marked as the loaded datafile. A test queues
// all its keys first and then runs a dialog, which must get by with them.
class FileDialogsTest : public test::DatafileTestFolder {
protected:
    // Built after the base fixture, whose keyboard and screen it uses, and before the machine
    // below, which needs it.
    WatchingKeyboard watched{m->keyboard, m->screen.text};
    Machine watching{m->screen, watched, m->tones, m->clock, *files, m->ports, m->ports};

    void SetUp() override
    {
        put("ALPHA.ZYL", test::datafileText("A", {{"ONE", "1 2"}}));
        // Not in datafile format and without a final line end, which shows what a copy does to
        // plain lines.
        put("BETA.ZYL", "beta\nsecond line");
        rebuildDatafileList(*files, state->datafileList);
        // Only the flag and the name are set; nothing is read into the model, as these dialogs are
        // checked on the flag alone.
        state->datafileLoaded = true;
        state->currentDatafileName = "ALPHA";
    }
    void type(const std::string& text) { m->keyboard.type(text); }
    void enter() { keys({key::Enter}); }
};

TEST_F(FileDialogsTest, DeleteAsksAndRemovesTheLoadedDatafile)
{
    type("NOPE");  // not there: a beep and the dialog again
    enter();
    type("alpha");
    enter();
    type("Y");
    enter();
    // One call uses up the whole queue, both the refused name and the second try.
    deleteFileDialog(m->machine, *state, state->datafileList);
    EXPECT_FALSE(fs::exists(folder / "ALPHA.ZYL"));
    EXPECT_EQ(state->datafileList, std::vector<std::string>{"BETA"});
    // Deleting the loaded datafile also ends its being loaded.
    EXPECT_FALSE(state->datafileLoaded);
    EXPECT_EQ(beeps(), 2);  // the missing name, then the question
    EXPECT_EQ(at(15, 33, 15), "[ DELETE FILE ]");
    EXPECT_EQ(at(17, 22, 32), "What file do you wish to delete?");
    EXPECT_EQ(at(10, 30, 25), "Deleting data file ...   ");
    EXPECT_EQ(m->screen.text.cell(10, 30).fg, 15);
    EXPECT_TRUE(m->screen.text.cell(10, 30).blink);
    // The question window's shadow lies on the blue page.
    EXPECT_EQ(at(8, 60, 2), "\xDC\xDC");
    // The lower edge of the shadow runs over columns 24 to 61 and so ends in the same column as
    // the side edge above.
    EXPECT_EQ(at(13, 24, 38), std::string(38, '\xDF'));
    EXPECT_EQ(m->screen.text.cell(13, 24).bg, 1);
}

TEST_F(FileDialogsTest, DeleteLeavesEverythingUnlessTheAnswerIsYes)
{
    // Only Y confirmed by Enter deletes: Y followed by Escape is as much a refusal as N. Each
    // refusal also ends the dialog, as no keys are queued for another name.
    for (const std::vector<std::string>& answer :
         {std::vector<std::string>{"N", key::Enter}, {key::Escape}, {key::Del, key::Enter}, {"Y", key::Escape}}) {
        type("BETA");
        enter();
        for (const std::string& k : answer)
            keys({k});
        deleteFileDialog(m->machine, *state, state->datafileList);
        EXPECT_TRUE(fs::exists(folder / "BETA.ZYL"));
    }
    keys({key::Escape});  // an empty name with Escape leaves at once
    deleteFileDialog(m->machine, *state, state->datafileList);
    EXPECT_TRUE(state->datafileLoaded);
}

TEST_F(FileDialogsTest, RenameRefusesAMissingOldAndAnExistingNewName)
{
    type("NOPE");
    enter();
    keys({key::Enter});  // the key that closes the refusal
    type("ALPHA");
    enter();
    enter();  // an empty new name is asked again
    // Lower case is no way round the check, since this names the existing BETA.ZYL.
    type("beta");
    enter();
    keys({key::Enter});
    type("GAMMA");
    enter();
    renameFileDialog(m->machine, *state, state->datafileList);
    EXPECT_EQ(get("BETA.ZYL"), "beta\nsecond line");
    EXPECT_EQ(get("GAMMA.ZYL"), test::datafileText("A", {{"ONE", "1 2"}}));
    EXPECT_FALSE(fs::exists(folder / "ALPHA.ZYL"));
    EXPECT_EQ(state->datafileList, (std::vector<std::string>{"BETA", "GAMMA"}));
    // The renamed file was the loaded one, so no datafile counts as loaded afterwards, not even
    // under the new name.
    EXPECT_FALSE(state->datafileLoaded);
    // One beep for each refusal; the empty name is asked again silently.
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(at(15, 33, 15), "[ RENAME FILE ]");
    EXPECT_EQ(at(17, 14, 14), "Old file name?");
    EXPECT_EQ(at(17, 41, 14), "New file name?");
    // Padded to 49 columns, the message covers a refusal of up to 48 characters shown earlier in
    // the same place.
    EXPECT_EQ(at(19, 15, 49), "              Renaming data file...              ");
}

TEST_F(FileDialogsTest, RenameShowsItsRefusalTexts)
{
    type("NOPE");
    enter();
    // The first Escape only closes the refusal, the second leaves the name field.
    keys({key::Escape});
    keys({key::Escape});
    renameFileDialog(watching, *state, state->datafileList);
    EXPECT_TRUE(watched.shown(19, 15, "File doesn't exist!  Press any key to continue."));
    type("ALPHA");
    enter();
    type("BETA");
    enter();
    // After this refusal the dialog is back at the new name, where Escape leaves it with ALPHA
    // untouched.
    keys({key::Enter, key::Escape});
    renameFileDialog(watching, *state, state->datafileList);
    EXPECT_TRUE(watched.shown(19, 15, "File already exists!  Press any key to continue."));
    EXPECT_TRUE(fs::exists(folder / "ALPHA.ZYL"));
    EXPECT_TRUE(state->datafileLoaded);
}

TEST_F(FileDialogsTest, CopyAsksAgainForItsOwnNameAndWritesLineByLine)
{
    type("BETA");
    enter();
    type("BETA");  // the source itself: asked again without a word
    enter();
    // The source is recognised in lower case and with its extension too, so a file is not copied
    // onto itself.
    type("beta.zyl");
    enter();
    type("COPY");
    enter();
    copyFileDialog(m->machine, *state, state->datafileList);
    // The copy is not byte for byte: "\n" becomes CR LF, and the last line gets the line end it
    // lacked.
    EXPECT_EQ(get("COPY.ZYL"), "beta\r\nsecond line\r\n");
    EXPECT_EQ(state->datafileList, (std::vector<std::string>{"ALPHA", "BETA", "COPY"}));
    // A copy to a new name leaves the loaded datafile as it was.
    EXPECT_TRUE(state->datafileLoaded);
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(at(15, 34, 13), "[ COPY FILE ]");
    EXPECT_EQ(at(17, 12, 17), "Source file name?");
    EXPECT_EQ(at(17, 42, 17), "Target file name?");
    EXPECT_EQ(at(19, 15, 49), "               Copying data file...              ");
}

TEST_F(FileDialogsTest, CopyOverAnExistingFileIsAskedFirst)
{
    // Another answer than Y starts the dialog again; Escape leaves it.
    type("BETA");
    enter();
    type("ALPHA");
    enter();
    // After Q both names are asked again, hence the second pair before Escape answers the second
    // question.
    type("Q");
    enter();
    type("BETA");
    enter();
    type("ALPHA");
    enter();
    keys({key::Escape});
    copyFileDialog(m->machine, *state, state->datafileList);
    EXPECT_EQ(get("ALPHA.ZYL"), test::datafileText("A", {{"ONE", "1 2"}}));
    EXPECT_EQ(at(9, 26, 29), "FILE EXISTS, OVERWRITE (Y/N)?");
    EXPECT_EQ(at(7, 60, 2), "\xDC\xDC");
    EXPECT_EQ(at(12, 24, 38), std::string(38, '\xDF'));
    // One beep for each time the overwrite question came up.
    EXPECT_EQ(beeps(), 2);
    EXPECT_TRUE(state->datafileLoaded);

    type("BETA");
    enter();
    type("ALPHA");
    enter();
    // The answer is taken in lower case as well.
    type("y");
    enter();
    copyFileDialog(m->machine, *state, state->datafileList);
    EXPECT_EQ(get("ALPHA.ZYL"), "beta\r\nsecond line\r\n");
    EXPECT_FALSE(state->datafileLoaded);  // the loaded datafile was overwritten
}

TEST_F(FileDialogsTest, CopyOfAMissingSourceIsRefused)
{
    type("NOPE");
    enter();
    // Enter closes the refusal and Escape leaves the dialog that follows.
    keys({key::Enter, key::Escape});
    copyFileDialog(watching, *state, state->datafileList);
    EXPECT_TRUE(watched.shown(19, 16, "File doesn't exist!  Press any key to continue."));
    EXPECT_EQ(beeps(), 1);
}

// Printer ports that keep what each job sent, by port name.
class RecordingPorts : public OutputPorts {
public:
    std::map<std::string, std::string> sent;
    std::unique_ptr<OutputPort> open(const std::string& name, bool) override
    {
        // Looking up the name creates its entry, so a port that is opened but gets no bytes still
        // shows in the map. The reference stays valid when other ports are added, as map entries
        // do not move.
        return std::make_unique<Job>(sent[name]);
    }

private:
    struct Job : OutputPort {
        explicit Job(std::string& to) : bytes(to) {}
        // Bytes are added to what the port already holds, so two jobs on one port would stand one
        // after the other.
        void write(std::string_view b) override { bytes += b; }
        void close() override {}
        std::string& bytes;
    };
};

TEST_F(FileDialogsTest, PrintAsksForThePortAndConfirmation)
{
    RecordingPorts ports;
    // The recording ports stand in the first of the two port places; the second keeps the test
    // machine's own.
    Machine printing{m->screen, watched, m->tones, m->clock, *files, ports, m->ports};
    type("alpha");
    enter();
    keys({key::Del});
    type("4");  // no such port: a beep and the question again
    enter();
    keys({key::Del});
    type("3");
    enter();
    type("Y");
    enter();
    printFileDialog(printing, state->datafileList);
    // Only LPT3 was opened, and nothing for the answer 4. The size is checked before the lookup
    // below, which would itself add a missing entry.
    ASSERT_EQ(ports.sent.size(), 1u);
    EXPECT_NE(ports.sent["LPT3"].find("| DATAFILE: ALPHA "), std::string::npos);  // the name as typed
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(m->tones.played.front(), (std::pair<int, double>{1000, 3}));
    EXPECT_EQ(at(15, 33, 14), "[ PRINT FILE ]");
    EXPECT_EQ(at(17, 22, 31), "What file do you wish to print?");
    // The port question and the confirmation share rows of one window, so the saved screens are
    // searched instead of the final one.
    EXPECT_TRUE(watched.shown(9, 21, "Select printer port:  1=LPT1, 2=LPT2 ?"));
    EXPECT_TRUE(watched.shown(10, 21, "                      3=LPT3"));
    EXPECT_TRUE(watched.shown(11, 26, "      ARE YOU SURE (Y/N)?"));
    EXPECT_EQ(at(7, 65, 2), "\xDC\xDC");
    EXPECT_EQ(at(13, 20, 47), std::string(47, '\xDF'));

    // Escape at the port question, or anything but Y, prints nothing.
    ports.sent.clear();
    // The keys for two runs are queued together: the first stops at Escape, the second gets Enter
    // alone for the port and for the confirmation.
    type("ALPHA");
    enter();
    keys({key::Escape});
    type("ALPHA");
    enter();
    enter();
    enter();
    printFileDialog(printing, state->datafileList);
    printFileDialog(printing, state->datafileList);
    EXPECT_TRUE(ports.sent.empty());
}

TEST_F(FileDialogsTest, PrintOfAMissingFileBeepsAndAsksAgain)
{
    type("NOPE");
    enter();
    keys({key::Escape});
    printFileDialog(m->machine, state->datafileList);  // the test machine's ports fail if opened
    EXPECT_EQ(beeps(), 1);
}

TEST_F(FileDialogsTest, NamesWithAPointAreTakenAsTyped)
{
    put("NOTE.TX", "x");
    // The point keeps ".ZYL" from being added, while the letters are still matched to the
    // upper-case file name.
    type("note.tx");
    enter();
    type("Y");
    enter();
    deleteFileDialog(m->machine, *state, state->datafileList);
    EXPECT_FALSE(fs::exists(folder / "NOTE.TX"));
}

TEST_F(FileDialogsTest, AFileSystemFailureGoesToTheErrorBox)
{
    // A folder where the target should go: the copy fails, nothing is left half-made.
    fs::create_directory(folder / "SUB.ZYL");
    // The folder counts as an existing target, so the overwrite question comes first and the
    // failure only after Y.
    type("BETA");
    enter();
    type("SUB");
    enter();
    type("Y");
    enter();
    EXPECT_THROW(copyFileDialog(m->machine, *state, state->datafileList), Failure);
    EXPECT_TRUE(fs::is_directory(folder / "SUB.ZYL"));
    // ALPHA, BETA and the folder are the only entries, so no partly written file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

TEST(TextLines, EveryLineIsWrittenAgainWithCrLf)
{
    // Empty text has no line and stays empty, while "\n\n" is two empty lines. A line that already
    // ends in CR LF does not get a second CR.
    EXPECT_EQ(rewriteLines(""), "");
    EXPECT_EQ(rewriteLines("a"), "a\r\n");
    EXPECT_EQ(rewriteLines("a\r\nb\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(rewriteLines("a\nb"), "a\r\nb\r\n");
    EXPECT_EQ(rewriteLines("\n\n"), "\r\n\r\n");
}

}  // namespace
}  // namespace zyl
