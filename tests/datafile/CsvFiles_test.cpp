/*
 * Checks the import of comma-separated text into a Datafile, the export back to text, and the two
 * helpers that look at a text beforehand. Most tests put a text into an ItemStream, run one
 * function over it and compare datasets, legends or counts. The import deals items out to the
 * datasets in turn, whatever the line ends say, and stops after 2000 records while still counting
 * the rest. A round trip from datafile to text and back ties export and import together.
 */
#include "datafile/CsvFiles.h"

#include "datafile/NumberForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zyl {
namespace {

using Values = std::vector<float>;

// Numbers stand from index 1 on, so the slot at index 0 is passed over and count numbers are taken
// after it.
Values valuesOf(const Dataset& d) { return Values(d.values.begin() + 1, d.values.begin() + 1 + d.count); }

struct ImportCase {
    const char* name;
    std::string text;
    // How many datasets the items are dealt out to, which need not be the number of fields in a
    // line.
    int datasets;
    bool legends;
    std::vector<Values> expected;  // datasets 1 to 5
    std::vector<std::string> legendTexts;
};

class CsvImportTest : public testing::TestWithParam<ImportCase> {};

TEST_P(CsvImportTest, RecordsFillTheDatasetsInReadingOrder)
{
    const ImportCase& c = GetParam();
    auto datafile = std::make_unique<Datafile>();
    // A title and a count left from before show that the import clears what the datafile held,
    // even in a dataset the text does not fill.
    datafile->text(line::title) = "OLD";
    datafile->dataset(5).count = 3;
    ItemStream items(c.text);
    importCsv(items, c.datasets, c.legends, *datafile);
    for (int k = 1; k <= datasetCount; ++k) {
        // Datasets past the end of the expected list must be empty, so a case names just those it
        // fills.
        const Values expected = static_cast<std::size_t>(k) <= c.expected.size() ? c.expected[k - 1] : Values{};
        EXPECT_EQ(valuesOf(datafile->dataset(k)), expected) << "dataset " << k;
        const std::string legend =
            static_cast<std::size_t>(k) <= c.legendTexts.size() ? c.legendTexts[k - 1] : std::string();
        EXPECT_EQ(datafile->legend(k), legend) << "legend " << k;
    }
    EXPECT_EQ(datafile->text(line::title), "");
}

// With two datasets the items 1 to 6 of two three-field lines go alternately: 1, 3, 5 to the first
// and 2, 4, 6 to the second. An empty item uses up its turn without storing a number, so "1,2" and
// ",3" give {1} and {2, 3}. With legends the first items, one for each dataset, are taken as text
// even when they are numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvImportTest,
    testing::Values(
        ImportCase{"ThreeColumnsAsThree", "1,2,3\r\n4,5,6\r\n", 3, false, {{1, 4}, {2, 5}, {3, 6}}, {}},
        ImportCase{"ThreeColumnsAsTwoPairInReadingOrder", "1,2,3\r\n4,5,6\r\n", 2, false, {{1, 3, 5}, {2, 4, 6}}, {}},
        ImportCase{"EmptyFieldLeavesADatasetShorter", "1,2\r\n,3\r\n", 2, false, {{1}, {2, 3}}, {}},
        ImportCase{"ShortLastRecord", "1,2\r\n3", 2, false, {{1, 3}, {2}}, {}},
        ImportCase{"LegendsFromTheFirstItemsEvenNumbers", "A,7\r\n1,2\r\n", 2, true, {{1}, {2}}, {"A", "7"}},
        ImportCase{"QuotedLegendWithComma", "\"X, Y\",B\r\n1,2\r\n", 2, true, {{1}, {2}}, {"X, Y", "B"}},
        ImportCase{"TextIsZeroExponentReads", "abc,1E3\r\n", 2, false, {{0}, {1000}}, {}},
        ImportCase{"BlankItemIsEmpty", "  ,5\r\n", 2, false, {{}, {5}}, {}},
        ImportCase{"EmptyFile", "", 5, true, {}, {}}),
    [](const testing::TestParamInfo<ImportCase>& param) { return std::string(param.param.name); });

TEST(CsvImport, CutAfter2000RecordsCountsWhatWasLeftOut)
{
    std::string text;
    for (int i = 1; i <= 2345; ++i)
        text += std::to_string(i) + "," + std::to_string(-i) + "\r\n";
    auto datafile = std::make_unique<Datafile>();
    ItemStream items(text);
    std::vector<int> shown;
    // The callback gets the record number as progress: 400 calls, the first at 5 and the last at
    // 2000, fit one call for each five records.
    const CsvImport result = importCsv(items, 2, false, *datafile, [&](int r) { shown.push_back(r); });
    EXPECT_EQ(result.records, 2000);
    // 2345 records less the 2000 kept.
    EXPECT_EQ(result.recordsLeftOut, 345);
    EXPECT_EQ(datafile->dataset(1).count, 2000);
    EXPECT_EQ(datafile->dataset(1).value(2000), 2000);
    EXPECT_EQ(datafile->dataset(2).value(2000), -2000);
    ASSERT_EQ(shown.size(), 400u);
    EXPECT_EQ(shown.front(), 5);
    EXPECT_EQ(shown.back(), 2000);

    // A short last record left out is still a record.
    // The stream reads the text where it stands: each text outlives its stream.
    const std::string oddText = text + "7\r\n";
    ItemStream odd(oddText);
    EXPECT_EQ(importCsv(odd, 2, false, *datafile).recordsLeftOut, 346);
    // Cutting the text just before record 2001 leaves exactly 2000 records, the largest number
    // that loses nothing.
    const std::string exactText = text.substr(0, text.find("2001,"));
    ItemStream exact(exactText);
    EXPECT_EQ(importCsv(exact, 2, false, *datafile).recordsLeftOut, 0);
}

