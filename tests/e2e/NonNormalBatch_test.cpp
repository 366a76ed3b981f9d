// zyl stats for data that are not normal, run as a pipeline would, on the
// Weibull sample of tests/stats/reference/distribution_fits.R against R
// (MASS::fitdistr, qweibull and pweibull, goftest::ad.test, MASS::boxcox;
// tests/stats/reference/boxcox_percentile.R): the fit's figures in the
// capability object, the identification table, the transformations and the
// refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using nlohmann::json;
using test::runZyl;
using test::TempDir;
using test::writeText;

// Every test gets a fresh folder with the same 50 values, which run from 0.104 to 7.496. They all
// lie inside the limits 0.1 and 8, so any share beyond a limit comes from the fitted distribution
// and not from counting values.
class NonNormalBatch : public ::testing::Test {
protected:
    NonNormalBatch()
    {
        writeText(dir.path / "w.csv",
                  "0.213\n2.86\n4.715\n5.337\n3.674\n1.274\n3.137\n0.369\n4.235\n2.589\n4.186\n3.753\n1.351\n4.947\n2."
                  "613\n5.105\n2.174\n7.496\n0.247\n3.257\n1.869\n3.372\n0.104\n0.768\n0.215\n5.409\n1.916\n2.457\n0."
                  "377\n3.027\n1.713\n3.552\n4.076\n4.08\n2.946\n1.043\n2.426\n1.28\n1.08\n2.598\n1.244\n2.933\n1."
                  "403\n2.685\n0.777\n3.242\n5.136\n1.174\n0.806\n0.411\n");
    }

    // Adds the shared limits and JSON output to the options of the test and returns the first
    // dataset. The status is checked with EXPECT because ASSERT cannot be used in a function that
    // returns a value; output that is no JSON throws in parse and fails the test.
    json dataset(std::vector<std::string> args, int status = 0)
    {
        args.insert(args.begin(), {"stats", "w.csv", "--lsl", "0.1", "--usl", "8", "--json"});
        const auto r = runZyl(dir.path, args);
        EXPECT_EQ(r.status, status) << r.err;
        return json::parse(r.out)["datasets"][0];
    }

    TempDir dir;
};

// The tolerance is relative and chosen by the caller, as the figures differ in how exactly two
// programs agree on them. Testing for a number first turns a null into a readable failure instead
// of an exception from get.
void expectR(const json& value, double reference, double relative, const std::string& what)
{
    ASSERT_TRUE(value.is_number()) << what << ": " << value;
    EXPECT_NEAR(value.get<double>(), reference, relative * std::fabs(reference)) << what;
}

TEST_F(NonNormalBatch, AWeibullFitGivesThePercentileFigures)
{
    const json c = dataset({"--distribution", "weibull"})["capability"];
    EXPECT_EQ(c["distribution"], "weibull");
    expectR(c["parameters"]["shape"], 1.44188754398, 1e-5, "shape");
    expectR(c["parameters"]["scale"], 2.79738211037, 1e-5, "scale");
    // The log-likelihood is flat at its maximum, so small differences in the fitted shape and
    // scale hardly move it. That is why it can be held to 1e-9 while the parameters get 1e-5.
    expectR(c["log_likelihood"], -92.6439814706, 1e-9, "log-likelihood");
    expectR(c["anderson_darling"]["a2"], 0.628085152025, 1e-3, "a2");
    EXPECT_TRUE(c["anderson_darling"]["p"].is_number());
    // The percentiles at 0.135 % and 99.865 % take the place of the six sigma spread. For this fit
    // they are about 0.029 and 10.363, so Pp is 7.9 / 10.334 = 0.764. Ppl and Ppk measure from the
    // median, about 2.17; the upper side gives the smaller figure and so becomes Ppk.
    expectR(c["pp"], 0.764442677441, 1e-5, "pp");
    expectR(c["ppl"], 0.96666059022, 1e-5, "ppl");
    expectR(c["ppk"], 0.711605108054, 1e-5, "ppk");
    // The fitted Weibull below 0.1 is 1 - exp(-(0.1 / 2.797)^1.442), about 0.00817, or 8169 parts
    // per million, although no value of the sample lies there.
    expectR(c["ppm_overall"]["below"], 8168.95823936, 1e-5, "ppm below");
    expectR(c["ppm_overall"]["above"], 10569.7552917, 1e-5, "ppm above");
    // No sigma within for a Weibull: the figures from it are null.
    EXPECT_TRUE(c["cpk"].is_null() && c["ppm_within"]["total"].is_null() && c["intervals"]["ppk"].is_null());
}

