// Create/Edit: the name check, the new datafile, and what saving or
// abandoning the edit leaves.
#include "dialogs/CreateOrEditDatafile.h"

#include <gtest/gtest.h>

#include "datafile/DatafileList.h"
#include "datafile/DatafileTestFolder.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;

TEST(DatafileName, LettersDigitsAndTheMarksOfDosNames)
{
    for (const char* good : {"A_1", "(X)", "Z9", "!$%&'()-", "^_{}~@`", "abc"})
        EXPECT_TRUE(isDatafileName(good)) << good;
    for (const char* bad : {"A.B", "A*", "A B", "A\"", "#", "+", ",", "/", ":", ";", "<", "=", ">", "?", "[", "\\",
                            "]", "|", "\x7f", "\x01", "\x82"})
        EXPECT_FALSE(isDatafileName(bad)) << bad;
}

class CreateOrEditTest : public test::DatafileTestFolder {
protected:
    void SetUp() override
    {
        put("OLD.ZYL", test::datafileText("OLD TITLE", {{"ONE", "1 2 3"}}));
        rebuildDatafileList(m->machine, *state);
    }
    void name(const std::string& typed)
    {
        m->keyboard.type(typed);
        keys({key::Enter});
    }
    // An editor that gives dataset 1 a value, then saves or abandons.
    DatafileEditor editor(bool save)
    {
        return [this, save](Machine&, Datafile& datafile, const std::string& editedName) {
            ++edits;
            edited = editedName;
            titleSeen = datafile.text(line::title);
            datafile.text(line::title) = "EDITED";
            datafile.dataset(1).count = 1;
            datafile.dataset(1).value(1) = 7;
            return EditOutcome{save, !save};
        };
    }
    int edits = 0;
    std::string edited, titleSeen;
};

TEST_F(CreateOrEditTest, ANewNameIsEditedSavedListedAndLoaded)
{
    state->datafile.text(line::title) = "LEFT OVER";
    name("a_1");
    createOrEditDatafile(m->machine, *state, editor(true));
    EXPECT_EQ(edited, "A_1");
    EXPECT_EQ(titleSeen, "");  // a new datafile starts empty
    EXPECT_TRUE(state->datafileLoaded);
    EXPECT_EQ(state->currentDatafileName, "A_1");
    EXPECT_EQ(state->datafileList, (std::vector<std::string>{"A_1", "OLD"}));
    EXPECT_EQ(get("A_1.ZYL").substr(0, 11), "ZYL V3.30\r\n");
    EXPECT_EQ(state->datafile.dataset(1).count, 1);  // read back from the file
    EXPECT_EQ(state->datafile.dataset(1).sum, 7);
}

TEST_F(CreateOrEditTest, AnExistingDatafileIsEditedInPlace)
{
    name("OLD");
    createOrEditDatafile(m->machine, *state, editor(true));
    EXPECT_EQ(titleSeen, "OLD TITLE");
    EXPECT_TRUE(state->datafileLoaded);
    EXPECT_EQ(state->datafileList, std::vector<std::string>{"OLD"});
    EXPECT_NE(get("OLD.ZYL").find("PLOT TITLE:        EDITED\r\n"), std::string::npos);
}

TEST_F(CreateOrEditTest, AnAbandonedEditLeavesNoDatafileLoadedAndNothingWritten)
{
    const std::string before = get("OLD.ZYL");
    name("OLD");
    createOrEditDatafile(m->machine, *state, editor(false));
    EXPECT_FALSE(state->datafileLoaded);
    EXPECT_EQ(get("OLD.ZYL"), before);
    name("NEW");
    createOrEditDatafile(m->machine, *state, editor(false));
    EXPECT_FALSE(fs::exists(folder / "NEW.ZYL"));
    EXPECT_EQ(state->datafileList, std::vector<std::string>{"OLD"});
}

TEST_F(CreateOrEditTest, ABadNameBeepsAndNothingIsEdited)
{
    for (const char* bad : {"A.B", "A*", "A+B"}) {
        name(bad);
        createOrEditDatafile(m->machine, *state, editor(true));
    }
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(CreateOrEditTest, EscapeInTheNameDialogLeavesNoDatafileLoaded)
{
    state->datafileLoaded = true;
    keys({key::Escape});
    createOrEditDatafile(m->machine, *state, editor(true));
    EXPECT_FALSE(state->datafileLoaded);
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(m->screen.text.cell(1, 1).bg, 3);
}

TEST_F(CreateOrEditTest, AFullListTakesNoNewName)
{
    state->datafileList.assign(maxDatafileNames, "X");
    name("NEW");
    createOrEditDatafile(m->machine, *state, editor(true));
    EXPECT_EQ(state->datafileList.size(), maxDatafileNames);
    EXPECT_TRUE(fs::exists(folder / "NEW.ZYL"));
}

}  // namespace
}  // namespace zyl
