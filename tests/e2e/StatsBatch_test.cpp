// zyl stats and the CSV sources of the plot verbs, run as a pipeline would:
// the JSON read back with a JSON parser, its figures against an independent
// computation from the datafile's numbers and against the plot's own rows,
// the normality tests against R on R's datasets, standard input and output,
// and the refusals that leave standard output empty.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "datafile/Datafile.h"
#include "e2e/PlotFixture.h"
#include "stats/NormalityReference.h"

namespace zyl {
namespace {

using nlohmann::json;
using test::copyDatafile;
using test::linesOf;
using test::readPng;
using test::readText;
using test::runZyl;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

// A blank field between two separators is kept as an empty string, but a separator at the very end
// adds no field: "a,,b," gives three fields, the second of them empty.
std::vector<std::string> fieldsOf(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);)
        fields.push_back(field);
    return fields;
}

// The numbers of dataset k as the datafile's text holds them, read by the
// test itself.
std::vector<double> datasetNumbers(const std::string& datafile, int k)
{
    // The heading is sought with its colon and only at the start of a line, so dataset 1 is not
    // confused with a longer number. The line after it gives the count; std::stoi stops at the
    // first character that is no digit, so " 15 = SAMPLE SIZE" reads as 15. The values follow one
    // to a line, and at() throws if the text ends before the count is reached.
    std::vector<double> numbers;
    const auto lines = linesOf(datafile);
    const std::string heading = "DATASET #" + std::to_string(k) + ":";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(heading, 0) != 0)
            continue;
        const int count = std::stoi(lines.at(i + 1));
        for (int j = 0; j < count; ++j)
            numbers.push_back(std::stod(lines.at(i + 2 + static_cast<std::size_t>(j))));
    }
    return numbers;
}

struct Moments {
    double mean, sd;
};
// The spread is the sample standard deviation, with n - 1 as divisor, so at least two values are
// needed. For 1, 2, 3 the mean is 2, the squares add up to 2 and sd is 1.
Moments momentsOf(const std::vector<double>& v)
{
    double sum = 0;
    for (const double x : v)
        sum += static_cast<float>(x);  // the datafile's numbers are singles
    const double mean = sum / static_cast<double>(v.size());
    double squares = 0;
    for (const double x : v)
        squares += (static_cast<float>(x) - mean) * (static_cast<float>(x) - mean);
    return {mean, std::sqrt(squares / static_cast<double>(v.size() - 1))};
}

