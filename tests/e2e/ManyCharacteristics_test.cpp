// zyl stats --by of a long table as a measuring machine exports it: the
// characteristics of R's datasets in rows of random order, with missing
// readings, rows without a characteristic, a characteristic the table of
// limits leaves out and a row of limits without data, against R's split
// and textbook formulas (tests/e2e/reference/many_characteristics.R wrote
// the files); the forms, the order, the limits of the command line, and
// the refusals of what cannot be read.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using nlohmann::json;
using test::linesOf;
using test::runZyl;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

// The tests read R's expected figures straight from this folder but run the program on copies of
// the tables in a temporary folder.
const fs::path csvData = test::plotDataDir / "csv";

// The fields of a line of R's write.csv: quotes taken off, "" for NA.
std::vector<std::string> fieldsOf(const std::string& line)
{
    // Starting with one empty field keeps back() valid from the first character, so an empty line
    // gives one empty field and a trailing comma gives an empty last one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        // Every quote only flips the state and is dropped, so a comma between quotes stays in its
        // field: "a,b",2 gives a,b and 2. A doubled quote flips twice and leaves nothing in the
        // field.
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// R's figures by column name, a row per characteristic in the order of
// first appearance.
std::vector<std::map<std::string, std::string>> expectedRows()
{
    // The first line supplies the keys of every map. The at() calls make an empty file, or a row
    // shorter than the header, throw and fail the test instead of reading past the end.
    const auto lines = linesOf(test::readText(csvData / "long_expected.csv"));
    const auto names = fieldsOf(lines.at(0));
    std::vector<std::map<std::string, std::string>> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = fieldsOf(lines[i]);
        auto& row = rows.emplace_back();
        for (std::size_t k = 0; k < names.size(); ++k)
            row[names[k]] = fields.at(k);
    }
    return rows;
}

// An empty reference stands for R's NA and demands a JSON null, not a zero or a number. The ASSERT
// below leaves only this function, so the caller goes on to its next figure.
void expectFigure(const json& value, const std::string& reference, const std::string& what)
{
    if (reference.empty()) {
        EXPECT_TRUE(value.is_null()) << what << ": " << value;
        return;
    }
    ASSERT_TRUE(value.is_number()) << what << ": " << value;
    const double r = std::stod(reference);
    // The tolerance grows with the reference: 2 allows a difference of 1e-6, 200 allows 1e-4. A
    // reference of exactly 0 allows none.
    EXPECT_NEAR(value.get<double>(), r, 5e-7 * std::fabs(r)) << what;  // six significant digits
}

// GoogleTest builds a new fixture for each test, so every test gets its own folder with fresh
// copies of both tables. The member dir is ready before the constructor body copies into it.
class ManyCharacteristics : public ::testing::Test {
protected:
    ManyCharacteristics()
    {
        for (const char* file : {"long.csv", "limits.csv"})
            fs::copy_file(csvData / file, dir.path / file, fs::copy_options::overwrite_existing);
    }

    // Takes the arguments by value because it puts the subcommand and the shared options in front
    // of them. Every run thus has the same limits, minimum count and requirement, and differs only
    // in what the test adds, such as the order or the output form.
    test::RunResult stats(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"stats", "long.csv", "--by", "characteristic", "--limits", "limits.csv", "--min-n",
                                   "10", "--require", "ppk>=0.9"});
        return runZyl(dir.path, args);
    }

    TempDir dir;
};

