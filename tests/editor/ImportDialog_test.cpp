// Alt+I: the import dialog, its refusals, and the dataset it fills.
#include <gtest/gtest.h>

#include "editor/EditorSession.h"

namespace zyl {
namespace {

// Keys and checks are only queued by press, type and then; the editor starts in run and takes them
// in that order. Checks of the datafile itself must therefore come after run.
class ImportDialogTest : public test::EditorSession {
protected:
    void SetUp() override
    {
        put("DATA.CSV", "LENGTHS OF THE DAY\r\n1.5,2\r\n3.14159265358979\r\n");
        put("OTHER.ZYL", test::datafileText("OTHER", {{"ONE", "1"}, {"TWO", ""}, {"%CLASSES", "10 5 20 7"}}));
    }
    // Enter ends only the name, so the dialog is left at its next question: the legend for a plain
    // file, the dataset number for a datafile.
    void importName(const std::string& name)
    {
        press(key::AltI);
        type(name + "\r");
    }
};

TEST_F(ImportDialogTest, APlainFileWithItsLegend)
{
    importName("data.csv");
    then([&] {
        EXPECT_EQ(at(9, 35, 15), "[ IMPORT DATA ]");
        EXPECT_EQ(at(11, 20, 18), " Import file name?");
        EXPECT_EQ(at(11, 39, 10), "data.csv  ");  // shown as typed
        EXPECT_EQ(at(13, 20, 35), " Get legend from import file (Y/N)?");
        expectColours(13, 20, 11, 1);
        EXPECT_EQ(at(13, 56, 1), "Y");
        expectColours(13, 56, 15, 4);
    });
    // Enter alone accepts the Y that the question offers.
    type("\r");
    then([&] {
        EXPECT_EQ(at(1, 10, 16), "LENGTHS OF THE D");
        EXPECT_EQ(rawPlace(3, 0), "   1        1.5");
        EXPECT_EQ(rawPlace(5, 0), "   3   3.141592");
        expectColours(3, 1, 0, 7);
        EXPECT_EQ(statistics().substr(0, 4), "   3");
    });
    press(key::F10);
    run();
    EXPECT_EQ(datafile.legend(1), "LENGTHS OF THE D");
    // The third number is the shortened 3.141592 of the cell, not the longer one in the file.
    EXPECT_EQ(numbers(1), (std::vector<float>{1.5f, 2, 3.141592f}));
}

// The legend line reads as 0 and becomes the first of four numbers, and the dataset keeps the
// legend it had.
TEST_F(ImportDialogTest, WithoutTheLegendTheFirstLineIsANumber)
{
    rawDataset(1, "KEEP", {});
    importName("DATA.CSV");
    type("N\r");
    press(key::F10);
    run();
    EXPECT_EQ(datafile.legend(1), "KEEP");
    EXPECT_EQ(numbers(1), (std::vector<float>{0, 1.5f, 2, 3.141592f}));
}

TEST_F(ImportDialogTest, DatasetThreeOfADatafileIntoDatasetThree)
{
    // The dataset being edited and the one read from the file are chosen apart: the question
    // offers 1 even while dataset 3 is open.
    press(key::alt(3));
    importName("OTHER.ZYL");
    then([&] {
        EXPECT_EQ(at(14, 21, 27), "Import which dataset (1-5)?");
        EXPECT_EQ(at(14, 49, 1), "1");
    });
    type("7\r");  // not a dataset: a beep and the question again
    then([&] {
        EXPECT_EQ(beeps(), 1);
        EXPECT_EQ(at(14, 49, 1), "1");
    });
    type("3\r");
    then([&] {
        EXPECT_EQ(at(1, 10, 16), "%CLASSES        ");
        EXPECT_EQ(rawPlace(6, 0), "   4          7");
        EXPECT_EQ(at(25, 23, 10), std::string(10, ' '));  // a frequency dataset shows no statistics
    });
    press(key::F10);
    run();
    // The imported legend begins with a percent sign, which makes dataset 3 a frequency dataset.
    EXPECT_TRUE(datafile.isFrequency(3));
    EXPECT_EQ(numbers(3), (std::vector<float>{10, 5, 20, 7}));
}

TEST_F(ImportDialogTest, AFileOfMoreThanTwoThousandNumbersFillsTheDatasetAndSaysHowManyAreLeftOut)
{
    std::string many;
    // Puts five numbers on a line, so commas and line ends both separate items. Of the 2345
    // numbers 2000 fit, and 345 are left out.
    for (int i = 1; i <= 2345; ++i)
        many += std::to_string(i) + (i % 5 == 0 ? "\r\n" : ",");
    put("MANY.CSV", many);
    importName("MANY.CSV");
    // With Y the first line would become the legend and its five numbers would be lost.
    type("N\r");
    then([&] {
        EXPECT_EQ(at(14, 20, 46), "Only the first 2000 numbers fit: 345 left out.");
        EXPECT_EQ(at(15, 20, 26), "Press any key to continue.");
        EXPECT_EQ(beeps(), 1);
    });
    // This key only ends the message; it is not typed into a cell.
    type("x");
    then([&] {
        EXPECT_EQ(rawPlace(3, 0), "   1          1");
        expectColours(3, 1, 0, 7);
    });
    press(key::End);
    press(key::F10);
    run();
    EXPECT_EQ(datafile.dataset(1).count, 2000);
    EXPECT_EQ(datafile.dataset(1).value(2000), 2000);
}

// The extension alone does not make a datafile. Here the contents decide, and the first line
// becomes the legend.
TEST_F(ImportDialogTest, AZylNameThatIsNoDatafileIsReadAsAPlainFile)
{
    put("PLAIN.ZYL", "HEIGHTS\r\n4\r\n5\r\n");
    importName("PLAIN.ZYL");
    press(key::F10);
    run();
    EXPECT_EQ(datafile.legend(1), "HEIGHTS");
    EXPECT_EQ(numbers(1), (std::vector<float>{4, 5}));
}

// Every refusal leaves the dataset, its legend and the other datasets as
// they were.
struct RefusalCase {
    const char* name;
    // An empty file name means that the case needs no file in the folder.
    std::string file, contents;  // a file put in the folder first
    std::vector<std::string> keys;
    // Where the message starts on the screen; its own length gives the width to compare.
    int row, col;
    const char* message;
};

class ImportRefusalTest : public test::EditorSession, public testing::WithParamInterface<RefusalCase> {};

TEST_P(ImportRefusalTest, ChangesNothing)
{
    const RefusalCase& c = GetParam();
    if (!c.file.empty())
        put(c.file, c.contents);
    // Dataset 2 is filled so that a refused import that touched another dataset would show.
    rawDataset(2, "SECOND", {8, 9});
    // Text 8 is the legend of dataset 1, as the legend of dataset k is text k + 7.
    datafile.text(8) = "LEGEND";
    for (const std::string& k : c.keys)
        press(k);
    then([&] {
        EXPECT_EQ(at(c.row, c.col, static_cast<int>(std::string(c.message).size())), c.message);
        EXPECT_GE(beeps(), 1);
    });
    press(key::Enter);  // the key that ends the message
    then([&] {
        // Only the cell number is compared, because in the NotEmpty case the cell also shows the 5
        // typed before.
        EXPECT_EQ(rawPlace(3, 0).substr(0, 4), "   1");
        expectColours(3, 1, 0, 7);
    });
    press(key::F10);
    run();
    EXPECT_EQ(datafile.legend(1), "LEGEND");
    // NotEmpty keeps its one typed number; the other cases start and end empty. The std::string
    // makes this a comparison of characters, not of pointers.
    EXPECT_EQ(datafile.dataset(1).count, c.name == std::string("NotEmpty") ? 1 : 0);
    EXPECT_EQ(numbers(2), (std::vector<float>{8, 9}));
}

std::vector<std::string> keysOf(std::initializer_list<std::string> parts)
{
    std::vector<std::string> keys;
    for (const std::string& p : parts) {
        if (p.size() == 2 && p[0] == '\0')
            keys.push_back(p);
        else
            for (char ch : p)
                keys.emplace_back(1, ch);
    }
    return keys;
}

// The damaged copy is cut before its second number, so its dataset holds 1 of the three numbers it
// should. It is built from the whole text and must be defined after it.
const std::string whole = test::datafileText("D", {{"ONE", "1 2 3"}});
const std::string damaged = whole.substr(0, whole.find(" 2 \r\n"));

// The keys answer the later questions too, since a missing file or damaged dataset is reported
// only after them. The pattern *.CSV is not matched against A.CSV, although that file is there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefusalTest,
    testing::Values(RefusalCase{"NotEmpty", "", "", keysOf({"5\r", key::AltI}), 11, 12,
                                "  Data cannot be imported unless the dataset is empty. "},
                    RefusalCase{"FileNotFound", "", "", keysOf({key::AltI, "NOSUCH.CSV\r\r"}), 15, 22,
                                "File not found.  Press any key to continue."},
                    RefusalCase{"APattern", "A.CSV", "1\r\n", keysOf({key::AltI, "*.CSV\r\r"}), 15, 22,
                                "File not found.  Press any key to continue."},
                    RefusalCase{"ANumberTooLarge", "BIG.CSV", "1\r\n2E39\r\n", keysOf({key::AltI, "BIG.CSV\rN\r"}), 15,
                                22, "Wrong file format.  Press any key to continue."},
                    RefusalCase{"ADamagedDatafile", "CUT.ZYL", damaged, keysOf({key::AltI, "CUT.ZYL\r1\r"}), 15, 22,
                                "Wrong file format.  Press any key to continue."}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ImportDialogTest, EscapeOrAnEmptyNameGoesBackToThePage)
{
    press(key::AltI);
    press(key::Escape);
    press(key::AltI);
    type("\r");
    press(key::AltI);
    type("DATA.CSV\r");
    press(key::Escape);  // at the legend question
    press(key::AltI);
    type("OTHER.ZYL\r");
    press(key::Escape);  // at the dataset question
    then([&] {
        EXPECT_EQ(rawPlace(3, 0), "   1           ");
        expectColours(3, 1, 0, 7);
        EXPECT_EQ(beeps(), 0);
    });
    // Up at the legend question asks for the name again.
    press(key::AltI);
    // The name of a missing file still leads to the legend question, so it can be corrected there
    // before an error comes.
    type("NOSUCH.CSV\r");
    press(key::Up);
    then([&] {
        EXPECT_EQ(at(11, 39, 10), "          ");
        EXPECT_EQ(at(13, 20, 5), "     ");
    });
    // The second Enter accepts the legend, which leaves the three numbers of the file.
    type("DATA.CSV\r\r");
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1).size(), 3u);
}

}  // namespace
}  // namespace zyl
