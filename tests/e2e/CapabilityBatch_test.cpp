// The capability analysis of zyl stats run as a pipeline would: the figures
// of the sample of tests/stats/reference/capability.R written as a CSV,
// against R's textbook formulas, in the JSON document, the CSV columns and
// the text block; the verdicts and their statuses; the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using nlohmann::json;
using test::linesOf;
using test::runZyl;
using test::TempDir;
using test::writeText;

// Twenty values from 9.5530 to 10.7628, one to a line and without a heading. All lie between the
// limits 9.4 and 11 that stats() sets, so the observed ppm are zero. The order matters too: moving
// ranges and subgroups are taken along it.
const char* const sampleCsv =
    "10.1592\n10.1878\n10.5032\n10.1525\n9.5530\n10.3496\n9.9734\n10.4336\n10.4264\n9.8701\n"
    "10.2502\n10.1912\n10.7628\n10.2734\n10.4106\n10.1955\n10.1570\n10.2962\n10.2367\n10.0216\n";

class CapabilityBatch : public ::testing::Test {
protected:
    CapabilityBatch() { writeText(dir.path / "s.csv", sampleCsv); }

    // Puts the common words before those of the test, so a test can give --lsl or --usl again and
    // have the later one count, as OneLimitGivesOnlyTheFiguresThatExist does with NONE. The list
    // is taken by value: the caller's args[1] stays its own for failure messages.
    test::RunResult stats(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"stats", "s.csv", "--lsl", "9.4", "--usl", "11"});
        return runZyl(dir.path, args);
    }

    // Expects status 0, so it suits requests without --require, whose verdicts may end in 3. The
    // check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
    // value; on output that is no JSON, json::parse throws and the test fails there.
    json capability(const std::vector<std::string>& args)
    {
        std::vector<std::string> all = args;
        all.push_back("--json");
        const auto r = stats(all);
        EXPECT_EQ(r.status, 0) << r.err;
        return json::parse(r.out)["datasets"][0]["capability"];
    }

    TempDir dir;
};

// The tolerance is relative: 0.961583981291 may be off by about 4.8e-7. fabs keeps it positive for
// the negative indices, and a reference of 0 would leave no tolerance at all. A null value ends
// this function but not the calling test.
void expectR(const json& value, double reference, const std::string& what)
{
    ASSERT_TRUE(value.is_number()) << what << ": " << value;
    EXPECT_NEAR(value.get<double>(), reference, 5e-7 * std::fabs(reference)) << what;  // six digits
}

