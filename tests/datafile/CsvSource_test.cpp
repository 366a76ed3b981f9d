/*
 * Checks the reader of CSV sources, which works out delimiter, decimal sign and header by itself
 * unless rules fix them, and hands the numbers to a sink. The reader calls begin with the layout,
 * then value for the numbers, and returns either a summary or a refusal with its place in the
 * text. KeptValues records these calls for the layout and refusal tests, which repeat each text in
 * pieces of different sizes. The last tests use CsvDatafile as the sink, whose finish must follow
 * the reading before the datafile is compared.
 */
#include "datafile/CsvSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafile/CsvDatafile.h"
#include "datafile/CsvFiles.h"
#include "datafile/DatafileFormat.h"
#include "support/PieceReader.h"

namespace zyl {
namespace {

using test::PieceReader;
using Columns = std::vector<std::vector<double>>;

// Every number handed on, by column, and the layout it was told.
class KeptValues : public CsvValueSink {
public:
    void begin(const CsvSourceLayout& l) override
    {
        // Counted so that a test can tell that the layout is announced once, however small the
        // pieces are.
        ++begun;
        layout = l;
        // Makes one empty list for each announced column. value relies on this, so begin has to
        // come first.
        columns.assign(static_cast<std::size_t>(l.columns), {});
    }
    void value(int column, const CsvNumber& number) override
    {
        // Columns are numbered from 1. With at(), a column outside the announced layout throws
        // instead of writing past the lists.
        columns.at(static_cast<std::size_t>(column - 1)).push_back(number.value);
        // The sink gets each number at both precisions, and the single must be the double rounded,
        // not a value of its own.
        EXPECT_EQ(number.single, static_cast<float>(number.value)) << number.value;
    }
    int begun = 0;
    CsvSourceLayout layout;
    Columns columns;
};

// piece is the size given to PieceReader, so the same text can be cut at different places.
std::variant<CsvSourceSummary, CsvSourceRefusal> readIn(const std::string& text, const CsvSourceRules& rules,
                                                        CsvValueSink& sink, std::size_t piece)
{
    PieceReader file(text, piece);
    return readCsvSource(file, rules, sink);
}

// A text the reader takes, with the layout it should find and what should reach the sink. legends,
// columns and missing need one entry for each column, since the test walks them with the same
// index.
struct Accepted {
    std::string text;
    CsvSourceRules rules;
    char delimiter;
    bool decimalComma, header;
    std::vector<std::string> legends;  // of the columns read
    Columns columns;
    // Fields without a number, by column: empty ones, the marks for missing values, fields a short
    // row lacks and, where the rules allow it, other text.
    std::vector<std::uint64_t> missing;
};

TEST(CsvSource, ReadsTheFilesSpreadsheetsAndRWriteAsTheirRowsAndColumns)
{
    // Each of these rules sets one thing and leaves the rest to be found from the text.
    CsvSourceRules twoColumns;
    twoColumns.columns = 2;
    CsvSourceRules skipText;
    skipText.skipOtherText = true;
    CsvSourceRules header;
    header.header = true;
    CsvSourceRules semicolon;
    semicolon.delimiter = ';';
    // The UTF-8 byte-order mark, which must not become part of the first legend.
    const std::string bom = "\xEF\xBB\xBF";
    // In the second case the row "3,30" has no third field, so column 3 keeps 1, 2 and 4 as 100,
    // 200 and 400 and counts one missing. In the case of seven fields with two columns asked for,
    // "x,y" stands in columns 3 and 4 and is no error, and the row "10" leaves one missing in
    // column 2. A "D" serves as an exponent sign too: "+2.5D-1" is 0.25.
    const std::vector<Accepted> cases = {
        {"width\n1.5\n1.7\nNA\n1.9", {}, ',', false, true, {"width"}, {{1.5, 1.7, 1.9}}, {1}},
        {"1,10,100\n2,20,200\n3,30\n4,40,400\n",
         {},
         ',',
         false,
         false,
         {"", "", ""},
         {{1, 2, 3, 4}, {10, 20, 30, 40}, {100, 200, 400}},
         {0, 0, 1}},
        {"1.5;2.5", {}, ';', false, false, {"", ""}, {{1.5}, {2.5}}, {0, 0}},
        // R's write.csv: a quoted header, NA; with its row names a first
        // column named "".
        {"\"x\",\"y\"\n1.5,NA\n2,3\n", {}, ',', false, true, {"x", "y"}, {{1.5, 2}, {3}}, {0, 1}},
        {"\"\",\"width\"\n\"1\",1.5\n\"2\",NA\n", {}, ',', false, true, {"", "width"}, {{1, 2}, {1.5}}, {0, 1}},
        // A spreadsheet in a German locale.
        {bom + "Breite;H\xC3\xB6he\r\n1,5;2,25\r\n1,7;\r\n-0,5;3\r\n",
         {},
         ';',
         true,
         true,
         {"Breite", "H\xC3\xB6he"},
         {{1.5, 1.7, -0.5}, {2.25, 3}},
         {0, 1}},
        {"a\tb\n1\t2\n\t4\n", {}, '\t', false, true, {"a", "b"}, {{1}, {2, 4}}, {1, 0}},
        // Quoted fields across lines, with doubled quotes; blank lines and
        // blanks around fields; CR alone ends a line too.
        {"\"first\nline\",\"say \"\"b\"\"\"\r\n\r\n 1 , \"2\" \r3,4\n\n",
         {},
         ',',
         false,
         true,
         {"first\nline", "say \"b\""},
         {{1, 3}, {2, 4}},
         {0, 0}},
        {"1,2,3\nNA,nan,N/A\nNULL,-,\n", {}, ',', false, false, {"", "", ""}, {{1}, {2}, {3}}, {2, 2, 2}},
        {"1e3,+2.5D-1,-.5\n", {}, ',', false, false, {"", "", ""}, {{1000}, {0.25}, {-0.5}}, {0, 0, 0}},
        {"%F\n9.8\n5\n9.9\n11\n", {}, ',', false, true, {"%F"}, {{9.8, 5, 9.9, 11}}, {0}},
        // Only the columns asked for are read: the rest is not looked at.
        {"1,2,3,4,5,6,7\n8,9,x,y\n10\n", twoColumns, ',', false, false, {"", ""}, {{1, 8, 10}, {2, 9}}, {0, 1}},
        {"1\nabc\n2\n", skipText, ',', false, false, {""}, {{1, 2}}, {1}},
        {"1,2\n3,4\n", header, ',', false, true, {"1", "2"}, {{3}, {4}}, {0, 0}},
        {"x\n1,5\n", semicolon, ';', true, true, {"x"}, {{1.5}}, {0}},
        // Trailing separators make no column; a last line without its end.
        {"a,b,\n1,2,\n3,4", {}, ',', false, true, {"a", "b"}, {{1, 3}, {2, 4}}, {0, 0}},
        {"", {}, ',', false, false, {}, {}, {}},
        {"a,b\n", {}, ',', false, true, {"a", "b"}, {{}, {}}, {0, 0}},
    };
    for (const Accepted& c : cases) {
        // Pieces of one byte split CR LF, doubled quotes, the byte-order mark and numbers at each
        // possible place; the last size holds each of these texts whole. The result must not
        // depend on the cut.
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1} << 20}) {
            KeptValues kept;
            const auto result = readIn(c.text, c.rules, kept, piece);
            const auto* summary = std::get_if<CsvSourceSummary>(&result);
            // The reason is fetched only when the assertion fails, and then the variant does hold
            // a refusal.
            ASSERT_NE(summary, nullptr) << c.text << ": " << std::get<CsvSourceRefusal>(result).reason;
            const CsvSourceLayout& layout = summary->layout;
            EXPECT_EQ(kept.begun, 1);
            EXPECT_EQ(layout.delimiter, c.delimiter) << c.text;
            EXPECT_EQ(layout.decimalComma, c.decimalComma) << c.text;
            EXPECT_EQ(layout.header, c.header) << c.text;
            // Has to stop the test on a difference, because the loop below uses the expected
            // number of columns to index the layout.
            ASSERT_EQ(layout.columns, static_cast<int>(c.columns.size())) << c.text;
            EXPECT_EQ(kept.columns, c.columns) << c.text << " in pieces of " << piece;
            for (std::size_t k = 0; k < c.columns.size(); ++k) {
                EXPECT_EQ(layout.legends[k], c.legends[k]) << c.text;
                EXPECT_EQ(summary->counts[k].numbers, c.columns[k].size()) << c.text;
                EXPECT_EQ(summary->counts[k].missing, c.missing[k]) << c.text << " column " << k + 1;
            }
        }
    }
}

