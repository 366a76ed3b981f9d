/*
 * Drives the load dialog with keys queued beforehand on a fake keyboard, then checks the returned
 * choice, the shared state, the screen cells and the beeps. Keys must be queued before the dialog
 * runs, since it reads them while it is open. The same state and name list are handed to the
 * dialog, so a test can load twice and see what the first load left. The later tests call the
 * reading, writing and listing functions directly, without the dialog.
 */
#include "dialogs/LoadDialog.h"

#include <gtest/gtest.h>

#include <optional>

#include "datafile/DatafileFormat.h"
#include "datafile/DatafileList.h"
#include "platform/Failure.h"
#include "support/DatafileTestFolder.h"
#include "ui/FieldEditor.h"

namespace zyl {
namespace {

using test::datafileText;

class LoadDialogTest : public test::DatafileTestFolder {
protected:
    void SetUp() override
    {
        put("RAW.ZYL", datafileText("RAW DATA", {{"RAW", "1 2 3 4 5"}}));
        // Listed like a real datafile, because the list goes by extension and not by content; the
        // refusal comes only when it is read.
        put("BAD.ZYL", "NOT A DATAFILE\r\nAT ALL\r\n");
        rebuildDatafileList(m->machine.files, state->datafileList);
    }
    // Types the name and Enter, then the keys after it.
    ChosenDatafile choose(const std::string& typed, bool allowNew = false,
                          std::initializer_list<std::string> after = {})
    {
        m->keyboard.type(typed);
        keys({key::Enter});
        keys(after);
        return chooseAndLoadDatafile(m->machine, state->datafileList, *state, allowNew);
    }
    // Gives the code of the Failure that the load throws, or nullopt when it returns normally, so
    // a missing throw shows up as a failed comparison.
    std::optional<FailureCode> failureOf(const std::string& typed)
    {
        try {
            choose(typed);
        } catch (const Failure& f) {
            return f.code();
        }
        return std::nullopt;
    }
};

TEST_F(LoadDialogTest, LoadsTheChosenDatafileWithTheBlinkingMessage)
{
    // Typed in lower case, yet the name comes back as RAW; Enter is reported as ExitKey::down.
    const ChosenDatafile chosen = choose("raw");
    EXPECT_EQ(chosen.exitKey, ExitKey::down);
    EXPECT_EQ(chosen.name, "RAW");
    EXPECT_FALSE(chosen.formatError);
    EXPECT_TRUE(state->datafileLoaded);
    EXPECT_EQ(state->currentDatafileName, "RAW");
    EXPECT_EQ(state->datafile.text(1), "RAW DATA");
    EXPECT_EQ(state->datafile.dataset(1).count, 5);

    EXPECT_EQ(at(17, 23, 30), "What file do you wish to load?");
    EXPECT_EQ(at(19, 25, 31), "       Loading datafile...     ");
    // The message starts at column 25 with seven blanks, so column 32 holds its first letter, the
    // L.
    const Cell& c = m->screen.text.cell(19, 32);
    EXPECT_TRUE(c.blink);
    EXPECT_EQ(c.fg, 15);
    EXPECT_EQ(c.bg, 1);
    // Names stand ten columns apart in list order: BAD at column 2, RAW at 12.
    EXPECT_EQ(at(7, 2, 3), "BAD");  // the page of names above the prompt
    EXPECT_EQ(at(7, 12, 3), "RAW");
}

TEST_F(LoadDialogTest, EscapeOnAnEmptyNameChangesNothing)
{
    keys({key::Escape});
    const ChosenDatafile chosen = chooseAndLoadDatafile(m->machine, state->datafileList, *state, false);
    EXPECT_EQ(chosen.exitKey, ExitKey::esc);
    EXPECT_FALSE(state->datafileLoaded);
}

TEST_F(LoadDialogTest, AMissingNameBeepsAndStartsAgainAtTheFirstPage)
{
    m->keyboard.type("NOPE");
    // The refused name keeps the dialog open, so Escape is needed to end this call.
    keys({key::Enter, key::Escape});
    const ChosenDatafile chosen = chooseAndLoadDatafile(m->machine, state->datafileList, *state, false);
    EXPECT_EQ(chosen.exitKey, ExitKey::esc);
    EXPECT_EQ(beeps(), 1);
    EXPECT_FALSE(state->datafileLoaded);

    // With allowNew the unknown name is accepted and flagged isNew, but nothing is loaded.
    const ChosenDatafile fresh = choose("NEWONE", true);
    EXPECT_TRUE(fresh.isNew);
    EXPECT_EQ(fresh.name, "NEWONE");
    EXPECT_FALSE(state->datafileLoaded);
}

TEST_F(LoadDialogTest, AFileThatIsNoDatafileIsRefusedAndTheLoadedOneStays)
{
    choose("RAW");
    const ChosenDatafile chosen = choose("BAD", false, {"x"});  // x closes the refusal
    EXPECT_TRUE(chosen.formatError);
    EXPECT_EQ(at(9, 12, 59), "Datafile not in correct format - press any key to continue.");
    EXPECT_EQ(m->screen.text.cell(9, 12).fg, 11);
    // The window's shadow: half blocks drawn over the blue page of names, hence background 1.
    EXPECT_EQ(m->screen.text.cell(8, 74).code, 220);
    EXPECT_EQ(m->screen.text.cell(8, 74).bg, 1);
    EXPECT_EQ(m->screen.text.cell(11, 10).code, 223);
    EXPECT_EQ(m->screen.text.cell(11, 75).code, 223);
    EXPECT_EQ(m->screen.text.cell(11, 75).bg, 1);
    EXPECT_EQ(beeps(), 1);
    // The x was consumed by the refusal box and not left for a later prompt.
    EXPECT_TRUE(m->keyboard.keys.empty());
    EXPECT_TRUE(state->datafileLoaded);
    EXPECT_EQ(state->currentDatafileName, "RAW");
    EXPECT_EQ(state->datafile.text(1), "RAW DATA");
}

TEST_F(LoadDialogTest, ATruncatedFileEndsInTheErrorBox)
{
    const std::string full = datafileText("CUT", {{"A", "1 2"}, {"B", "3 4"}, {"C", ""}, {"D", ""}, {"E", "5 6 7"}});
    // Losing the last six characters takes away the 7 of dataset E, whose count line still
    // promises three numbers.
    put("CUT.ZYL", full.substr(0, full.size() - 6));
    EXPECT_EQ(failureOf("CUT"), FailureCode::InputPastEndOfFile);
    EXPECT_FALSE(state->datafileLoaded);

    std::string big = datafileText("BIG", {{"A", ""}});
    // Replaces the first count line, 16 characters long, with a count one above the 2000 numbers a
    // dataset holds.
    big.replace(big.find(" 0 = SAMPLE SIZE"), 16, " 2001 = SAMPLE SIZE");
    put("BIG.ZYL", big);
    EXPECT_EQ(failureOf("BIG"), FailureCode::SubscriptOutOfRange);
}

TEST_F(LoadDialogTest, ReadWithoutMessageAndWriteBack)
{
    EXPECT_FALSE(readDatafile(m->machine, *state, "RAW", false));
    // With the last argument false, the message's 31 columns stay blank.
    EXPECT_EQ(at(19, 25, 31), std::string(31, ' '));
    state->datafile.text(1) = "EDITED";
    // No name is passed: the target RAW.ZYL comes from the state that the read filled in.
    writeDatafile(m->machine.files, *state);
    std::string expected = datafileText("EDITED", {{"RAW", "1 2 3 4 5"}});
    EXPECT_EQ(get("RAW.ZYL"), expected);
    EXPECT_EQ(formatDatafile(state->datafile), expected);
}

TEST_F(LoadDialogTest, AMissingFileIsFileNotFound)
{
    try {
        readDatafile(m->machine, *state, "GONE", true);
        // Reached only if the read does not throw.
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::FileNotFound);
    }
}

TEST_F(LoadDialogTest, TheListIsSortedAndWithoutExtensions)
{
    put("ZED.ZYL", datafileText("", {}));
    put("apple.zyl", datafileText("", {}));
    put("NOTES.TXT", "");
    rebuildDatafileList(m->machine.files, state->datafileList);
    // Sorting is by character code, so lower case "apple" comes after "ZED"; NOTES.TXT is left
    // out.
    EXPECT_EQ(state->datafileList, (std::vector<std::string>{"BAD", "RAW", "ZED", "apple"}));
    addDatafileName(state->datafileList, "NEW");
    EXPECT_EQ(state->datafileList, (std::vector<std::string>{"BAD", "NEW", "RAW", "ZED", "apple"}));

    // With BAD, RAW, ZED and apple this makes 254 datafiles, more than the list takes; a name
    // added to the full list is dropped.
    for (int i = 0; i < 250; ++i)
        put("N" + std::to_string(i) + ".ZYL", "");
    rebuildDatafileList(m->machine.files, state->datafileList);
    EXPECT_EQ(state->datafileList.size(), maxDatafileNames);
    addDatafileName(state->datafileList, "FULL");
    EXPECT_EQ(state->datafileList.size(), maxDatafileNames);
    EXPECT_TRUE(std::is_sorted(state->datafileList.begin(), state->datafileList.end()));
}

}  // namespace
}  // namespace zyl