// Strips spaces only, at both ends; a text of nothing but spaces gives an empty one. For "  1.25 "
// the first kept index is 2, the last is 5, and four characters are returned.
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string twoDecimals(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// The list is taken by value, so the caller's words stay as they were: {"CMP", "--target", "10"}
// is run as stats CMP --target 10 --json. The status check does not stop the helper; output that
// is no JSON then makes json::parse throw, which fails the test as well.
json statsJson(const fs::path& dir, std::vector<std::string> args)
{
    args.insert(args.begin(), "stats");
    args.push_back("--json");
    const auto r = runZyl(dir, args);
    EXPECT_EQ(r.status, 0) << r.err;
    return json::parse(r.out);
}

TEST(StatsBatch, JsonFiguresAgreeWithTheNumbersAndThePlotsRows)
{
    TempDir dir;
    copyDatafile(dir.path, "CMP");
    const std::string datafile = readText(dir.path / "CMP.ZYL");
    const json doc = statsJson(dir.path, {"CMP"});
    EXPECT_EQ(doc["datafile"], "CMP");
    EXPECT_EQ(doc["title"], "COMPARISON");
    EXPECT_EQ(doc["lsl"], 6.0);
    EXPECT_EQ(doc["usl"], 14.0);
    // This must be an ASSERT: indexing a const json array past its end is not checked, and the
    // loop below reads the first two entries.
    ASSERT_EQ(doc["datasets"].size(), 5u);

    const auto plot = runZyl(dir.path, {"plot", "CMP", "--png", "cmp.png"});
    ASSERT_EQ(plot.status, 0) << plot.err;
    const auto rows = linesOf(plot.out);
    // Row 0 of the plot is its heading line, so dataset k stands in row k there but at index k - 1
    // in the JSON.
    for (int k = 1; k <= 2; ++k) {
        const json& d = doc["datasets"][static_cast<std::size_t>(k - 1)];
        const std::vector<double> numbers = datasetNumbers(datafile, k);
        const Moments m = momentsOf(numbers);
        EXPECT_EQ(d["number"], k);
        EXPECT_EQ(d["legend"], "MACHINE " + std::to_string(k));
        EXPECT_EQ(d["n"], static_cast<int>(numbers.size()));
        // The tolerances of the average and the deviation are relative to the figure itself, with
        // more room for the deviation because its squared differences gather more rounding.
        EXPECT_NEAR(d["average"].get<double>(), m.mean, 1e-12 * m.mean);
        EXPECT_NEAR(d["sd"].get<double>(), m.sd, 1e-10 * m.sd);
        // The extremes are compared exactly, and without the cast to single that momentsOf makes,
        // so the JSON has to give back the number as the datafile's text spells it.
        EXPECT_EQ(d["min"].get<double>(), *std::min_element(numbers.begin(), numbers.end()));
        EXPECT_EQ(d["max"].get<double>(), *std::max_element(numbers.begin(), numbers.end()));
        // The 6 and 14 are the limits checked above. With a mean of 11 and sd 1, Cp would be 8 / 6
        // = 1.3333 and Cpk, which takes the nearer limit, min(5, 3) / 3 = 1.
        EXPECT_NEAR(d["cp"].get<double>(), (14 - 6) / (6 * m.sd), 1e-5);
        EXPECT_NEAR(d["cpk"].get<double>(), std::min(m.mean - 6, 14 - m.mean) / (3 * m.sd), 1e-5);
        // The row of the plot: symbol, legend, N, AVG, SD, %UND, %OVR, CP, CPK.
        const auto row = fieldsOf(rows.at(static_cast<std::size_t>(k)), '\t');
        ASSERT_EQ(row.size(), 9u) << rows.at(static_cast<std::size_t>(k));
        // The plot's row carries two decimals, so the JSON figure is rounded the same way and the
        // two are compared as text, once the padding of the column is gone.
        EXPECT_EQ(trimmed(row[5]), twoDecimals(d["under_percent"].get<double>()));
        EXPECT_EQ(trimmed(row[6]), twoDecimals(d["over_percent"].get<double>()));
        EXPECT_EQ(trimmed(row[7]), twoDecimals(d["cp"].get<double>()));
        EXPECT_EQ(trimmed(row[8]), twoDecimals(d["cpk"].get<double>()));
    }
    EXPECT_FALSE(doc.contains("comparison"));  // not configured
}

TEST(StatsBatch, OneLimitLeavesCpNullAndTheCsvCarriesTheSameFigures)
{
    TempDir dir;
    copyDatafile(dir.path, "UPPER");
    const json doc = statsJson(dir.path, {"UPPER"});
    EXPECT_TRUE(doc["lsl"].is_null());
    const json& first = doc["datasets"][0];
    // Cp and the share below the limit need the lower limit, which this datafile lacks; Cpk can
    // still be worked out from the upper side alone.
    EXPECT_TRUE(first["cp"].is_null());
    EXPECT_TRUE(first["under_percent"].is_null());
    EXPECT_TRUE(first["cpk"].is_number());

    const auto r = runZyl(dir.path, {"stats", "UPPER", "--csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 1 + doc["datasets"].size());
    const auto header = fieldsOf(lines[0], ',');
    const auto row = fieldsOf(lines[1], ',');
    // Columns are found by their header name, so their order may change freely. A missing name is
    // reported by the EXPECT and then points one past the header, where at() throws unless the row
    // is longer than the header.
    const auto column = [&](const std::string& name) {
        const auto at = std::find(header.begin(), header.end(), name);
        EXPECT_NE(at, header.end()) << name;
        return row.at(static_cast<std::size_t>(at - header.begin()));
    };
    // What is null in the JSON is an empty field in the CSV. The figures below are compared
    // exactly, so both forms must print enough digits to read back as the same double.
    EXPECT_EQ(column("cp"), "");
    EXPECT_EQ(std::stod(column("cpk")), first["cpk"].get<double>());
    EXPECT_EQ(std::stod(column("average")), first["average"].get<double>());
    EXPECT_EQ(std::stoi(column("n")), first["n"].get<int>());
}

TEST(StatsBatch, PlotsACsvWithTheHeaderGivenAndAScaleOfItsOwn)
{
    TempDir dir;
    writeText(dir.path / "m.csv", "9.7,11.2\n10.1,10.8\n10.4,11.5\n9.9,11.0\n");
    const auto r =
        runZyl(dir.path, {"plot", "m.csv", "--lsl", "9", "--usl", "12", "--title", "bore", "--png", "m.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readPng(dir.path / "m.png").width, 640);
    EXPECT_NE(r.err.find("zyl: scale 9.0 to 14.0, 1 decimal place, LIN, worked out from the numbers"),
              std::string::npos)
        << r.err;
    const auto rows = linesOf(r.out);
    ASSERT_EQ(rows.size(), 3u) << r.out;  // two columns, two datasets
    EXPECT_EQ(rows[0].rfind("FILE: M\t", 0), 0u);
    // Plotting straight from a CSV must leave no datafile behind in the folder.
    for (const auto& entry : fs::directory_iterator(dir.path))
        EXPECT_NE(entry.path().extension(), ".ZYL") << entry.path();

    const json doc = statsJson(dir.path, {"m.csv", "--lsl", "9", "--usl", "12", "--title", "bore"});
    // The title given in lower case comes back in capitals.
    EXPECT_EQ(doc["title"], "BORE");
    EXPECT_EQ(doc["scale"]["min"], 9.0);
    EXPECT_EQ(doc["datasets"][1]["n"], 4);
}

TEST(StatsBatch, OneColumnWithALegendIsOneDataset)
{
    TempDir dir;
    writeText(dir.path / "one.csv", "WIDTH\r\n4.1\r\n4.4\r\n3.9\r\n4.0\r\n4.2\r\n4.6\r\n");
    const auto imported = runZyl(dir.path, {"import", "one.csv", "ONE", "--legend"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // Taken before the plot and the statistics run, so that the comparison at the end covers both
    // of them.
    const std::string before = readText(dir.path / "ONE.ZYL");
    const auto plot = runZyl(dir.path, {"plot", "ONE", "--png", "one.png"});
    ASSERT_EQ(plot.status, 0) << plot.err;
    EXPECT_NE(plot.err.find("worked out from the numbers"), std::string::npos);
    EXPECT_EQ(readPng(dir.path / "one.png").width, 640);
    const json doc = statsJson(dir.path, {"ONE"});
    ASSERT_EQ(doc["datasets"].size(), 1u);
    EXPECT_EQ(doc["datasets"][0]["legend"], "WIDTH");
    EXPECT_EQ(doc["datasets"][0]["n"], 6);
    // The scale worked out was for those runs: the datafile keeps its blank one.
    EXPECT_EQ(readText(dir.path / "ONE.ZYL"), before);
}

TEST(StatsBatch, StandardInputAndOutput)
{
    TempDir dir;
    writeText(dir.path / "in.csv", "A\n1.5\n2.5\n2.0\n");
    const auto stats = runZyl(dir.path, {"stats", "-", "--legend", "--json"}, {}, "in.csv");
    ASSERT_EQ(stats.status, 0) << stats.err;
    const json doc = json::parse(stats.out);
    EXPECT_EQ(doc["datafile"], "STDIN");
    // Exact equality is fair here: the numbers add up to 6, and 6 / 3 has no rounding.
    EXPECT_EQ(doc["datasets"][0]["average"], 2.0);

    copyDatafile(dir.path, "CMP");
    const auto plot = runZyl(dir.path, {"plot", "CMP", "--png", "-"});
    ASSERT_EQ(plot.status, 0) << plot.err;
    EXPECT_EQ(plot.out.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The captured bytes are written back to a file and decoded, which shows that the whole
    // picture came through standard output and not just its signature.
    writeText(dir.path / "piped.png", plot.out);
    EXPECT_EQ(readPng(dir.path / "piped.png").width, 640);
    // With the picture on standard output the statistics rows move to standard error, or they
    // would corrupt the image.
    EXPECT_EQ(plot.err.rfind("FILE: CMP\t", 0), 0u) << plot.err;
    EXPECT_FALSE(fs::exists(dir.path / "CMP.png"));

    const auto pdf = runZyl(dir.path, {"plot", "CMP", "--pdf", "-"});
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(pdf.out.substr(0, 5), "%PDF-");

    // The hard copy of numbers from standard input, for the plotter.
    const auto job = runZyl(dir.path, {"hardcopy", "-", "--legend", "--device", "5", "--out", "job.plt"}, {}, "in.csv");
    ASSERT_EQ(job.status, 0) << job.err;
    EXPECT_NE(readText(dir.path / "job.plt").find("PU"), std::string::npos);
    EXPECT_NE(job.out.find("standard input"), std::string::npos) << job.out;
}

TEST(StatsBatch, RefusalsLeaveStandardOutputEmpty)
{
    TempDir dir;
    copyDatafile(dir.path, "CMP");
    writeText(dir.path / "words.csv", "A,B\nx,y\n");
    writeText(dir.path / "wide.csv", "1,2,3,4,5,6\n");
    // Each request has at least two words, since the messages below print args[1]. The cases cover
    // missing sources, words in place of numbers, two forms or two pictures competing for one
    // output, unusable option values, and six columns where a datafile has five datasets.
    const std::vector<std::vector<std::string>> requests = {
        {"stats", "NOSUCH"},
        {"stats", "missing.csv", "--json"},
        {"stats", "words.csv", "--legend", "--json"},
        {"stats", "CMP", "--json", "--csv"},
        {"stats", "CMP", "--lsl", "abc", "--json"},
        {"stats", "CMP", "--title", "A TITLE LONGER THAN SIXTEEN"},
        {"stats", "CMP", "--lsl", "20", "--json"},  // the form's check of the pair
        {"plot", "CMP", "--png", "-", "--svg", "-"},
        {"stats", "CMP", "--legend"},
        {"stats", "wide.csv"},
        {"import", "wide.csv", "WIDE"},
    };
    for (const auto& args : requests) {
        const auto r = runZyl(dir.path, args);
        EXPECT_EQ(r.status, 2) << args[1] << " " << r.err;
        EXPECT_EQ(r.out, "") << args[1];
        EXPECT_EQ(linesOf(r.err).size(), 1u) << r.err;
    }
}

// R's datasets written as datafiles by the import: the normality tests equal
// R's shapiro.test and nortest::ad.test to 4 significant digits, the
// intervals follow from the program's own Cp, Cpk and n, and the parts per
// million from the limits.
TEST(StatsBatch, PeerFiguresOfRsDatasets)
{
    TempDir dir;
    for (const test::NormalityReference& ref : test::normalityReferences) {
        // Sets that do not fit into one dataset are left out, as are those of fewer than three
        // values, too few for the Shapiro-Wilk test.
        if (ref.values.size() > static_cast<std::size_t>(maxDatasetValues) || ref.values.size() < 3)
            continue;
        std::string csv;
        for (const double v : ref.values) {
            char text[32];
            std::snprintf(text, sizeof text, "%.15g\n", v);
            csv += text;
        }
        writeText(dir.path / "r.csv", csv);
        // Every round imports under the same name, so from the second one on the datafile already
        // exists and has to be overwritten.
        const auto imported = runZyl(dir.path, {"import", "r.csv", "R", "--overwrite"});
        ASSERT_EQ(imported.status, 0) << imported.err;
        const json doc = statsJson(dir.path, {"R"});
        const json& d = doc["datasets"][0];
        const auto near4 = [&](const json& value, double expected, const char* what) {
            // Half a unit of the fourth digit; the datafile holds singles.
            EXPECT_NEAR(value.get<double>(), expected, 5e-4 * std::fabs(expected)) << ref.name << " " << what;
        };
        near4(d["shapiro_wilk"]["w"], ref.w, "W");
        near4(d["shapiro_wilk"]["p"], ref.swP, "SW p");
        // A reference without A2 stands for a sample where the program must give null. Where A2 is
        // present its p value must be too, as it is read without a check.
        if (ref.a2) {
            near4(d["anderson_darling"]["a2"], *ref.a2, "A2");
            near4(d["anderson_darling"]["p"], *ref.adP, "AD p");
        } else {
            EXPECT_TRUE(d["anderson_darling"].is_null()) << ref.name;
        }
    }
}

TEST(StatsBatch, IntervalsCpmAndPpmFromTheProgramsOwnFigures)
{
    TempDir dir;
    copyDatafile(dir.path, "CMP");
    const json doc = statsJson(dir.path, {"CMP", "--target", "10"});
    const json& d = doc["datasets"][0];
    const double cp = d["cp"], cpk = d["cpk"], n = d["n"], sd = d["sd"], mean = d["average"];
    // R: qchisq(c(0.025, 0.975), 14) and qnorm(0.975).
    EXPECT_NEAR(d["cp_interval"][0].get<double>(), cp * std::sqrt(5.62872610304 / 14), 1e-9);
    // The 14 is n - 1, so these constants hold only while dataset 1 of CMP has 15 values. The
    // interval then runs from about 0.634 to 1.366 times Cp.
    EXPECT_NEAR(d["cp_interval"][1].get<double>(), cp * std::sqrt(26.118948045 / 14), 1e-9);
    // The normal approximation for Cpk. With n = 15 and Cpk = 1 the root is that of 1/135 + 1/28,
    // about 0.208, which gives a half width of about 0.407.
    const double half = 1.95996398454 * std::sqrt(1 / (9 * n) + cpk * cpk / (2 * (n - 1)));
    EXPECT_NEAR(d["cpk_interval"][0].get<double>(), cpk - half, 1e-9);
    // The 8 is the distance between the limits, 14 - 6. A mean away from the target of 10 widens
    // the divisor, so Cpm equals Cp only when the mean is on target.
    EXPECT_NEAR(d["cpm"].get<double>(), 8 / (6 * std::sqrt(sd * sd + (mean - 10) * (mean - 10))), 1e-9);
    EXPECT_EQ(d["ppm"]["observed_under"], 0.0);
    // The expected share is the lower tail of a normal curve with the sample's own mean and sd: a
    // mean 3 sd above the limit gives about 1350 parts per million.
    EXPECT_NEAR(d["ppm"]["expected_under"].get<double>(), 1e6 * 0.5 * std::erfc((mean - 6) / sd / std::sqrt(2.0)),
                1e-6);
    // No target: no Cpm.
    EXPECT_TRUE(statsJson(dir.path, {"CMP"})["datasets"][0]["cpm"].is_null());
}

}  // namespace
}  // namespace zyl
