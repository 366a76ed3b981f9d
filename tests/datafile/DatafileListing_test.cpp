// The listing's pages as the printer receives them: the framed header at
// its columns, five columns of forty rows with every index of the block,
// values only up to the dataset's size, separators every fifth row.
#include "datafile/DatafileListing.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/Failure.h"
#include "support/DatafileText.h"

namespace zyl {
namespace {

using test::countingValues;
using test::storedDatafile;

std::array<std::string, 20> description()
{
    // The braces leave every text empty, so lines not set below are blank, among them the legend
    // of dataset 2.
    std::array<std::string, 20> d{};
    d[line::title] = "BORE DEPTH";
    d[line::description1] = "MACHINE 1";
    d[line::description2] = "ONE WEEK";
    d[line::scaleHeading] = "DEPTH (MM)";
    d[line::userId] = "ALB";
    d[line::lsl] = "11.8";
    d[line::usl] = "NONE";
    d[line::legend1] = "FIRST";
    // Legends stand in a row from legend1, so dataset n has its legend at legend1 + n - 1; this
    // one belongs to dataset 3.
    d[line::legend1 + 2] = "THIRD";
    return d;
}

// Splits at CR LF and keeps empty lines, so the tests can count separators and blank lines by
// position. A last line without CR LF is reported as a test failure and left out. EXPECT is used
// because ASSERT returns without a value, which a function with a result does not allow.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos)
            break;
        out.push_back(text.substr(pos, end - pos));
        // The 2 skips both CR and LF, and a text that ends with CR LF therefore gives no extra
        // empty line.
        pos = end + 2;
    }
    return out;
}

const ListingStamp stamp{"12-22-2026", "10:00:00", "BORE.ZYL"};

TEST(DatafileListing, ReadsTheStoredTextsAndOnlyTheDatasetsWithValues)
{
    const auto listed = readListedDatafile(
        storedDatafile(description(), {{{"DATASET #1:", {1.5f, -2}}, {}, {"DATASET #3:", countingValues(3)}, {}, {}}}));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->description[line::title], "BORE DEPTH");
    // Empty datasets are dropped, so the position in the list is not the dataset's number:
    // datasets[1] is number 3. Callers have to use the number member.
    ASSERT_EQ(listed->datasets.size(), 2u);
    EXPECT_EQ(listed->datasets[0].number, 1);
    // The outer parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(listed->datasets[0].values, (std::vector<float>{1.5f, -2}));
    EXPECT_EQ(listed->datasets[1].number, 3);
    EXPECT_EQ(listed->datasets[1].legend, "THIRD");
}

TEST(DatafileListing, RefusesWhatIsNoDatafileAndFailsOnAShortOne)
{
    EXPECT_FALSE(readListedDatafile(""));
    EXPECT_FALSE(readListedDatafile("CSV,1,2\r\n"));
    std::string text = storedDatafile(description(), {{{"DATASET #1:", countingValues(9)}, {}, {}, {}, {}}});
    // A description line of 19 characters or less gives an empty text.
    text.replace(text.find("USER ID:           ALB"), 22, "USER ID:");
    EXPECT_EQ(readListedDatafile(text)->description[line::userId], "");
    // The cut falls before the fifth of nine numbers. The dataset is then recognised but
    // incomplete, which has to throw instead of returning an empty result.
    text = text.substr(0, text.find(" 5 \r\n"));
    try {
        readListedDatafile(text);
        // Without this line a call that returns normally would let the test pass, because the
        // check in the handler would not run.
        ADD_FAILURE() << "a datafile that ends early is read";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::InputPastEndOfFile);
    }
}

TEST(DatafileListing, PageHeaderAtItsColumns)
{
    const auto listed =
        readListedDatafile(storedDatafile(description(), {{{"DATASET #1:", countingValues(7)}, {}, {}, {}, {}}}));
    // The last argument is the page number, printed at the right edge of the frame as "PAGE 12".
    // The date, time and file name come from the stamp and the other texts from the description.
    const std::vector<std::string> h = lines(listingPageHeader(*listed, listed->datasets[0], stamp, 12));
    // The cells are 35 and 33 characters wide, including the blanks beside the bars. Texts are
    // padded to these widths, so the bars stay under the plus signs.
    const std::string sep = "    +" + std::string(35, '-') + "+" + std::string(33, '-') + "+";
    const std::vector<std::string> expected = {
        sep,
        "    | BORE DEPTH                        | MACHINE 1                       |",
        "    | DEPTH (MM)                        | ONE WEEK                        |",
        sep,
        "    | DATE: 12-22-2026                  | LSL: 11.8                       |",
        "    | TIME: 10:00:00                    | USL: NONE                       |",
        "    | DATAFILE: BORE.ZYL                |  ID: ALB                PAGE 12 |",
        sep,
        "",
        " DATASET #1: FIRST",
        "",
        "  N   DATA        N   DATA        N   DATA        N   DATA        N   DATA",
        " ---  --------   ---  --------   ---  --------   ---  --------   ---  --------",
    };
    EXPECT_EQ(h, expected);
}