// A text the reader turns down, and the place and wording of its refusal.
struct Refused {
    std::string text;
    CsvSourceRules rules;
    // Both count from 1.
    std::uint64_t line, column;
    // The beginning of the reason; a case may leave out the rest of the sentence.
    std::string says;
};

TEST(CsvSource, RefusesWhatIsNoNumberAtItsLineAndColumn)
{
    // Setting false differs from leaving it unset: unset, a first line of text is found to be a
    // header, whereas here its "a" has to be a number and is refused.
    CsvSourceRules noHeader;
    noHeader.header = false;
    // The column is where the field begins, counted in characters: in "3,4,5" the third field is
    // at 5, and after "1,5;" the "2.5" is at 5 too. For text after a closing quote it is the text
    // itself, the b of "\"a\"b" at 4. Literals such as "\xFF\xFE" "1" are split because a
    // hexadecimal escape would otherwise take in the digit after it.
    const std::vector<Refused> cases = {
        {"1\n2\nabc\n", {}, 3, 1, "\"abc\" is no number; empty, NA, NaN, N/A, null and - are missing"},
        {"\"1,5\"", {}, 1, 1, "\"1,5\" is no number with a decimal point (--decimal-comma reads 1,5 as 1.5)"},
        {"x;y\n1,5;2.5\n", {}, 2, 5, "\"2.5\" has a decimal point where the file's first lines write decimal commas"},
        {"1e39", {}, 1, 1, "\"1e39\" is beyond the numbers a datafile holds"},
        {"x\n1e400", {}, 2, 1, "\"1e400\" is beyond"},
        {"1,1e-50", {}, 1, 3, "\"1e-50\" is beyond"},
        {"1\n-Inf", {}, 2, 1, "\"-Inf\" is beyond"},
        {"1,2\n3,4,5\n", {}, 2, 5, "a field beyond the 2 columns of the first line (--datasets N reads the first N)"},
        {"1,2,3,4,5,6\n", {}, 1, 11, "the first line has 6 fields; a datafile holds 5 datasets"},
        {"1\n\"open\n2\n", {}, 2, 1, "a quoted field without its closing quote"},
        {"\"a\"b,1\n", {}, 1, 4, "text after the closing quote of a field"},
        {"a\n1\n", noHeader, 1, 1, "\"a\" is no number"},
        // Lines within quotes, CR LF and a byte-order mark count as the
        // text shows them; a UTF-8 character is one column.
        {"\"a\nb\",c\n1,x\n", {}, 3, 3, "\"x\" is no number"},
        {"1\r\n2\r\nz\r\n", {}, 3, 1, "\"z\""},
        {"\xEF\xBB\xBF"
         "1,z",
         {},
         1,
         3,
         "\"z\""},
        {"\xC2\xB5m;\xC3\xA4\n1;\xC3\xA4x\n", {}, 2, 3, "\"\xC3\xA4x\""},
        {"1\nD\xB5M\n", {}, 2, 1, "\"D\xE2\x95\xA1M\" is no number"},
        {"1\n\"two\nlines\"\n", {}, 2, 1, "\"two\\nlines\" is no number"},
        {"1\n" + std::string(50, 'w'), {}, 2, 1, "\"" + std::string(40, 'w') + "...\" is no number"},
        {"\xFF\xFE"
         "1",
         {},
         1,
         1,
         "the file is UTF-16 text"},
        {"\"" + std::string(70000, '1'), {}, 1, 1, "a quoted field longer than 65536 bytes"},
    };
    for (const Refused& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{1} << 20}) {
            KeptValues kept;
            const auto result = readIn(c.text, c.rules, kept, piece);
            const auto* refusal = std::get_if<CsvSourceRefusal>(&result);
            ASSERT_NE(refusal, nullptr) << c.text;
            EXPECT_EQ(refusal->line, c.line) << c.text;
            EXPECT_EQ(refusal->column, c.column) << c.text;
            // Compares as much of the reason as the case gives.
            EXPECT_EQ(refusal->reason.substr(0, c.says.size()), c.says) << c.text;
        }
    }
    const CsvSourceRefusal refusal{4, 7, "what is wrong"};
    EXPECT_EQ(refusalLine("m.csv", refusal), "m.csv:4:7: what is wrong");
}