TEST_F(CapabilityBatch, FiguresOfEveryValueAgreeWithR)
{
    const json c = capability({"--target", "10.1"});
    EXPECT_EQ(c["n"], 20);
    EXPECT_EQ(c["missing"], 0);
    expectR(c["mean"], 10.2202, "mean");
    expectR(c["sd_overall"], 0.252171015489, "sd_overall");
    // The value is compared with itself here, so this line holds the method, the subgroup size and
    // the absence of further keys; the number is checked on the next line.
    EXPECT_EQ(c["sigma_within"], json({{"value", c["sigma_within"]["value"]}, {"method", "mr"}, {"subgroup_size", 1}}));
    // The mean of the 19 moving ranges over d2(2): 0.305021 / 1.128379 = 0.270318.
    expectR(c["sigma_within"]["value"], 0.270317869672, "sigma_within");
    // The nearer limit decides, here the upper: (11 - 10.2202) / (3 * 0.270318) = 0.961584,
    // against 1.011402 on the lower side.
    expectR(c["cpk"], 0.961583981291, "cpk");
    expectR(c["ppk"], 1.03078195894, "ppk");
    // The target is off the middle of the limits, so its nearer distance counts, 10.1 - 9.4 = 0.7.
    // The spread is taken about the target with n - 1: sqrt(0.252171^2 + 20/19 * 0.1202^2) =
    // 0.280711, and 0.7 / (3 * 0.280711) = 0.831223.
    expectR(c["cpm"], 0.83122252303, "cpm");
    expectR(c["z_bench_within"], 2.7302348728, "z_bench_within");
    expectR(c["ppm_within"]["total"], 1205.84996249 + 1958.61089763, "ppm_within total");
    expectR(c["intervals"]["cpk"][0], 0.622740921004, "cpk interval");
    expectR(c["intervals"]["cpm"][1], 1.08213383777, "cpm interval");
    // A one-sided bound at the default 95 %, hence above the lower end of the two-sided interval:
    // 0.961584 - 1.644854 * 0.172882 = 0.677218, where the interval takes 1.959964 and gives
    // 0.622741.
    expectR(c["cpk_lower"], 0.677217920957, "cpk_lower");
    EXPECT_EQ(c["ppm_observed"], json({{"below", 0.0}, {"above", 0.0}, {"total", 0.0}}));

    // With a subgroup size and no --within the method changes from mr to pooled. The level 90
    // applies to the two-sided intervals and to the one-sided bounds alike.
    const json pooled = capability({"--target", "10.2", "--subgroup", "5", "--confidence", "90"});
    EXPECT_EQ(pooled["sigma_within"]["method"], "pooled");
    EXPECT_EQ(pooled["sigma_within"]["subgroup_size"], 5);
    EXPECT_EQ(pooled["intervals"]["level"], 90);
    expectR(pooled["sigma_within"]["value"], 0.256061155823, "pooled");
    expectR(pooled["cp"], 1.04141788242, "cp");
    expectR(pooled["intervals"]["cp"][0], 0.759931392946, "cp interval");
    expectR(pooled["ppk_lower"], 0.796162159903, "ppk_lower");
    // Five subgroups of four: their mean range 0.5259 over d2(4) = 2.05875 gives 0.255446.
    expectR(capability({"--subgroup", "4", "--within", "rbar"})["sigma_within"]["value"], 0.255446173375, "rbar");
    expectR(capability({"--subgroup", "4", "--within", "sbar"})["sigma_within"]["value"], 0.254830765875, "sbar");
    // The median of the 19 moving ranges, 0.3154, over 0.954.
    expectR(capability({"--within", "mrmedian"})["sigma_within"]["value"], 0.330607966457, "mrmedian");
}

