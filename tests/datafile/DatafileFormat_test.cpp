/*
 * Checks the text form of a datafile: a header line, 19 labelled description lines, then five
 * datasets, each with its own label line, a count line and its numbers. Most tests take
 * canonicalText, change one place in it and parse the result. Three outcomes are told apart:
 * parseDatafile returns true, returns false for text that is no datafile, or throws a Failure with
 * a code. Writing what was read must give the canonical bytes again, which ties formatDatafile to
 * the parser.
 */
#include "datafile/DatafileFormat.h"

#include <gtest/gtest.h>

#include <optional>

#include <memory>

#include "platform/Failure.h"

namespace zyl {
namespace {

// A canonical datafile: raw dataset 1, frequency dataset 2, the rest empty.
std::string canonicalText()
{
    // Labels take 19 characters and the text follows. Tests find their place by searching for
    // pieces of this text and replace a fixed number of characters, so a change here must keep
    // both in step.
    return "ZYL V3.30\r\n"
           "PLOT TITLE:        SHAFT DIAMETER\r\n"
           "DESCRIPTION #1:    LINE 4, FIRST SHIFT\r\n"
           "DESCRIPTION #2:      indented and trailing  \r\n"
           "SCALE HEADING:     MILLIMETRES\r\n"
           "USER ID:           ABC\r\n"
           "LSL:               1\r\n"
           "USL:               NONE\r\n"
           "LEGEND #1:         RAW\r\n"
           "LEGEND #2:         %CLASSES\r\n"
           "LEGEND #3:         \r\n"
           "LEGEND #4:         \r\n"
           "LEGEND #5:         \r\n"
           "NOT USED           kept 13\r\n"
           "NOT USED           \r\n"
           "SCALE MIN:         0\r\n"
           "SCALE MAX:         6\r\n"
           "SCALE DEC PTS:     1\r\n"
           "SCALE TYPE:        LIN\r\n"
           "NOT USED           \r\n"
           "DATASET #1:        RAW\r\n"
           " 5 = SAMPLE SIZE\r\n"
           " 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n"
           "DATASET #2:        %CLASSES\r\n"
           " 4 = SAMPLE SIZE\r\n"
           " 10 \r\n 2 \r\n 20 \r\n 2 \r\n"
           "DATASET #3:        \r\n 0 = SAMPLE SIZE\r\n"
           "DATASET #4:        \r\n 0 = SAMPLE SIZE\r\n"
           "DATASET #5:        \r\n 0 = SAMPLE SIZE\r\n";
}

class DatafileFormatTest : public testing::Test {
protected:
    bool parse(const std::string& text) { return parseDatafile(text, *file); }
    // Gives the code of the Failure thrown. No value means that nothing was thrown, whether parse
    // returned true or false.
    std::optional<FailureCode> failureCode(const std::string& text)
    {
        try {
            parse(text);
        } catch (const Failure& f) {
            return f.code();
        }
        return std::nullopt;
    }
    std::unique_ptr<Datafile> file = std::make_unique<Datafile>();
};

TEST_F(DatafileFormatTest, ReadsDescriptionAndDatasets)
{
    ASSERT_TRUE(parse(canonicalText()));
    // The index is the number of the description line: 1 is the title, 8 to 12 are the legends and
    // 18 is the scale type.
    EXPECT_EQ(file->text(1), "SHAFT DIAMETER");
    EXPECT_EQ(file->text(3), "  indented and trailing  ");
    EXPECT_EQ(file->text(10), "");
    EXPECT_EQ(file->text(13), "kept 13");
    EXPECT_EQ(file->text(18), "LIN");
    const Dataset& raw = file->dataset(1);
    EXPECT_EQ(raw.count, 5);
    EXPECT_EQ(raw.value(5), 5);
    EXPECT_DOUBLE_EQ(raw.average, 3);
    EXPECT_EQ(raw.loadedMaximum, 5);
    const Dataset& classes = file->dataset(2);
    // The "%" at the start of its legend makes dataset 2 a list of pairs, each a value and its
    // frequency.
    EXPECT_TRUE(file->isFrequency(2));
    // The numbers 10, 2, 20, 2 mean 10 twice and 20 twice: 4 in total, average (20 + 40) / 4 = 15,
    // and variance 25 since each lies 5 from it.
    EXPECT_EQ(classes.totalFrequency, 4);
    EXPECT_DOUBLE_EQ(classes.average, 15);
    EXPECT_DOUBLE_EQ(classes.variance, 25);
    EXPECT_EQ(file->dataset(3).count, 0);
    EXPECT_EQ(file->dataset(3).minimum, 1e35f);
}

TEST_F(DatafileFormatTest, AReadFollowedByAWriteGivesBackTheSameBytes)
{
    ASSERT_TRUE(parse(canonicalText()));
    EXPECT_EQ(formatDatafile(*file), canonicalText());
}

TEST_F(DatafileFormatTest, AWrittenModelReadsBackAsTheSameModel)
{
    Datafile& model = *file;
    model.text(1) = "T";
    model.text(12) = "%FREQ";
    // These include values without an exact binary form and one near the largest single. The text
    // must carry enough digits to give each of them back unchanged.
    const float values[] = {0.1f, -0.25f, 1e-20f, 3.4e38f, 12345.67f, 1.5e-7f};
    model.dataset(1).count = 6;
    for (int i = 1; i <= 6; ++i)
        model.dataset(1).value(i) = values[i - 1];
    model.dataset(5).count = 2;
    model.dataset(5).value(1) = 7.5f;
    model.dataset(5).value(2) = 3;
    auto back = std::make_unique<Datafile>();
    ASSERT_TRUE(parseDatafile(formatDatafile(model), *back));
    EXPECT_EQ(back->description, model.description);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(back->dataset(1).value(i), values[i - 1]);
    EXPECT_EQ(back->dataset(5).totalFrequency, 3);
    EXPECT_DOUBLE_EQ(back->dataset(5).average, 7.5);
}

TEST_F(DatafileFormatTest, LinesEndWithLoneLineFeedsToo)
{
    std::string text = canonicalText();
    // Removes the CR of one pair in each round until no pair is left.
    for (std::size_t p; (p = text.find("\r\n")) != std::string::npos;)
        text.erase(p, 1);
    ASSERT_TRUE(parse(text));
    EXPECT_EQ(file->text(1), "SHAFT DIAMETER");
    EXPECT_EQ(file->dataset(2).totalFrequency, 4);
    // The writer uses CR LF whatever line ends were read.
    EXPECT_EQ(formatDatafile(*file), canonicalText());
}

TEST_F(DatafileFormatTest, NumbersMaySharePlacesAndLines)
{
    std::string text = canonicalText();
    // Five numbers of five characters each, CR LF included, make the 25 characters replaced.
    // Commas, blanks and line ends now separate the same numbers.
    text.replace(text.find(" 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n"), 25, "1,2 3\r\n4 ,  5\r\n");
    // A count line holding only the number counts the same.
    text.replace(text.find(" 4 = SAMPLE SIZE"), 16, "4");
    ASSERT_TRUE(parse(text));
    EXPECT_EQ(file->dataset(1).value(3), 3);
    EXPECT_EQ(file->dataset(1).value(5), 5);
    EXPECT_EQ(file->dataset(2).count, 4);
    EXPECT_EQ(file->dataset(2).value(3), 20);
}

TEST_F(DatafileFormatTest, ShortDescriptionLinesAndOtherLegendsInDatasetLines)
{
    std::string text = canonicalText();
    // 33 characters are the label of 19 and the 14 of "SHAFT DIAMETER", so an empty text remains.
    text.replace(text.find("PLOT TITLE:        SHAFT DIAMETER"), 33, "PLOT TITLE:        ");
    // This line is shorter than a label, so there is nothing past the label to read and the text
    // is empty.
    text.replace(text.find("SCALE HEADING:     MILLIMETRES"), 30, "SHORT");
    text.replace(text.find("DATASET #2:        %CLASSES"), 27, "DATASET #2:        RAW AFTER ALL");
    ASSERT_TRUE(parse(text));
    EXPECT_EQ(file->text(1), "");
    EXPECT_EQ(file->text(4), "");
    EXPECT_TRUE(file->isFrequency(2));  // the legend line decides
    EXPECT_EQ(file->dataset(2).totalFrequency, 4);
}

TEST_F(DatafileFormatTest, CountsAreRoundedHalfToEven)
{
    std::string text = canonicalText();
    // 4.5 lies halfway between 4 and 5 and goes to the even 4.
    text.replace(text.find(" 5 = SAMPLE SIZE"), 16, " 4.5 = SAMPLE SIZE");
    // One number has to go as well: with a count of 4, a fifth would stand where the next
    // dataset's label line is expected.
    text.replace(text.find(" 5 \r\n"), 5, "");
    ASSERT_TRUE(parse(text));
    EXPECT_EQ(file->dataset(1).count, 4);
}

TEST_F(DatafileFormatTest, TheHeaderDecidesWhetherItIsADatafile)
{
    EXPECT_FALSE(hasDatafileHeader(""));
    // A first line alone is not enough; something must follow it.
    EXPECT_FALSE(hasDatafileHeader("ZYL V3.30\r\n"));
    EXPECT_FALSE(hasDatafileHeader("ZYL V3.30"));
    EXPECT_FALSE(hasDatafileHeader("XYZ V3.30\r\nPLOT TITLE:\r\n"));
    EXPECT_FALSE(hasDatafileHeader("zyl V3.30\r\nPLOT TITLE:\r\n"));
    // The first three capital letters decide, not a whole word or a version.
    EXPECT_TRUE(hasDatafileHeader("ZYLINDER\r\nX"));
    EXPECT_FALSE(parse("1,2,3\r\n4,5,6\r\n"));

    std::string other = canonicalText();
    other.replace(0, 9, "ZYL V9");
    EXPECT_TRUE(parse(other));
}

TEST_F(DatafileFormatTest, ANumberItemThatIsNoNumberIsNotADatafile)
{
    std::string text = canonicalText();
    // Unlike the CSV import, where such an item reads as 0, text among the numbers makes the parse
    // return false.
    text.replace(text.find(" 3 \r\n"), 5, " THREE \r\n");
    EXPECT_FALSE(parse(text));
    // An empty item between two commas is 0.
    text = canonicalText();
    // The text becomes "1,, 3", so the second item is empty and 3 stays the third number.
    text.replace(text.find(" 1 \r\n 2 \r\n"), 10, "1,,");
    ASSERT_TRUE(parse(text));
    EXPECT_EQ(file->dataset(1).value(2), 0);
    EXPECT_EQ(file->dataset(1).value(3), 3);
}

TEST_F(DatafileFormatTest, AFileThatEndsEarlyIsInputPastEndOfFile)
{
    const std::string full = canonicalText();
    // Truncated inside the description, inside the numbers of dataset 1, and
    // before the last datasets' lines.
    EXPECT_EQ(failureCode(full.substr(0, full.find("USER ID"))), FailureCode::InputPastEndOfFile);
    EXPECT_EQ(failureCode(full.substr(0, full.find(" 4 \r\n"))), FailureCode::InputPastEndOfFile);
    EXPECT_EQ(failureCode(full.substr(0, full.find("DATASET #5"))), FailureCode::InputPastEndOfFile);
    // More numbers announced by the last dataset than the file holds.
    std::string announced = full;
    // rfind reaches the count line of dataset 5, which now announces three numbers with two after
    // it. No later line could be mistaken for the third.
    announced.replace(announced.rfind(" 0 = SAMPLE SIZE"), 16, " 3 = SAMPLE SIZE\r\n 1 \r\n 2 ");
    EXPECT_EQ(failureCode(announced), FailureCode::InputPastEndOfFile);
}

TEST_F(DatafileFormatTest, MoreNumbersAnnouncedThanAnEarlierDatasetHoldsIsNotADatafile)
{
    // The sixth number would be the text of the next "DATASET #" line.
    std::string text = canonicalText();
    text.replace(text.find(" 5 = SAMPLE SIZE"), 16, " 6 = SAMPLE SIZE");
    EXPECT_FALSE(parse(text));
}

TEST_F(DatafileFormatTest, AMissingLastFrequencyOfTheLastDatasetReadsAsZero)
{
    std::string text = canonicalText();
    // The legend line has to change too, because it makes dataset 5 a frequency dataset. A raw one
    // that ends early fails instead.
    text.replace(text.find("LEGEND #5:         "), 19, "LEGEND #5:         %LAST");
    // Announces 4 numbers and gives 3: the value 1 three times, then the value 2 without its
    // frequency.
    text.replace(text.rfind(" 0 = SAMPLE SIZE"), 16, " 4 = SAMPLE SIZE\r\n 1 \r\n 3 \r\n 2 ");
    ASSERT_TRUE(parse(text));
    const Dataset& d = file->dataset(5);
    EXPECT_EQ(d.value(3), 2);
    EXPECT_EQ(d.value(4), 0);
    // The pairs are 1 with 3 and 2 with the 0 filled in, so the total is 3.
    EXPECT_EQ(d.totalFrequency, 3);
    // A value takes part in the maximum even when its frequency is 0.
    EXPECT_EQ(d.maximum, 2);
}

TEST_F(DatafileFormatTest, AnOddFrequencyCountKeepsTheLinesAfterItInPlace)
{
    std::string text = canonicalText();
    const std::string even = " 4 = SAMPLE SIZE\r\n 10 \r\n 2 \r\n 20 \r\n 2 \r\n";
    // Three numbers are one pair, 10 twice, and a 99 without a frequency. The count is of numbers,
    // not of pairs, so the parser still passes over the 99 before the next label line.
    text.replace(text.find(even), even.size(), " 3 = SAMPLE SIZE\r\n 10 \r\n 2 \r\n 99 \r\n");
    ASSERT_TRUE(parse(text));
    const Dataset& d = file->dataset(2);
    EXPECT_EQ(d.count, 3);
    EXPECT_EQ(d.totalFrequency, 2);
    EXPECT_EQ(d.maximum, 10);  // the unpaired 99 takes no part
    EXPECT_EQ(d.value(3), 99);
    EXPECT_EQ(file->dataset(3).count, 0);
    // The unpaired number is written back too, so nothing of the text is lost.
    EXPECT_EQ(formatDatafile(*file), text);
}

TEST_F(DatafileFormatTest, ACountAbove2000IsASubscriptFailure)
{
    std::string text = canonicalText();
    // One more than a dataset holds.
    text.replace(text.find(" 5 = SAMPLE SIZE"), 16, " 2001 = SAMPLE SIZE");
    EXPECT_EQ(failureCode(text), FailureCode::SubscriptOutOfRange);
    text = canonicalText();
    // A negative count fails with the same code as one that is too large.
    text.replace(text.find(" 5 = SAMPLE SIZE"), 16, "-1 = SAMPLE SIZE");
    EXPECT_EQ(failureCode(text), FailureCode::SubscriptOutOfRange);
}

TEST(DatafileLabels, AreNineteenCharactersWide)
{
    EXPECT_EQ(descriptionLabel(1), "PLOT TITLE:        ");
    EXPECT_EQ(descriptionLabel(8), "LEGEND #1:         ");
    EXPECT_EQ(descriptionLabel(19), "NOT USED           ");
    // The parser finds a line's text by this width, so a label of another length would shift what
    // is read.
    for (int i = 1; i <= descriptionCount; ++i)
        EXPECT_EQ(descriptionLabel(i).size(), labelWidth);
}

}  // namespace
}  // namespace zyl
