// CSV sources of the batch verbs as a data engineer hands them over: files
// as R and spreadsheets write them give R's figures of the same numbers
// with the missing ones left out, and whatever cannot be read is refused in
// one line that names where, with nothing on standard output.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using nlohmann::json;
using test::linesOf;
using test::readText;
using test::runZyl;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

const fs::path csvData = test::plotDataDir / "csv";

json statsOf(const fs::path& dir, const std::vector<std::string>& args, const std::string& standardInput = "")
{
    const auto r = runZyl(dir, args, {}, standardInput);
    EXPECT_EQ(r.status, 0) << r.err;
    return json::parse(r.out);
}

// A legend as the plot takes it: in capitals, as its form writes a field.
std::string inCapitals(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

const json* datasetNumbered(const json& doc, int number)
{
    for (const json& d : doc["datasets"])
        if (d["number"] == number)
            return &d;
    return nullptr;
}

// From tests/e2e/reference/csv_sources.R, which also wrote the files: R's
// read.csv, read.csv2 and read.delim, then mean, sd, min and max of each
// column without its NA.
struct RColumn {
    const char* file;
    int dataset;
    const char* legend;
    int n, missing;
    double mean, sd, min, max;
};
const RColumn rColumns[] = {
    {"r.csv", 1, "width", 38, 2, 10.094236842105262, 0.2884001006682102, 9.1799999999999997, 10.621},
    {"r.csv", 2, "depth", 37, 3, 2.4592945945945948, 0.084109498558413417, 2.2303000000000002, 2.6391},
    {"de.csv", 1, "Breite", 38, 2, 10.094236842105262, 0.2884001006682102, 9.1799999999999997, 10.621},
    {"de.csv", 2, "Tiefe \xC2\xB5m", 37, 3, 2.4592945945945948, 0.084109498558413417, 2.2303000000000002, 2.6391},
    {"tab.csv", 1, "a", 38, 2, 10.094236842105262, 0.2884001006682102, 9.1799999999999997, 10.621},
    {"tab.csv", 2, "b", 37, 3, 2.4592945945945948, 0.084109498558413417, 2.2303000000000002, 2.6391},
    {"ragged.csv", 1, "", 6, 0, 3.5, 1.8708286933869707, 1, 6},
    {"ragged.csv", 2, "", 5, 1, 32, 19.235384061671343, 10, 60},
    {"ragged.csv", 3, "", 4, 2, 325, 221.7355782608345, 100, 600},
    {"quoted.csv", 1, "bore, inner", 4, 0, 12.574999999999999, 0.29860788111948228, 12.199999999999999, 12.9},
    {"quoted.csv", 2, "bore outer", 3, 1, 13.166666666666666, 0.20816659994661352, 13, 13.4},
};

TEST(CsvSources, FilesAsRAndSpreadsheetsWriteThemGiveRsFigures)
{
    TempDir dir;
    for (const RColumn& r : rColumns) {
        fs::copy_file(csvData / r.file, dir.path / r.file, fs::copy_options::overwrite_existing);
        const json doc = statsOf(dir.path, {"stats", r.file, "--json"});
        const json* d = datasetNumbered(doc, r.dataset);
        ASSERT_NE(d, nullptr) << r.file << " " << r.dataset;
        EXPECT_EQ((*d)["legend"], inCapitals(r.legend)) << r.file;
        EXPECT_EQ((*d)["n"], r.n) << r.file << " " << r.dataset;
        EXPECT_EQ((*d)["missing"], r.missing) << r.file << " " << r.dataset;
        // The datafile keeps single-precision numbers: its figures are R's
        // to the seventh digit.
        EXPECT_NEAR((*d)["average"].get<double>(), r.mean, 1e-6 * std::fabs(r.mean)) << r.file;
        EXPECT_NEAR((*d)["sd"].get<double>(), r.sd, 1e-5 * r.sd) << r.file;
        EXPECT_EQ((*d)["min"].get<double>(), r.min) << r.file;
        EXPECT_EQ((*d)["max"].get<double>(), r.max) << r.file;
    }
}

TEST(CsvSources, HeadersMissingCellsShortRowsAndSeparatorsAsTheyStand)
{
    TempDir dir;
    writeText(dir.path / "in.csv", "width\n1.5\n1.7\nNA\n1.9");
    json doc = statsOf(dir.path, {"stats", "-", "--json"}, "in.csv");
    ASSERT_EQ(doc["datasets"].size(), 1u);
    EXPECT_EQ(doc["datasets"][0]["legend"], "WIDTH");
    EXPECT_EQ(doc["datasets"][0]["n"], 3);
    EXPECT_EQ(doc["datasets"][0]["missing"], 1);
    EXPECT_NEAR(doc["datasets"][0]["average"].get<double>(), 1.7, 1e-7);

    writeText(dir.path / "in.csv", "1,10,100\n2,20,200\n3,30\n4,40,400\n");
    doc = statsOf(dir.path, {"stats", "-", "--json"}, "in.csv");
    EXPECT_EQ((*datasetNumbered(doc, 3))["n"], 3);
    EXPECT_NEAR((*datasetNumbered(doc, 3))["average"].get<double>(), 700.0 / 3, 1e-4);

    writeText(dir.path / "in.csv", "1.5;2.5\n");
    doc = statsOf(dir.path, {"stats", "-", "--json", "--lsl", "0", "--usl", "5"}, "in.csv");
    EXPECT_EQ((*datasetNumbered(doc, 1))["average"], 1.5);
    EXPECT_EQ((*datasetNumbered(doc, 2))["average"], 2.5);

    // A frequency dataset reads as zyl import stores it.
    writeText(dir.path / "f.csv", "%F\n9.8\n5\n9.9\n11\n10\n16\n");
    const json direct = statsOf(dir.path, {"stats", "f.csv", "--legend", "--json"});
    ASSERT_EQ(runZyl(dir.path, {"import", "f.csv", "F", "--legend"}).status, 0);
    const json imported = statsOf(dir.path, {"stats", "F", "--json"});
    ASSERT_EQ(direct["datasets"].size(), 1u);
    EXPECT_EQ(direct["datasets"][0]["n"], 32);
    EXPECT_EQ(direct["datasets"][0]["frequency"], true);
    for (const char* field : {"n", "average", "sd", "min", "max", "shapiro_wilk"})
        EXPECT_EQ(direct["datasets"][0][field], imported["datasets"][0][field]) << field;

    // A legend byte that is no UTF-8 is read through code page 437.
    writeText(dir.path / "in.csv", "D\xB5M\n1\n2\n3\n");
    doc = statsOf(dir.path, {"stats", "-", "--legend", "--json"}, "in.csv");
    EXPECT_EQ(doc["datasets"][0]["legend"], "D\xE2\x95\xA1M");
    const auto rows = runZyl(dir.path, {"stats", "-", "--legend", "--csv"}, {}, "in.csv");
    EXPECT_EQ(linesOf(rows.out).at(1).rfind("1,D\xE2\x95\xA1M,", 0), 0u) << rows.out;

    // A datafile keeps 2000 numbers a dataset; the rest is told.
    std::string many;
    for (int i = 0; i < 2345; ++i)
        many += std::to_string(i % 97) + "\n";
    writeText(dir.path / "in.csv", many);
    const auto cut = runZyl(dir.path, {"stats", "-", "--min", "0", "--max", "100", "--scale", "lin"}, {}, "in.csv");
    EXPECT_EQ(cut.err, "zyl: dataset 1 keeps the first 2000 of 2345 numbers, as many as a datafile holds\n");

    // The options say what the first lines cannot.
    writeText(dir.path / "in.csv", "7|2,5\n8|3\n");
    doc = statsOf(dir.path, {"stats", "-", "--json", "--delimiter", "|", "--decimal-comma", "--no-header"}, "in.csv");
    EXPECT_EQ((*datasetNumbered(doc, 2))["average"], 2.75);
    writeText(dir.path / "in.csv", "1\nn.d.\n3\n");
    doc = statsOf(dir.path, {"stats", "-", "--json", "--missing", "skip"}, "in.csv");
    EXPECT_EQ(doc["datasets"][0]["missing"], 1);
}

TEST(CsvSources, EveryRefusalIsOneLineAndLeavesNothingBehind)
{
    TempDir dir;
    fs::create_directory(dir.path / "FOLDER.ZYL");
    struct Case {
        std::string input;
        std::vector<std::string> args;  // the source first
        std::string error;              // the one line of standard error, or how it begins
    };
    const std::vector<Case> cases = {
        {"\"1,5\"\n", {"-"}, "zyl: standard input:1:1: \"1,5\" is no number with a decimal point (--decimal-comma"},
        {"1e39\n", {"-"}, "zyl: standard input:1:1: \"1e39\" is beyond the numbers a datafile holds"},
        {"x\n1\n1e400\n", {"-"}, "zyl: standard input:3:1: \"1e400\" is beyond"},
        {"1,2\n3,4,5\n", {"-"}, "zyl: standard input:2:5: a field beyond the 2 columns"},
        {"1\n2\nabc\n", {"in.csv"}, "zyl: in.csv:3:1: \"abc\" is no number"},
        {"a,b\n", {"-"}, "zyl: standard input holds no number"},
        {"1\n2\n3\n", {"-", "--lsl", "9", "--usl", "3"}, "zyl: Lower spec limit must be less than upper"},
        {"0\n1\n2\n", {"-", "--scale", "log"}, "zyl: Cannot select 'LOG' scale"},
        {"1e-7\n2e-7\n3e-7\n", {"-"}, "zyl: no scale of 8 characters and 7 digits holds these numbers"},
        {"", {"FOLDER.ZYL"}, "zyl: FOLDER.ZYL is not a file to read"},
        {"1\n", {"-", "--delimiter", "ab"}, "zyl: --delimiter must be one character"},
        {"1\n", {"-", "--missing", "keep"}, "zyl: --missing must be skip or refuse"},
        {"1\n", {"-", "--legend", "--no-header"}, "zyl: --legend takes the first line as the legends"},
        {"", {"FOLDER.ZYL", "--decimal-comma"}, "zyl: --legend, --datasets, --delimiter"},
    };
    for (const Case& c : cases) {
        writeText(dir.path / "in.csv", c.input);
        for (const std::string verb : {"stats", "plot"}) {
            std::vector<std::string> args = {verb};
            args.insert(args.end(), c.args.begin(), c.args.end());
            if (verb == "plot")
                args.insert(args.end(), {"--png", "out.png"});
            const auto r = runZyl(dir.path, args, {}, "in.csv");
            EXPECT_EQ(r.status, 2) << verb << " " << c.input;
            EXPECT_EQ(r.out, "") << c.input;
            ASSERT_EQ(linesOf(r.err).size(), 1u) << r.err;
            EXPECT_EQ(r.err.rfind(c.error, 0), 0u) << r.err;
            EXPECT_FALSE(fs::exists(dir.path / "out.png")) << c.input;
        }
    }
    // Numbers no scale of the form can write ask for one, and take it.
    writeText(dir.path / "in.csv", "1e-7\n2e-7\n3e-7\n");
    EXPECT_NE(runZyl(dir.path, {"stats", "-"}, {}, "in.csv").err.find("give --min and --max"), std::string::npos);
    EXPECT_EQ(runZyl(dir.path, {"stats", "-", "--min", "0", "--max", "1", "--scale", "lin"}, {}, "in.csv").status, 0);
}

TEST(CsvSources, DevStdoutIsStandardOutput)
{
    TempDir dir;
    writeText(dir.path / "x.csv", "1\n2\n3\n");
    const auto r = runZyl(dir.path, {"plot", "x.csv", "--png", "/dev/stdout"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(r.err.find("FILE: X\t"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace zyl