TEST_F(CapabilityBatch, ACsvSourceGivesEveryValueAndItsSubgroupColumn)
{
    // 2500 values: the row keeps a datafile's 2000, the analysis all, at
    // the digits written (16777217.25 is no single).
    std::string many = "x\n";
    // Each term is a multiple of 0.25 and the total stays far below 2^53 quarters, so the sum is
    // exact and the mean can be held to a few units in the last place.
    double sum = 0;
    for (int i = 0; i < 2500; ++i) {
        const double x = 16777217.25 + (i % 7);
        // The whole part is written as an integer with .25 appended, since std::to_string of a
        // double would write six decimals.
        many += std::to_string(i % 7 + 16777217) + ".25\n";
        sum += x;
    }
    writeText(dir.path / "many.csv", many);
    const auto r = runZyl(dir.path, {"stats", "many.csv", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const json d = json::parse(r.out)["datasets"][0];
    EXPECT_EQ(d["n"], 2000);
    EXPECT_EQ(d["capability"]["n"], 2500);
    EXPECT_DOUBLE_EQ(d["capability"]["mean"].get<double>(), sum / 2500);

    // Lots 1, 1, 2, 2, 2, 1: width falls into runs of 2, 2 (its fifth cell
    // missing) and 1, a row without its lot is left out and counted.
    writeText(dir.path / "lots.csv", "lot,width\n1,1.5\n1,1.6\n2,1.4\n2,1.7\n2,NA\n1,1.8\n,1.9\n");
    // Goes past stats(), so no limits are given: sigma within is worked out without them.
    const auto lots = runZyl(dir.path, {"stats", "lots.csv", "--subgroup-column", "lot", "--json"});
    ASSERT_EQ(lots.status, 0) << lots.err;
    const json doc = json::parse(lots.out);
    EXPECT_TRUE(doc["datasets"][0]["capability"].is_null());  // the lots themselves
    const json& c = doc["datasets"][1]["capability"];
    EXPECT_EQ(c["n"], 5);
    // The NA cell and the row without a lot.
    EXPECT_EQ(c["missing"], 2);
    EXPECT_EQ(c["sigma_within"]["method"], "pooled");
    EXPECT_TRUE(c["sigma_within"]["subgroup_size"].is_null());
    // sqrt((0.005 + 0.045) / 2) / c4(3), c4(3) = sqrt(pi) / 2.
    EXPECT_NEAR(c["sigma_within"]["value"].get<double>(), std::sqrt(0.025) / (std::sqrt(std::acos(-1.0)) / 2), 1e-12);

    // Classes of a frequency dataset: their mid-points as written, as often as
    // their frequencies say, and no sigma within (their order is no order).
    writeText(dir.path / "classes.csv", "%F\n9.8\n5\n9.9\n11\n10\n16\n");
    const auto classes = runZyl(dir.path, {"stats", "classes.csv", "--legend", "--json"});
    ASSERT_EQ(classes.status, 0) << classes.err;
    const json f = json::parse(classes.out)["datasets"][0]["capability"];
    EXPECT_EQ(f["n"], 32);
    // 9.8 * 5 + 9.9 * 11 + 10 * 16 = 317.9 over 5 + 11 + 16 = 32 values.
    EXPECT_NEAR(f["mean"].get<double>(), 317.9 / 32, 1e-14);
    EXPECT_TRUE(f["sigma_within"]["value"].is_null());

    const auto unknown = runZyl(dir.path, {"stats", "lots.csv", "--subgroup-column", "batch", "--json"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("--subgroup-column batch"), std::string::npos) << unknown.err;
}

TEST_F(CapabilityBatch, OneLimitGivesOnlyTheFiguresThatExist)
{
    const json c = capability({"--usl", "NONE", "--target", "10.1", "--confidence", "99"});
    for (const char* name : {"cp", "cpu", "pp", "ppu"})
        EXPECT_TRUE(c[name].is_null()) << name;
    EXPECT_TRUE(c["intervals"]["cp"].is_null());
    EXPECT_TRUE(c["ppm_within"]["above"].is_null());
    // The lower side alone, (10.2202 - 9.4) / (3 * 0.270318); larger than with both limits, where
    // the upper side was the nearer one.
    expectR(c["cpk"], 1.01140187414, "cpk");
    expectR(c["ppm_within"]["total"], 1205.84996249, "ppm_within total");
    expectR(c["intervals"]["ppk"][1], 1.576219716, "ppk interval");

    // Below its upper limit the process is off: a negative Cpk, unclamped.
    const json off = capability({"--lsl", "NONE", "--usl", "10.2"});
    // (10.2 - 10.2202) / (3 * 0.270318) = -0.0249.
    expectR(off["cpk"], -0.0249089464248, "cpk");
    expectR(off["ppk"], -0.0267014562331, "ppk");
}

TEST_F(CapabilityBatch, TheCsvColumnsAndTheTextBlockCarryTheSameFigures)
{
    const json c = capability({});
    const auto csv = stats({"--csv"});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const auto lines = linesOf(csv.out);
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::string> header, row;
    for (auto [line, fields] : {std::pair{lines[0], &header}, std::pair{lines[1], &row}}) {
        // std::getline yields no field after a final comma: "a," gives one field, "a,," gives two.
        // The split knows no quotes, so it relies on fields without commas of their own.
        std::istringstream in(line + ",");  // so that a last empty field counts
        for (std::string field; std::getline(in, field, ',');)
            fields->push_back(field);
    }
    ASSERT_EQ(header.size(), row.size());
    // A missing column gives an empty string but also records a failure, so the checks for empty
    // fields below cannot pass on a column that is not there.
    const auto column = [&](const std::string& name) {
        const auto at = std::find(header.begin(), header.end(), name);
        EXPECT_NE(at, header.end()) << name;
        return at == header.end() ? std::string() : row[static_cast<std::size_t>(at - header.begin())];
    };
    // Compared without a tolerance: both formats must carry digits that read back as the same
    // double.
    EXPECT_EQ(std::stod(column("capability_cpk")), c["cpk"].get<double>());
    EXPECT_EQ(std::stod(column("capability_sigma_within_value")), c["sigma_within"]["value"].get<double>());
    EXPECT_EQ(column("capability_sigma_within_method"), "mr");
    EXPECT_EQ(std::stod(column("capability_intervals_ppk_high")), c["intervals"]["ppk"][1].get<double>());
    EXPECT_EQ(column("capability_cpm"), "");  // no target
    EXPECT_EQ(column("verdict"), "");         // no requirement

    const auto text = stats({});
    ASSERT_EQ(text.status, 0) << text.err;
    const auto rows = linesOf(text.out);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(rows[3], "CAPABILITY #1");
    EXPECT_NE(text.out.find("  sigma_within 0.270318 (mr, subgroups of 1)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("cpk 0.961584"), std::string::npos) << text.out;
}

TEST_F(CapabilityBatch, RequirementsGiveAVerdictAndTheStatus)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* verdict;
        const char* message;  // in the one line on standard error, or "" for none
    };
    // The sample has 20 values and the default minimum is 25, so a case must lower --min-n to get
    // its requirement judged. Failing and insufficient both end in status 3 and differ in the
    // verdict; cpm is null because no target is given.
    const Case cases[] = {
        {{"--require", "ppk>=1", "--require", "cpk_lower>=0.6", "--min-n", "20"}, 0, "pass", ""},
        {{"--require", "ppm_overall.total<=2000", "--min-n", "20"}, 0, "pass", ""},
        {{"--require", "cpk>=1", "--min-n", "20"}, 3, "fail", "cpk 0.961584 does not meet cpk>=1"},
        {{"--require", "ppk>=1"}, 3, "insufficient", "n 20 is below --min-n 25"},
        {{"--require", "cpm>=1", "--min-n", "20"}, 3, "insufficient", "cpm is null"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        const auto r = stats(args);
        EXPECT_EQ(r.status, c.status) << c.args[1] << " " << r.err;
        // The document is expected on standard output even when the status is 3.
        EXPECT_EQ(json::parse(r.out)["datasets"][0]["verdict"], c.verdict) << c.args[1];
        std::vector<std::string> errors;
        // Lines with "worked out" are left out of the count, so they may appear beside any
        // verdict.
        for (const std::string& line : linesOf(r.err))
            if (line.find("worked out") == std::string::npos)
                errors.push_back(line);
        if (*c.message == '\0') {
            EXPECT_TRUE(errors.empty()) << r.err;
            continue;
        }
        ASSERT_EQ(errors.size(), 1u) << r.err;
        // rfind from position 0 matches at the start of the line or not at all.
        EXPECT_EQ(errors[0].rfind(std::string("zyl: dataset 1: ") + c.verdict + ": ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
    }
}

TEST_F(CapabilityBatch, OptionsThatCannotBeMetAreRefused)
{
    // Every request has at least two words, as the failure messages below use args[1]. Several are
    // the refused neighbours of accepted ones: rbar works with --subgroup 4 but not without a
    // size, and mr not with one.
    const std::vector<std::vector<std::string>> requests = {
        {"--within", "rbar"},
        {"--within", "mr", "--subgroup", "5"},
        {"--within", "rbar", "--subgroup", "51"},
        {"--within", "range"},
        {"--subgroup", "0"},
        {"--subgroup", "4", "--subgroup-column", "LOT"},
        {"--confidence", "80"},
        {"--require", "cpk=1.33"},
        {"--require", "cpk>=high"},
        {"--require", "sigma_within_method>=1"},
        {"--require", "spread>=1"},
        {"--min-n", "-1"},
    };
    for (const auto& args : requests) {
        const auto r = stats(args);
        // Status 2 marks a request refused before any output, apart from the 3 of an unmet
        // requirement.
        EXPECT_EQ(r.status, 2) << args[1] << " " << r.err;
        EXPECT_EQ(r.out, "") << args[1];
        EXPECT_EQ(linesOf(r.err).size(), 1u) << r.err;
    }
    test::copyDatafile(dir.path, "CMP");
    EXPECT_EQ(runZyl(dir.path, {"stats", "CMP", "--subgroup-column", "LOT"}).status, 2);
}

}  // namespace
}  // namespace zyl