TEST_F(ManyCharacteristics, FiguresAndVerdictsAgreeWithRsComputationOfEachGroup)
{
    const auto expected = expectedRows();
    // This count includes the row of limits that has no data, so it is one more than the
    // characteristics with values if there is one such row.
    ASSERT_EQ(expected.size(), 112u);
    // The values of each characteristic in the order of its rows, in the
    // order of its time, and in subgroups of its lots: each its sigma within.
    struct Run {
        // The options that set the order and grouping of the values, paired with the column of R's
        // file that holds the sigma within belonging to them.
        std::vector<std::string> args;
        const char* sigma;
    };
    // The overall figures are the same in all three runs; only the sigma within changes, because
    // it depends on which values are neighbours or share a lot. The first run gives no order and
    // so takes the rows as they stand in the file.
    const Run runs[] = {
        {{"--value", "value", "--json"}, "sigma_within_rows"},
        {{"--order", "time", "--json"}, "sigma_within"},
        {{"--order", "time", "--subgroup-column", "lot", "--within", "pooled", "--json"}, "sigma_pooled"},
    };
    for (const Run& run : runs) {
        const auto r = stats(run.args);
        // One characteristic that does not pass is enough for status 3, and the output is still
        // complete JSON that can be parsed.
        EXPECT_EQ(r.status, 3) << run.sigma << r.err;
        const json doc = json::parse(r.out);
        EXPECT_EQ(doc["value"], "value");
        const json& records = doc["characteristics"];
        // This has to stop the test on a mismatch, since the loop below indexes both lists with
        // the same i.
        ASSERT_EQ(records.size(), expected.size()) << run.sigma;
        int notPassing = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& want = expected[i];
            const json& got = records[i];
            const std::string name = want.at("characteristic");
            // Records are matched by position, so this also checks the order of first appearance.
            // Without the stop, one record out of place would set every later figure against the
            // wrong characteristic.
            ASSERT_EQ(got["characteristic"], name);
            // Cpk and its verdict as R has them: of the values in the order of their time.
            const bool inTime = std::string(run.sigma) == "sigma_within";
            // The reference verdict rests on the values in time order, so the other two runs are
            // not held to it.
            if (inTime) {
                EXPECT_EQ(got["verdict"], want.at("verdict")) << name << " " << got["reason"];
            }
            // Counted from the program's own verdicts, and before the continue below, so that
            // characteristics without values enter the count too. The number of lines on standard
            // error is checked against it.
            notPassing += got["verdict"] != "pass";
            const json& c = got["capability"];
            // An empty n in R's file marks a characteristic that has limits but no values. It must
            // still have a record, with a null capability and a reason.
            if (want.at("n").empty()) {
                EXPECT_TRUE(c.is_null()) << name;
                EXPECT_EQ(got["reason"], "no values in long.csv");
                continue;
            }
            EXPECT_EQ(c["n"], std::stoi(want.at("n"))) << name;
            EXPECT_EQ(c["missing"], std::stoi(want.at("missing"))) << name;
            // Mean, overall deviation and Ppk do not depend on the order of the values, so they
            // are compared in all three runs.
            for (const char* figure : {"mean", "sd_overall", "ppk"})
                expectFigure(c[figure], want.at(figure), name + " " + figure);
            expectFigure(c["sigma_within"]["value"], want.at(run.sigma), name + " " + run.sigma);
            // Cpk and its lower bound are built on the sigma within, and the reference holds them
            // for the time order alone.
            if (inTime) {
                for (const char* figure : {"cpk", "cpk_lower"})
                    expectFigure(c[figure], want.at(figure), name + " " + figure);
            }
        }
        // A line on standard error for each characteristic that does not
        // pass, and one for the rows without a characteristic.
        const auto errLines = linesOf(r.err);
        // With 20 characteristics not passing, 21 lines are expected; the extra one reports the
        // rows left out and comes first.
        EXPECT_EQ(errLines.size(), static_cast<std::size_t>(notPassing) + 1) << r.err;
        EXPECT_EQ(errLines.at(0), "zyl: 3 rows of long.csv without a characteristic were left out");
    }
}