TEST(CsvImport, LoadTimeStatisticsOfTheImportedDatasets)
{
    auto datafile = std::make_unique<Datafile>();
    ItemStream items("2,5\r\n4,\r\n6,\r\n");
    importCsv(items, 2, false, *datafile);
    const Dataset& d = datafile->dataset(1);
    EXPECT_EQ(d.sum, 12);
    EXPECT_EQ(d.average, 4);
    // The variance divides by the count, not by one less: 2, 4 and 6 lie 2, 0 and 2 from their
    // average, so it is (4 + 0 + 4) / 3.
    EXPECT_NEAR(d.variance, 8.0 / 3, 1e-12);
    EXPECT_EQ(d.minimum, 2);
    EXPECT_EQ(d.maximum, 6);
    EXPECT_EQ(d.loadedMaximum, 6);
    // One number: its sum is the average, and it leaves no loaded maximum.
    const Dataset& one = datafile->dataset(2);
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(one.average, 5);
    EXPECT_EQ(one.variance, 0);
    EXPECT_EQ(one.loadedMaximum, 0);
    // A dataset without numbers keeps the large starting value of the search for a minimum.
    EXPECT_EQ(datafile->dataset(3).minimum, 1e35f);
}

TEST(CsvExport, RowsOfFiveFieldsEmptyPastACount)
{
    auto datafile = std::make_unique<Datafile>();
    // Dataset 2 is the longest, so its 5 numbers set the number of rows; the others run out
    // earlier.
    const std::vector<Values> columns = {{1.5f, 7, 9}, {2, 8, 10, 11, 12}, {-3}, {4}, {5}};
    for (int k = 1; k <= 5; ++k) {
        Dataset& d = datafile->dataset(k);
        d.count = static_cast<int>(columns[k - 1].size());
        for (int i = 1; i <= d.count; ++i)
            d.value(i) = columns[k - 1][i - 1];
    }
    // A number has a blank or a minus sign before it and a blank after it. A field past its
    // dataset's count has no characters at all, but its comma stays, so the columns keep their
    // places.
    EXPECT_EQ(formatCsvExport(*datafile), " 1.5 , 2 ,-3 , 4 , 5 \r\n"
                                          " 7 , 8 ,,,\r\n"
                                          " 9 , 10 ,,,\r\n"
                                          ", 11 ,,,\r\n"
                                          ", 12 ,,,\r\n");
    std::vector<int> shown;
    formatCsvExport(*datafile, [&](int row) { shown.push_back(row); });
    // Five rows bring a single progress call, at row 5.
    EXPECT_EQ(shown, std::vector<int>{5});
    EXPECT_EQ(formatCsvExport(Datafile{}), "");
}

TEST(CsvExport, ImportOfTheExportGivesBackTheNumbers)
{
    auto datafile = std::make_unique<Datafile>();
    for (int k = 1; k <= 5; ++k) {
        Dataset& d = datafile->dataset(k);
        // Counts of 40, 80, 120, 160 and 200 make the later rows begin with empty fields, which
        // must not shift the numbers after them.
        d.count = 40 * k;
        for (int i = 1; i <= d.count; ++i)
            // Numbers as they come from text, with at most 7 digits.
            d.value(i) = singleFromText(std::to_string(i * 7919 % 100000 - 50000) + "E" + std::to_string(3 * k - 9));
    }
    const std::string text = formatCsvExport(*datafile);
    auto back = std::make_unique<Datafile>();
    ItemStream items(text);
    importCsv(items, 5, false, *back);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(valuesOf(back->dataset(k)), valuesOf(datafile->dataset(k))) << k;
}

}  // namespace
}  // namespace zyl

namespace zyl {
namespace {

// The width is counted from one line, after the legend line if there is one; with no data line
// left it is 0.
TEST(RecordWidth, TheItemsOfTheFirstLineOfData)
{
    struct Case {
        const char* text;
        bool legends;
        int width;
    };
    const Case cases[] = {
        {"1\r\n2\r\n3\r\n", false, 1},
        {"A\n1\n2\n", true, 1},  // the legend line is passed over
        {"A,B,C\n1,2,3\n", true, 3},
        {"\n\n1,2\n3,4\n", false, 2},   // blank lines before the data
        {"1,,3\n", false, 3},           // an empty item holds its column
        {"1,2,3,4,5,6,7\n", false, 7},  // more than a datafile holds
        {"\"1,5\",2\n", false, 2},      // a quoted comma is no separator
        {"", false, 0},
        {"A,B\n", true, 0},
    };
    for (const Case& c : cases) {
        ItemStream items{std::string_view(c.text)};
        EXPECT_EQ(recordWidth(items, c.legends), c.width) << c.text;
    }
}

}  // namespace
}  // namespace zyl

namespace zyl {
namespace {

// The second argument is a number of items to pass over, not a flag. In "12,13" with 2 legends
// nothing is left to look at, while in "A,B" followed by "x,-.5" the last item is enough.
TEST(HoldsNumber, OnlyItemsThatBeginWithANumberCount)
{
    struct Case {
        const char* text;
        int legends;
        bool holds;
    };
    const Case cases[] = {
        {"A,B\nx,y\n", 2, false}, {"A,B\nx,-.5\n", 2, true}, {"12,13\n", 2, false},  // the numbers are legends
        {"", 0, false},           {",,\n", 0, false},        {"1E3\n", 0, true},
    };
    for (const Case& c : cases) {
        ItemStream items{std::string_view(c.text)};
        EXPECT_EQ(holdsNumber(items, c.legends), c.holds) << c.text;
    }
}

}  // namespace
}  // namespace zyl