TEST(CsvSource, ReadsALongFileInPieces)
{
    std::string text = "a;b\n";
    // The second column is "NA" in each seventh row from row 0 on and otherwise a number with a
    // decimal comma, so 3 gives "3;0,3". The text is far longer than one piece of 4096.
    for (int i = 0; i < 200000; ++i)
        text += std::to_string(i) + ";" + (i % 7 == 0 ? "NA" : "0," + std::to_string(i % 10)) + "\n";
    KeptValues kept;
    PieceReader file(text, 4096);
    const auto result = readCsvSource(file, {}, kept);
    const auto& summary = std::get<CsvSourceSummary>(result);
    EXPECT_EQ(summary.records, 200000u);
    // The multiples of 7 from 0 to 199999 are 199999 / 7 + 1 = 28571 + 1.
    EXPECT_EQ(summary.counts[1].missing, 28572u);
    ASSERT_EQ(kept.columns[0].size(), 200000u);
    EXPECT_EQ(kept.columns[0].back(), 199999);
    // Row 199999 is no multiple of 7 and ends in 9, so its field is "0,9".
    EXPECT_EQ(kept.columns[1].back(), 0.9);
}

// The datafile of a CSV source is the datafile zyl import makes of the same
// numbers, as it reads back from its file.
TEST(CsvDatafile, IsTheDatafileAnImportReadsBack)
{
    // The cases cover a column shorter than its neighbour, a frequency column beside a raw one,
    // frequencies that add up to zero, and a frequency column whose last number has no partner.
    const std::vector<std::pair<std::string, int>> files = {
        {"1.5,2\n1.7,\n1.9,4\n2.25,8\n", 2},
        {"%F,x\n9.8,1\n5,2\n9.9,3\n11,4\n10,5\n16,\n", 2},
        {"%C\n1\n0\n2\n0\n", 1},
        {"%odd\n3\n2\n7\n", 1},
    };
    for (const auto& [text, datasets] : files) {
        Datafile imported;
        ItemStream items(text);
        // In these texts a first line of legends begins with "%", which tells the import whether
        // to expect one.
        importCsv(items, datasets, text[0] == '%', imported);
        Datafile expected;
        // Writing and parsing the import gives the numbers and statistics as a load from a file
        // would, which is what the sink has to match.
        ASSERT_TRUE(parseDatafile(formatDatafile(imported), expected));

        Datafile read;
        CsvDatafile sink(read);
        PieceReader file(text, 5);
        ASSERT_TRUE(std::holds_alternative<CsvSourceSummary>(readCsvSource(file, {}, sink))) << text;
        sink.finish();
        EXPECT_EQ(formatDatafile(read), formatDatafile(expected)) << text;
        for (int k = 1; k <= datasetCount; ++k) {
            const Dataset& a = read.dataset(k);
            const Dataset& b = expected.dataset(k);
            // The written text holds counts and numbers but none of these statistics, so equal
            // texts alone would not show a difference here.
            EXPECT_EQ(a.sum, b.sum) << text << k;
            EXPECT_EQ(a.average, b.average) << text << k;
            EXPECT_EQ(a.variance, b.variance) << text << k;
            EXPECT_EQ(a.totalFrequency, b.totalFrequency) << text << k;
            EXPECT_EQ(a.loadedMaximum, b.loadedMaximum) << text << k;
        }
    }
}

