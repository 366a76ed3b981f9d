// Create/Edit: the new datafile, and what saving or
// abandoning the edit leaves.
#include "dialogs/CreateOrEditDatafile.h"

#include <gtest/gtest.h>

#include "datafile/DatafileList.h"
#include "support/DatafileTestFolder.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;

class CreateOrEditTest : public test::DatafileTestFolder {
protected:
    void SetUp() override
    {
        put("OLD.ZYL", test::datafileText("OLD TITLE", {{"ONE", "1 2 3"}}));
        rebuildDatafileList(*files, state->datafileList);
    }
    void name(const std::string& typed)
    {
        m->keyboard.type(typed);
        keys({key::Enter});
    }
    // In the editor: a 7 typed over the last number of dataset #1 (the
    // first cell of a new one), then F10 saves.
    void addSevenAndSave()
    {
        keys({key::End});
        m->keyboard.type("7\r");
        keys({key::F10});
    }
    // In the editor: Escape, confirmed by a second Escape.
    void abandon() { keys({key::Escape, key::Escape}); }
    void run() { createOrEditDatafile(m->machine, *state, state->datafileList); }
};

TEST_F(CreateOrEditTest, ANewNameIsEditedSavedListedAndLoaded)
{
    state->datafile.text(line::title) = "LEFT OVER";
    state->datafile.dataset(2).count = 3;
    name("a_1");
    addSevenAndSave();
    run();
    EXPECT_TRUE(state->datafileLoaded);
    EXPECT_EQ(state->currentDatafileName, "A_1");
    EXPECT_EQ(state->datafileList, (std::vector<std::string>{"A_1", "OLD"}));
    // A new datafile starts empty: nothing of the model before it is written.
    EXPECT_EQ(get("A_1.ZYL"), test::datafileText("", {{"", "7"}}));
    EXPECT_EQ(state->datafile.dataset(1).count, 1);  // read back from the file
    EXPECT_EQ(state->datafile.dataset(1).sum, 7);
    EXPECT_EQ(m->screen.text.cell(1, 1).bg, 0);
}

TEST_F(CreateOrEditTest, AnExistingDatafileIsEditedInPlace)
{
    name("OLD");
    addSevenAndSave();
    run();
    EXPECT_TRUE(state->datafileLoaded);
    EXPECT_EQ(state->datafileList, std::vector<std::string>{"OLD"});
    EXPECT_EQ(get("OLD.ZYL"), test::datafileText("OLD TITLE", {{"ONE", "1 2 7"}}));
    EXPECT_EQ(state->datafile.dataset(1).sum, 10);
}

TEST_F(CreateOrEditTest, AnAbandonedEditLeavesNoDatafileLoadedAndNothingWritten)
{
    const std::string before = get("OLD.ZYL");
    name("OLD");
    abandon();
    run();
    EXPECT_FALSE(state->datafileLoaded);
    EXPECT_EQ(get("OLD.ZYL"), before);
    name("NEW");
    abandon();
    run();
    EXPECT_FALSE(fs::exists(folder / "NEW.ZYL"));
    EXPECT_EQ(state->datafileList, std::vector<std::string>{"OLD"});
    EXPECT_FALSE(state->datafileLoaded);
}

TEST_F(CreateOrEditTest, ABadNameBeepsAndNothingIsEdited)
{
    for (const char* bad : {"A.B", "A*", "A+B"}) {
        name(bad);
        run();  // the editor would wait for keys that are not there
    }
    EXPECT_EQ(beeps(), 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(CreateOrEditTest, EscapeInTheNameDialogLeavesNoDatafileLoaded)
{
    state->datafileLoaded = true;
    keys({key::Escape});
    run();
    EXPECT_FALSE(state->datafileLoaded);
    EXPECT_EQ(m->screen.text.cell(1, 1).bg, 3);
}

TEST_F(CreateOrEditTest, AFullListTakesNoNewName)
{
    state->datafileList.assign(maxDatafileNames, "X");
    name("NEW");
    addSevenAndSave();
    run();
    EXPECT_EQ(state->datafileList.size(), maxDatafileNames);
    EXPECT_TRUE(fs::exists(folder / "NEW.ZYL"));
}

}  // namespace
}  // namespace zyl
