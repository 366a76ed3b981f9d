// Every number of a CSV source kept by column, through the reader itself:
// more numbers than a megabyte holds come back whole and in order, and a
// subgroup column cuts the other columns into runs of equal ids, row by
// row, whatever cells of a row are missing.
#include "datafile/CsvColumnValues.h"

#include <gtest/gtest.h>

#include <string>

#include "support/PieceReader.h"

namespace zyl {
namespace {

std::vector<double> taken(CsvColumnValues& values, int column)
{
    const NumberColumn kept = values.take(column);
    return {kept.numbers().begin(), kept.numbers().end()};
}

void read(const std::string& text, CsvColumnValues& values)
{
    test::PieceReader file(text, 4096);
    ASSERT_TRUE(std::holds_alternative<CsvSourceSummary>(readCsvSource(file, {}, values)));
    values.finish();
}

TEST(CsvColumnValues, KeepsEveryNumberInOrderAtDoublePrecision)
{
    std::string text = "a,b\n";
    constexpr int rows = 200'000;  // past the first megabyte
    for (int i = 0; i < rows; ++i)
        text += std::to_string(i) + ".000000001," + (i % 3 == 0 ? "NA" : "16777217") + "\n";
    CsvColumnValues values;
    read(text, values);
    EXPECT_EQ(values.subgroupColumn(), 0);
    const std::vector<double> a = taken(values, 1);
    ASSERT_EQ(a.size(), static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; i += 9999)
        EXPECT_EQ(a[static_cast<std::size_t>(i)], i + 1e-9) << i;
    const std::vector<double> b = taken(values, 2);
    EXPECT_EQ(b.size(), static_cast<std::size_t>(rows - (rows + 2) / 3));
    EXPECT_EQ(b.front(), 16777217.0);  // beyond what a single holds
    EXPECT_TRUE(values.subgroupSizes(1).empty());
}

TEST(CsvColumnValues, ASubgroupColumnCutsTheOthersIntoRuns)
{
    // Lots 7, 7, 8, 8, 8, 7 (a new run), a row without its lot, and lot 9
    // whose width is missing.
    CsvColumnValues values("lot");
    read("width,lot,depth\n"
         "1.5,7,10\n"
         "1.6,7,11\n"
         "1.4,8,\n"
         "1.7,8,12\n"
         ",8,13\n"
         "1.8,7,14\n"
         "1.9,NA,15\n"
         "NA,9,16\n",
         values);
    ASSERT_EQ(values.subgroupColumn(), 2);
    EXPECT_EQ(taken(values, 1), (std::vector<double>{1.5, 1.6, 1.4, 1.7, 1.8}));
    EXPECT_EQ(values.subgroupSizes(1), (std::vector<std::size_t>{2, 2, 1}));
    EXPECT_EQ(values.leftOut(1), 1u);
    EXPECT_EQ(taken(values, 3), (std::vector<double>{10, 11, 12, 13, 14, 16}));
    EXPECT_EQ(values.subgroupSizes(3), (std::vector<std::size_t>{2, 2, 1, 1}));
    EXPECT_EQ(values.leftOut(3), 1u);

    CsvColumnValues unknown("batch");
    read("width,lot\n1,2\n", unknown);
    EXPECT_EQ(unknown.subgroupColumn(), 0);
}

}  // namespace
}  // namespace zyl