TEST_F(NonNormalBatch, TheIdentificationTableIsRankedAndTheBestIsItsFirst)
{
    const json d = dataset({"--fit-all", "--distribution", "best"});
    ASSERT_EQ(d["fits"].size(), 13u);
    double last = 0;
    // Rows with a null rank take no part in the order and are skipped. Among the others the
    // Anderson-Darling statistic may stay equal but must not fall, so the smallest comes first.
    for (const json& row : d["fits"]) {
        if (row["rank"].is_null())
            continue;
        EXPECT_GE(row["anderson_darling"]["a2"].get<double>(), last) << row["distribution"];
        last = row["anderson_darling"]["a2"].get<double>();
    }
    // Ties the two options together: the distribution used for the capability must be the one at
    // the head of the table from the same run.
    EXPECT_EQ(d["capability"]["distribution"], d["fits"][0]["distribution"]);
    EXPECT_NE(d["capability"]["rule"].get<std::string>().find("Anderson-Darling"), std::string::npos);

    const auto csv = runZyl(dir.path, {"stats", "w.csv", "--usl", "8", "--fit-all", "--csv"});
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(test::linesOf(csv.out).size(), 14u);  // the header and a row a distribution
}

TEST_F(NonNormalBatch, TransformationsGiveTheNormalFiguresOfTheTransformedValues)
{
    const json boxcox = dataset({"--boxcox", "auto"})["capability"];
    expectR(boxcox["boxcox"]["lambda"], 0.5318418605, 1e-5, "lambda");
    EXPECT_EQ(boxcox["boxcox"]["rounded"], 0.5);
    // The limits are transformed with the estimated lambda and not the rounded one. For the upper
    // limit 8, 0.5318 gives about 3.80, whereas 0.5 would give 3.66, so the tight tolerance tells
    // them apart.
    const double lambda = boxcox["boxcox"]["lambda"].get<double>();
    expectR(boxcox["transformed_limits"]["usl"], (std::pow(8, lambda) - 1) / lambda, 1e-12, "usl");
    EXPECT_TRUE(boxcox["cpk"].is_number() && boxcox["ppk"].is_number());

    // Lambda 0 is the logarithm, the limit of (x^lambda - 1) / lambda, where the formula itself
    // would divide by zero. The lower limit 0.1 becomes about -2.303.
    const json given = dataset({"--boxcox", "0"})["capability"];
    EXPECT_EQ(given["boxcox"]["estimated"], false);
    expectR(given["transformed_limits"]["lsl"], std::log(0.1), 1e-12, "log lsl");

    const json johnson = dataset({"--johnson"})["capability"];
    // Streams the refusal so that a failed fit shows its reason in the test output.
    EXPECT_TRUE(johnson["johnson"]["family"].is_string()) << johnson["refusal"];
    EXPECT_TRUE(johnson["anderson_darling"]["p"].is_number());
}

TEST_F(NonNormalBatch, ChoicesThatCannotBeMadeAreRefused)
{
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each message is only a part of what is expected on standard error, enough to tell which
    // choice was refused.
    const Case cases[] = {
        {{"--distribution", "cauchy"}, "--distribution"},
        {{"--boxcox", "7"}, "lambda from -5 to 5"},
        {{"--boxcox", "auto", "--johnson"}, "exclude each other"},
        {{"--fit-all", "--johnson"}, "--fit-all"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"stats", "w.csv"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runZyl(dir.path, args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // Values at or below 0 have no Weibull: the fit is refused with its
    // reason, and a requirement on it is insufficient (status 3).
    writeText(dir.path / "n.csv", "-1\n2\n3\n4\n");
    // Unlike the choices refused above with status 2 and no output, a fit that fails on the data
    // still yields the JSON object, with the reason in it and null figures.
    const auto r = runZyl(
        dir.path, {"stats", "n.csv", "--usl", "8", "--distribution", "weibull", "--json", "--require", "ppk>=1"});
    EXPECT_EQ(r.status, 3) << r.err;
    const json c = json::parse(r.out)["datasets"][0]["capability"];
    EXPECT_NE(c["refusal"].get<std::string>().find("above 0"), std::string::npos);
    EXPECT_TRUE(c["ppk"].is_null());
}

// The plot on a distribution's paper names the fit and its percentile
// figures; what has no paper or no room on it is refused.
TEST_F(NonNormalBatch, PlotOnADistributionsPaper)
{
    // The axis starts at 0.1, which is above 0 and below the smallest value, 0.104; the last case
    // below shows that a minimum of 0 is refused on this paper.
    const auto drawn = runZyl(dir.path, {"plot", "w.csv", "--lsl", "0.1", "--usl", "8", "--scale", "lin", "--min",
                                         "0.1", "--max", "8", "--distribution", "weibull", "--png", "w.png"});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_TRUE(std::filesystem::exists(dir.path / "w.png"));
    EXPECT_NE(drawn.out.find("PAPER: weibull shape "), std::string::npos) << drawn.out;
    EXPECT_NE(drawn.out.find("  Ppk "), std::string::npos) << drawn.out;
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--distribution", "gamma"}, "the gamma has no probability paper"},
        {{"--distribution", "best"}, "--distribution NAME alone"},
        {{"--distribution", "weibull", "--scale", "lin", "--min", "0", "--max", "8"}, "give a --min above 0"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"plot", "w.csv", "--png", "r.png"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runZyl(dir.path, args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // All cases share the folder and the name r.png, so a picture written by one refused run
        // would also fail the cases after it.
        EXPECT_FALSE(std::filesystem::exists(dir.path / "r.png"));
    }
}

}  // namespace
}  // namespace zyl