TEST_F(ManyCharacteristics, RowsSortWorstFirstInEveryForm)
{
    const auto csv = stats({"--order", "time", "--csv", "--sort", "ppk"});
    EXPECT_EQ(csv.status, 3);
    const auto lines = linesOf(csv.out);
    // The header and one line for each of the 112 characteristics, including those without the
    // figure sorted on.
    ASSERT_EQ(lines.size(), 113u);
    const auto head = fieldsOf(lines[0]);
    EXPECT_EQ(std::vector<std::string>(head.begin(), head.begin() + 5),
              (std::vector<std::string>{"characteristic", "lsl", "usl", "target", "capability_n"}));
    EXPECT_EQ(head.back(), "reason");
    // The column is looked up by name, so new columns before it do no harm. If the name is absent,
    // find returns the end and the index equals the size of the header, which the next line
    // catches before it is used.
    const auto ppk = static_cast<std::size_t>(std::find(head.begin(), head.end(), "capability_ppk") - head.begin());
    ASSERT_LT(ppk, head.size());
    // Lower than any Ppk to be expected, so the first row passes the comparison. For Ppk the worst
    // is the smallest, hence the rising order.
    double last = -1e300;
    bool empty = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string field = fieldsOf(lines[i]).at(ppk);
        if (field.empty()) {
            empty = true;  // those without the figure come last
            continue;
        }
        // A figure after an empty field would mean that a row without one was sorted in among the
        // others.
        EXPECT_FALSE(empty) << lines[i];
        EXPECT_LE(last, std::stod(field)) << lines[i];
        last = std::stod(field);
    }

    const auto text = stats({"--order", "time", "--sort", "ppm_overall_total"});
    const auto rows = linesOf(text.out);
    ASSERT_EQ(rows.size(), 113u);
    EXPECT_EQ(rows[0].substr(0, 16), "characteristic  ");
    EXPECT_NE(rows[0].find("sd_overall  sigma_within"), std::string::npos);
}