TEST(CsvDatafile, KeepsTheFirst2000NumbersOfAColumnAndCountsTheRest)
{
    std::string text = "a,\xC2\xB5m,D\xB5M\n";
    // Rows 11 to 2345 have one field, so the columns differ in length: 2345 numbers in the first
    // and 10 in each of the others.
    for (int i = 1; i <= 2345; ++i)
        text += std::to_string(i) + (i <= 10 ? ",1,1\n" : "\n");
    Datafile read;
    CsvDatafile sink(read);
    PieceReader file(text, 1 << 16);
    ASSERT_TRUE(std::holds_alternative<CsvSourceSummary>(readCsvSource(file, {}, sink)));
    sink.finish();
    EXPECT_EQ(read.dataset(1).count, 2000);
    EXPECT_EQ(read.dataset(1).value(2000), 2000.0f);
    // The numbers from 2001 to 2345 are left out of the statistics as well.
    EXPECT_EQ(read.dataset(1).maximum, 2000.0f);
    EXPECT_EQ(sink.leftOut(1), 345u);
    EXPECT_EQ(read.dataset(2).count, 10);
    EXPECT_EQ(sink.leftOut(2), 0u);
    // Legends in the datafile's code page: UTF-8 by character, other bytes
    // as they are.
    EXPECT_EQ(read.legend(1), "a");
    EXPECT_EQ(read.legend(2), "\xE6m");
    EXPECT_EQ(read.legend(3), "D\xB5M");
}

}  // namespace
}  // namespace zyl
