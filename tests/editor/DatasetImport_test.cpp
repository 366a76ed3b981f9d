/*
 * Checks how the contents of a file, passed as a string, become cells. importItems reads plain
 * text separated by commas and line ends, with a flag that takes the first line as the legend;
 * importDatafileDataset picks one dataset, counted from 1, out of a datafile. Both return a
 * DatasetImport, whose readable flag is false when the contents are refused.
 */
#include "editor/DatasetImport.h"

#include <gtest/gtest.h>

#include "support/DatafileTestFolder.h"

namespace zyl {
namespace {

std::vector<std::string> texts(const DatasetImport& imported)
{
    std::vector<std::string> out;
    for (const EditorCell& c : imported.cells)
        out.push_back(c.text);
    return out;
}

TEST(DatasetImport, ThePlainFileLegendIsItsFirstLineAndTheNumbersFollow)
{
    // The legend is cut to 16 characters, which here leaves a blank at its end.
    const DatasetImport withLegend = importItems("SHAFT DIAMETERS OF LINE 2\r\n1.5,2\r\n3.14159265358979\r\n", true);
    EXPECT_TRUE(withLegend.readable);
    EXPECT_EQ(withLegend.legend, "SHAFT DIAMETERS ");
    EXPECT_EQ(texts(withLegend), (std::vector<std::string>{" 1.5", " 2", " 3.141592"}));
    EXPECT_DOUBLE_EQ(withLegend.cells[2].value, 3.141592);

    // Without the legend, TITLE is an item as well. An empty item or a word gives 0, and the
    // quoted "7,5" stays one item that reads as 7, so six cells result.
    const DatasetImport without = importItems("TITLE\r\n1.5,,abc,\"7,5\", 1E3\n", false);
    EXPECT_FALSE(without.legend);
    EXPECT_EQ(texts(without), (std::vector<std::string>{" 0", " 1.5", " 0", " 0", " 7", " 1000"}));

    // An empty text has no first line, so there is no legend even when one is asked for.
    EXPECT_FALSE(importItems("", true).legend);
    EXPECT_TRUE(importItems("", true).cells.empty());
}

TEST(DatasetImport, AtMostTwoThousandItemsAreTaken)
{
    std::string many;
    for (int i = 1; i <= 2500; ++i)
        many += std::to_string(i) + "\n";
    const DatasetImport imported = importItems(many, false);
    ASSERT_EQ(imported.cells.size(), 2000u);
    EXPECT_EQ(imported.cells.back().value, 2000);
    EXPECT_EQ(imported.itemsLeftOut, 500);
    EXPECT_EQ(importItems("1,2\r\n", false).itemsLeftOut, 0);
}

// The limit is the range of a float, about 3.4E38. 1E39 is beyond it and 1E400 is beyond a double
// too, while 1E-50, too small for a float, is accepted.
TEST(DatasetImport, ANumberNoDatasetCanStoreRefusesTheFile)
{
    EXPECT_FALSE(importItems("1\r\n1E39\r\n", false).readable);
    EXPECT_FALSE(importItems("1E400", false).readable);
    EXPECT_TRUE(importItems("3.4E38,1E-50", false).readable);
}

const std::string datafile = test::datafileText(
    "SAMPLE", {{"ONE", "1 2"}, {"TWO", ""}, {"%CLASSES", "10 5 20 7"}, {"FOUR", "0.25 -3 12345678"}});

TEST(DatasetImport, ADatasetOfADatafileComesWithItsLegend)
{
    // The pairs of a frequency dataset come as plain numbers in file order, mid-point and
    // frequency in turn.
    const DatasetImport third = importDatafileDataset(datafile, 3);
    EXPECT_TRUE(third.readable);
    EXPECT_EQ(third.legend, "%CLASSES");
    EXPECT_EQ(texts(third), (std::vector<std::string>{" 10", " 5", " 20", " 7"}));
    const DatasetImport fourth = importDatafileDataset(datafile, 4);
    EXPECT_EQ(texts(fourth), (std::vector<std::string>{" .25", "-3", " 12345678"}));
    const DatasetImport second = importDatafileDataset(datafile, 2);
    EXPECT_TRUE(second.readable);
    EXPECT_EQ(second.legend, "TWO");
    EXPECT_TRUE(second.cells.empty());
}

TEST(DatasetImport, ADatafileWithoutTheDatasetOrItsNumbersIsRefusedWhole)
{
    const std::string noThird = datafile.substr(0, datafile.find("DATASET #3"));
    EXPECT_FALSE(importDatafileDataset(noThird, 3).readable);
    // The cut leaves dataset 3 with 10 and 5 out of its four numbers. Those two must not come
    // through as a partial import.
    const std::string shortThird = datafile.substr(0, datafile.find(" 20 \r\n"));
    const DatasetImport cut = importDatafileDataset(shortThird, 3);
    EXPECT_FALSE(cut.readable);
    EXPECT_TRUE(cut.cells.empty());
    EXPECT_FALSE(importDatafileDataset("ZYL V3.30\r\nPLOT TITLE:\r\n", 1).readable);
    // Raises the sample size of the first dataset from 2 to 2001, one more than a dataset can
    // hold.
    std::string tooMany = datafile;
    tooMany.replace(tooMany.find(" 2 = SAMPLE SIZE"), 16, " 2001 = SAMPLE SIZE");
    EXPECT_FALSE(importDatafileDataset(tooMany, 1).readable);
}

}  // namespace
}  // namespace zyl