// Limits of a table row, else of the command line; a row's own subgroup
// size, target and requirement in place of those of the command line.
TEST(ManyCharacteristicsLimits, ARowWinsOverTheCommandLine)
{
    TempDir dir;
    std::string data = "Merkmal;Wert\n";
    // Even i go to a and odd i to b, six values each, with the comma as decimal sign. The values
    // of a are 10,0 12,2 11,4 10,6 12,8 and 11,10; they add up to 68.1, and the last one reads as
    // 11.1.
    for (int i = 0; i < 12; ++i)
        data += std::string(i % 2 ? "b" : "a") + ";" + std::to_string(10 + i % 3) + "," + std::to_string(i) + "\n";
    writeText(dir.path / "d.csv", data);
    writeText(dir.path / "l.csv", "Characteristic;LSL;USL;Target;Subgroup;Require;Distribution\n"
                                  "a;8;14;11;3;ppk>=5 cp>=1;normal\n");
    // Only a has a row in the table, so b falls back on these options: LSL 9, no upper limit and
    // the mild requirement. --value can be left out because Wert is the only column of numbers.
    const auto r = runZyl(dir.path, {"stats", "d.csv", "--by", "Merkmal", "--limits", "l.csv", "--lsl", "9", "--usl",
                                     "NONE", "--min-n", "2", "--require", "ppk>=0.1", "--json"});
    EXPECT_EQ(r.status, 3) << r.err;
    const json records = json::parse(r.out)["characteristics"];
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]["lsl"], 8.0);
    EXPECT_EQ(records[0]["target"], 11.0);
    // The subgroup size of 3 in the row of a splits its six values into two subgroups and selects
    // the pooled estimate; b has no subgroup size and gets "mr" below.
    EXPECT_EQ(records[0]["capability"]["sigma_within"]["method"], "pooled");
    EXPECT_EQ(records[0]["capability"]["sigma_within"]["subgroup_size"], 3);
    EXPECT_NEAR(records[0]["capability"]["mean"].get<double>(), 68.1 / 6,
                1e-12);  // 10,0 12,2 11,4 ... by decimal comma
    // With limits 8 and 14, mean 11.35 and a deviation of about 1.03, Ppk is about 0.86. That
    // would meet the 0.1 of the command line, so the failure shows that the row's own ppk>=5 was
    // applied.
    EXPECT_EQ(records[0]["verdict"], "fail");
    EXPECT_EQ(records[1]["lsl"], 9.0);
    EXPECT_TRUE(records[1]["usl"].is_null());
    EXPECT_EQ(records[1]["capability"]["sigma_within"]["method"], "mr");
    // The mean of b, 11.435, lies about three deviations of 0.82 above the lower limit 9, so its
    // Ppk of about 0.99 meets 0.1.
    EXPECT_EQ(records[1]["verdict"], "pass");
    ASSERT_EQ(linesOf(r.err).size(), 1u) << r.err;
    EXPECT_EQ(r.err.rfind("zyl: a: fail: ppk ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(" does not meet ppk>=5"), std::string::npos) << r.err;
}

TEST(ManyCharacteristicsRefusals, WhatCannotBeReadIsRefusedWhereItStands)
{
    struct Case {
        const char* data;
        // An empty string means that no table is written and --limits is not passed, as opposed to
        // a table that holds only a header.
        const char* limits;
        std::vector<std::string> args;
        const char* err;
    };
    const Case cases[] = {
        {"c,v\na,1\n",
         "characteristic,lsl,usl,tolerance\n",
         {},
         "l.csv:1:24: no column of a table of limits is named \"tolerance\""},
        {"c,v\na,1\n",
         "characteristic,lsl,usl\na,1,2\n\nb,1,2\na,3,4\n",
         {},
         "l.csv:5:1: the characteristic \"a\" has "},
        {"c,v\na,1\n", "usl,lsl,characteristic\n1,3,a\n", {}, "l.csv:2:3: LSL 3 is above USL 1"},
        {"c,v\na,1\n", "characteristic,lsl,usl\na,1,x\n", {}, "l.csv:2:5: \"x\" is no number"},
        {"c,v\na,1\n", "characteristic,lsl,usl,subgroup\na,1,2,0\n", {}, "l.csv:2:7: the subgroup size must be"},
        {"c,v\na,1\n", "characteristic,lsl,usl,distribution\na,1,2,weibull\n", {}, "l.csv:2:7: the distribution"},
        {"c,v\na,1\n", "characteristic,lsl,usl,require\na,1,2,cpk=1\n", {}, "l.csv:2:7: --require needs"},
        {"c,v\na,1\n", "characteristic,lsl\n", {}, "l.csv:1:1: the header names no column \"usl\""},
        {"c,v\na,1\n", "characteristic,lsl,usl\n,1,2\n", {}, "l.csv:2:1: a row without a characteristic"},
        {"c,v\na,1\n", "characteristic,lsl,usl,subgroup\na,1,2,4\n", {"--within", "mr"}, "l.csv:2: the subgroup of"},
        {"c,v\na,1\nb,x\n", "", {}, "d.csv:3:3: \"x\" is no number"},
        {"c,v\na,1\n", "", {"--value", "w"}, "d.csv: --value names no column of the header: \"w\""},
        {"c,v,w\na,1,2\n", "", {}, "d.csv: the columns \"v\", \"w\" hold numbers; name the one"},
        {"c,v\na,1\n", "", {"--lsl", "3", "--usl", "1"}, "--lsl is above --usl"},
        {"c,v\na,1\n", "", {"--sort", "cpkk"}, "--sort takes a figure of the capability object"},
        {"c,v\na,1\n", "", {"--datasets", "2"}, "--legend, --datasets and --no-header have no place with --by"},
        {"c,v\na,1\n", "", {"--johnson"}, "--distribution, --fit-all, --boxcox and --johnson do not go with --by"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        writeText(dir.path / "d.csv", c.data);
        std::vector<std::string> args{"stats", "d.csv", "--by", "c"};
        if (*c.limits) {
            writeText(dir.path / "l.csv", c.limits);
            args.insert(args.end(), {"--limits", "l.csv"});
        }
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runZyl(dir.path, args);
        // Status 2 is for input or options that cannot be used, while an unmet requirement gives
        // 3. Nothing may reach standard output, so a pipeline never receives half a result.
        EXPECT_EQ(r.status, 2) << c.err;
        EXPECT_EQ(r.out, "") << c.err;
        EXPECT_EQ(r.err.rfind("zyl: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        EXPECT_EQ(linesOf(r.err).size(), 1u) << r.err;
    }
    TempDir dir;
    writeText(dir.path / "d.csv", "1\n2\n");
    // The file l.csv does not exist in this folder, yet the message must be about the missing
    // --by: the combination of options is refused before the table is missed.
    const auto r = runZyl(dir.path, {"stats", "d.csv", "--limits", "l.csv"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zyl: --value, --order, --limits and --sort go with --by COLUMN\n");
}

}  // namespace
}  // namespace zyl