// The rows of one block: row k's first index, its text and the number of
// separator lines after it.
TEST(DatafileListing, ABlockOfSevenValuesNumbersAll200PlacesAndListsSeven)
{
    const auto listed = readListedDatafile(
        storedDatafile(description(), {{{"DATASET #1:", {1.5f, -2, 1e-8f, 100, .25f, 3, 4}}, {}, {}, {}, {}}}));
    const ListedDataset& d = listed->datasets[0];
    std::string block;
    // Row k of a block starting at 1 shows the places k, k + 40, k + 80, k + 120 and k + 160, so
    // forty rows cover 200 places.
    for (int k = 1; k <= 40; ++k)
        block += listingRow(d, 1, k);
    const std::vector<std::string> rows = lines(block);
    const std::string dashes = " " + std::string(77, '-');
    // Forty rows, a separator after each fifth one (40 / 5 = 8) and one more that closes the block
    // give 49 lines. Row k stands at index k - 1 + (k - 1) / 5 in whole numbers, which puts row 40
    // at 39 + 7 = 46.
    ASSERT_EQ(rows.size(), 40u + 8 + 1);
    EXPECT_EQ(rows[0], "   1   1.5        41              81             121             161");
    // A minus sign takes the place that is blank before a positive number, so the digits of both
    // line up.
    EXPECT_EQ(rows[1], "   2  -2          42              82             122             162");
    EXPECT_EQ(rows[2], "   3   1E-08      43              83             123             163");
    EXPECT_EQ(rows[4], "   5   .25        45              85             125             165");
    EXPECT_EQ(rows[5], dashes);
    EXPECT_EQ(rows[6], "   6   3          46              86             126             166");
    EXPECT_EQ(rows[7], "   7   4          47              87             127             167");
    // The dataset ends at 7. From place 8 on the index is still printed, and the value's width is
    // filled with blanks to keep the columns.
    EXPECT_EQ(rows[8], "   8              48              88             128             168");
    EXPECT_EQ(rows[46], "  40              80             120             160             200");
    EXPECT_EQ(rows[47], dashes);
    EXPECT_EQ(rows[48], dashes);
    int separators = 0;
    for (const std::string& r : rows)
        separators += r == dashes;
    EXPECT_EQ(separators, 9);
}

TEST(DatafileListing, TheSecondBlockOf250ValuesRunsFrom201To400WithValuesTo250)
{
    // Values count up from 1001, so place n holds 1000 + n and a wrong index shows at once in the
    // printed value.
    const auto listed = readListedDatafile(
        storedDatafile(description(), {{{"DATASET #1:", countingValues(250, 1001)}, {}, {}, {}, {}}}));
    const ListedDataset& d = listed->datasets[0];
    EXPECT_EQ(lines(listingRow(d, 201, 1))[0], " 201   1201      241   1241      281             321             361");
    // Place 250 is the last with a value, and 290 in the next column stays blank. This row is a
    // tenth one and brings a separator line along, so only the first line is compared.
    EXPECT_EQ(lines(listingRow(d, 201, 10))[0], " 210   1210      250   1250      290             330             370");
    EXPECT_EQ(lines(listingRow(d, 201, 40))[0], " 240   1240      280             320             360             400");
    EXPECT_EQ(lines(listingRow(d, 1, 40))[0],
              "  40   1040       80   1080      120   1120      160   1160      200   1200");
    EXPECT_EQ(listingPageLeadIn(1), "\r\n");
    // From the second page on, a form feed after the line end moves the printer to a new sheet.
    // The first page goes without it.
    EXPECT_EQ(listingPageLeadIn(2), "\r\n\f");
}

}  // namespace
}  // namespace zyl
