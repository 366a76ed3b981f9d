// The datafile batch commands as a user runs them: files in, files out, a
// short report, refusals with status 2 and nothing written.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::fileLines;
using test::readText;
using test::runZyl;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

TEST(DatafileBatch, ImportPrintsTheSummaryAndExportGivesTheNumbersBack)
{
    TempDir dir;
    // As a spreadsheet saves it, with a UTF-8 byte-order mark before the legends.
    writeText(dir.path / "in.csv", "\xEF\xBB\xBFWIDTH,HEIGHT\r\n1.5,2\r\n-3,4\r\n7,\r\n");
    // The target is typed in small letters without an extension; the report and the file on disk
    // both carry it as SIZES.
    const auto imported = runZyl(dir.path, {"import", "in.csv", "sizes", "--legend", "--datasets", "2"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // WIDTH holds 1.5, -3 and 7: the sum 5.5 over 3 gives 1.83333, and the squared deviations add
    // up to 50.1667, which over n - 1 = 2 gives a root of 5.0083. The empty field in the last
    // record is no zero: HEIGHT counts 2 values, not 3. Datasets 3 to 5 are listed although only
    // two were asked for.
    EXPECT_EQ(imported.out, "  Datafile: SIZES          n          Avg         \u03c3          Min        Max\n"
                            "  1) WIDTH                  3      1.83333      5.0083     -3.000    7.00000\n"
                            "  2) HEIGHT                 2      3.00000      1.4142    2.00000    4.00000\n"
                            "  3)\n  4)\n  5)\n");
    const std::vector<std::string> datafile = fileLines(dir.path / "SIZES.ZYL");
    // The legend must be free of the byte-order mark, or this whole-line comparison fails.
    EXPECT_EQ(datafile[8], "LEGEND #1:         WIDTH");
    EXPECT_EQ(datafile[21], " 3 = SAMPLE SIZE");

    const auto exported = runZyl(dir.path, {"export", "SIZES", "OUT.CSV"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(exported.out, "3 rows written to OUT.CSV\n");
    // A row has all five datasets, so four commas, even where only one value exists. The longest
    // dataset sets the number of rows. A positive number has a blank where the minus sign would
    // stand, and each number is followed by a blank.
    EXPECT_EQ(readText(dir.path / "OUT.CSV"), " 1.5 , 2 ,,,\r\n-3 , 4 ,,,\r\n 7 ,,,,\r\n");
}

TEST(DatafileBatch, ImportSaysHowManyRecordsWereLeftOut)
{
    TempDir dir;
    std::string csv;
    // One value a record, 10 more than the 2000 that fit.
    for (int i = 1; i <= 2010; ++i)
        csv += std::to_string(i) + "\r\n";
    writeText(dir.path / "LONG.CSV", csv);
    const auto r = runZyl(dir.path, {"import", "LONG.CSV", "LONG", "--datasets", "1"});
    ASSERT_EQ(r.status, 0);
    // The message goes to the error stream, yet the status is 0: a cut import still counts as done
    // and its datafile is written.
    EXPECT_EQ(r.err, "zyl: Only the first 2000 records fit: 10 left out.\n");
    EXPECT_EQ(fileLines(dir.path / "LONG.ZYL")[21], " 2000 = SAMPLE SIZE");
}

TEST(DatafileBatch, CondenseWritesMidPointsAndFrequencies)
{
    TempDir dir;
    std::string csv = "LENGTH\r\n";
    // Two numbers a line: an odd i closes the line, an even one is followed by a comma. The last
    // number, 100, is even, so the file ends in a comma without a line break, and the empty field
    // after it must not be counted as an item.
    for (int i = 0; i <= 100; ++i)
        csv += std::to_string(i) + (i % 2 ? "\r\n" : ",");
    writeText(dir.path / "RAW.CSV", csv);
    const auto r = runZyl(dir.path, {"condense", "RAW.CSV", "--legend"});
    ASSERT_EQ(r.status, 0) << r.err;
    // No target is given, so the output goes to CONDENSE, a name without an extension.
    EXPECT_EQ(r.out, "101 items, 11 classes written to CONDENSE\n");
    const std::vector<std::string> lines = fileLines(dir.path / "CONDENSE");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "LENGTH");
    // The mid-points run from 5 to 105 in steps of 10. The first class holds 0 to 9, ten items; 10
    // belongs to the next class, since a value on a boundary goes up. That leaves 100 alone in the
    // class around 105: 10 x 10 + 1 = 101.
    EXPECT_EQ(lines[1], " 5 , 10 ");
    EXPECT_EQ(lines[11], " 105 , 1 ");
}

TEST(DatafileBatch, TransformInPlaceWithOverwrite)
{
    TempDir dir;
    writeText(dir.path / "in.csv", "1\r\n10\r\n1000\r\n");
    ASSERT_EQ(runZyl(dir.path, {"import", "in.csv", "LOGS", "--datasets", "1"}).status, 0);
    // Source and target are the same datafile, so the target exists and --overwrite is required.
    // Formula 4 turns 1, 10 and 1000 into their base 10 logarithms 0, 1 and 3.
    const auto r = runZyl(dir.path, {"transform", "LOGS", "LOGS", "--formula", "4", "--overwrite"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = fileLines(dir.path / "LOGS.ZYL");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 22, lines.begin() + 25),
              (std::vector<std::string>{" 0 ", " 1 ", " 3 "}));
    // The average is 4 / 3 = 1.33333. The legend column is blank because the import ran without
    // --legend.
    EXPECT_NE(r.out.find("  1)                        3      1.33333"), std::string::npos) << r.out;
}

// Classes whose frequencies are all 0, as the editor saves them: every
// verb reads them, and no statistics are made up for them.
TEST(DatafileBatch, ClassesWithoutObservationsAreReadByEveryVerb)
{
    TempDir dir;
    std::string zero = "ZYL V3.30\r\n";
    for (int line = 1; line <= 19; ++line)
        zero += line == 8 ? "LEGEND #1:         %F\r\n" : "NOT USED           \r\n";
    zero += "DATASET #1:        %F\r\n 2 = SAMPLE SIZE\r\n 5 \r\n 0 \r\n";
    for (int k = 2; k <= 5; ++k)
        zero += "DATASET #" + std::to_string(k) + ":\r\n 0 = SAMPLE SIZE\r\n";
    writeText(dir.path / "ZERO.ZYL", zero);

    const auto exported = runZyl(dir.path, {"export", "ZERO", "ZERO.CSV"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(readText(dir.path / "ZERO.CSV"), " 5 ,,,,\r\n 0 ,,,,\r\n");
    const auto transformed =
        runZyl(dir.path, {"transform", "ZERO", "DOUBLED", "--formula", "1", "--m", "2", "--b", "0"});
    ASSERT_EQ(transformed.status, 0) << transformed.err;
    EXPECT_NE(transformed.out.find("  1) %F                     0     0.000000"), std::string::npos) << transformed.out;
    const std::vector<std::string> lines = fileLines(dir.path / "DOUBLED.ZYL");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 22, lines.begin() + 24),
              (std::vector<std::string>{" 10 ", " 0 "}));
}

// One refused command line. The name becomes part of the test's name, so it must be unique and
// made of letters and digits; the message is given without the leading "zyl: " and the final line
// break, which the test adds.
struct Refusal {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class DatafileBatchRefusal : public testing::TestWithParam<Refusal> {};

// Each refusal exits 2 with its message and leaves the folder as it was.
TEST_P(DatafileBatchRefusal, ExitsTwoAndWritesNothing)
{
    TempDir dir;
    writeText(dir.path / "in.csv", "1,2\r\n");
    writeText(dir.path / "OLD.ZYL", "NOT A DATAFILE\r\n");
    std::string negative = "ZYL V3.30\r\n";
    for (int i = 1; i <= 19; ++i)
        negative += "NOT USED\r\n";
    // TransformAborted relies on these two values: with formula 2 and --m 0.5 one of them must
    // have no finite single-precision result.
    negative += "DATASET #1:\r\n 2 = SAMPLE SIZE\r\n 9 \r\n-4 \r\n";
    for (int k = 2; k <= 5; ++k)
        negative += "DATASET #" + std::to_string(k) + ":\r\n 0 = SAMPLE SIZE\r\n";
    writeText(dir.path / "NEG.ZYL", negative);
    const auto r = runZyl(dir.path, GetParam().args);
    EXPECT_EQ(r.status, 2) << r.out;
    EXPECT_EQ(r.err, std::string("zyl: ") + GetParam().message + "\n");
    // Comparing the whole list of names shows an added file as well as a lost one. The list is
    // sorted because a directory is read in no fixed order; capitals sort before small letters, so
    // in.csv comes last.
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.path))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"NEG.ZYL", "OLD.ZYL", "in.csv"}));
    EXPECT_EQ(readText(dir.path / "OLD.ZYL"), "NOT A DATAFILE\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Verbs, DatafileBatchRefusal,
    testing::Values(
        Refusal{"ImportMissingSource", {"import", "none.csv", "NEW"}, "no import file none.csv in the working folder"},
        Refusal{"ImportExistingTarget", {"import", "in.csv", "old"}, "OLD.ZYL exists (--overwrite replaces it)"},
        Refusal{"ImportTargetWithExtension",
                {"import", "in.csv", "NEW.DAT"},
                "the target must be a datafile name of up to 8 characters, without extension"},
        Refusal{"ImportTargetNoDatafileName",
                {"import", "in.csv", "A*B"},
                "the target must be a datafile name of up to 8 characters, without extension"},
        Refusal{"ExportMissingDatafile", {"export", "NONE", "out.csv"}, "no datafile NONE.ZYL in the working folder"},
        Refusal{"ExportExistingOutput", {"export", "NEG", "in.csv"}, "in.csv exists (--overwrite replaces it)"},
        Refusal{"ExportNoDatafile", {"export", "OLD", "out.csv"}, "Datafile not in correct format"},
        Refusal{"CondenseAPattern", {"condense", "*.csv"}, "no import file *.csv in the working folder"},
        Refusal{"CondenseTooFew", {"condense", "in.csv"}, "Sample size must be greater than 50 to condense."},
        Refusal{
            "CondenseExistingTarget", {"condense", "in.csv", "OLD.ZYL"}, "OLD.ZYL exists (--overwrite replaces it)"},
        Refusal{"TransformAborted",
                {"transform", "NEG", "LOGS", "--formula", "2", "--m", "0.5"},
                "ERROR!: Transformation aborted. (a value has no finite single-precision result; nothing was "
                "written)"},
        Refusal{"TransformParameterBeyondTheArithmetic",
                {"transform", "NEG", "LOGS", "--formula", "1", "--m", "1E400", "--b", "0"},
                "ERROR!: Transformation aborted. (--m 1E400 is beyond the range of the arithmetic; nothing was "
                "written)"},
        Refusal{"TransformWithoutM", {"transform", "NEG", "T", "--formula", "1", "--b", "1"}, "this formula needs --m"},
        Refusal{"TransformExistingTarget",
                {"transform", "NEG", "OLD", "--formula", "3"},
                "OLD.ZYL exists (--overwrite replaces it)"},
        Refusal{"TransformToAnotherExtension",
                {"transform", "NEG", "T.DAT", "--formula", "3"},
                "the target must be a datafile name of up to 8 characters, without extension"},
        Refusal{"TransformWithoutFormula", {"transform", "NEG", "T"}, "zyl transform needs --formula 1 to 5"},
        Refusal{"DatasetsOutOfRange",
                {"import", "in.csv", "NEW", "--datasets", "6"},
                "--datasets must be 1 to 5, not \"6\""}),
    [](const testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

TEST(DatafileBatch, HelpListsTheVerbs)
{
    TempDir dir;
    const auto r = runZyl(dir.path, {"--help"});
    // Only these usage lines are looked for, so the rest of the help text can change freely.
    for (const char* verb :
         {"zyl import SOURCE TARGET [--legend] [--datasets N]", "zyl export NAME OUTPUT",
          "zyl condense SOURCE [TARGET] [--legend]", "zyl transform SOURCE TARGET --formula N [--m M] [--b B]"})
        EXPECT_NE(r.out.find(verb), std::string::npos) << verb;
}

}  // namespace
}  // namespace zyl
