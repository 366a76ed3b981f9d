// The provenance of zyl stats: the same input and options give the same
// document byte for byte, one byte more in the source changes its digest,
// every figure's method is named (the capability object's from its field
// notes), and the CSV rows carry it only on request.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using nlohmann::json;
using test::runZyl;
using test::TempDir;
using test::writeText;

// These 38 bytes are pinned by the literal SHA-256 in the first test, so any edit here needs a new
// digest there; the expected size follows by itself.
const char* const sampleCsv = "10.1\n10.4\n9.8\n10.0\n10.3\n9.9\n10.2\n10.1\n";

class Provenance : public ::testing::Test {
protected:
    Provenance() { writeText(dir.path / "s.csv", sampleCsv); }

    // A failed run is reported but does not stop the test, because gtest's ASSERT macros cannot be
    // used in a function that returns a value; callers still get whatever was printed.
    std::string statsOut(std::vector<std::string> args)
    {
        // The fixed arguments go in front, so {"--json"} runs as stats s.csv --lsl 9 --usl 11
        // --json, the order the options check expects.
        args.insert(args.begin(), {"stats", "s.csv", "--lsl", "9", "--usl", "11"});
        const auto r = runZyl(dir.path, args);
        EXPECT_EQ(r.status, 0) << r.err;
        return r.out;
    }

    TempDir dir;
};

TEST_F(Provenance, TheSameRunGivesTheSameDocumentAndTheSourceItsDigest)
{
    const std::string first = statsOut({"--json"});
    // Byte equality can hold because no timestamp is written unless --timestamp is given.
    EXPECT_EQ(statsOut({"--json"}), first);
    const json p = json::parse(first)["provenance"];
    EXPECT_EQ(p["program"], "zyl");
    EXPECT_FALSE(p["build"].get<std::string>().empty());
    EXPECT_EQ(p["source"], json({{"name", "s.csv"},
                                 {"size", std::string(sampleCsv).size()},
                                 {"sha256", "16bcb90482727fa4c7731f7d5b9672a55d2fd3b0fb03b0b3f67ffc35d13a98c7"}}))
        << "the digest as sha256sum gives it";
    EXPECT_EQ(p["options"], json({"stats", "s.csv", "--lsl", "9", "--usl", "11", "--json"}));
    EXPECT_EQ(p["configuration"]["2"], "3") << "the default sigma scale without a ZYL.CFG";
    EXPECT_FALSE(p.contains("timestamp"));

    // One more newline takes the source from 38 to 39 bytes and leaves the measured values alone.
    writeText(dir.path / "s.csv", std::string(sampleCsv) + "\n");
    const json changed = json::parse(statsOut({"--json"}))["provenance"]["source"];
    EXPECT_NE(changed["sha256"], p["source"]["sha256"]);
    EXPECT_EQ(changed["size"], p["source"]["size"].get<int>() + 1);
}

TEST_F(Provenance, EveryFigureNamesItsMethod)
{
    const json methods = json::parse(statsOut({"--json", "--timestamp"}))["provenance"]["methods"];
    EXPECT_NE(methods["sd"].get<std::string>().find("sample, n - 1"), std::string::npos);
    EXPECT_NE(methods["anderson_darling.p"].get<std::string>().find("D'Agostino and Stephens 1986"), std::string::npos);
    EXPECT_NE(methods["capability.sigma_within"].get<std::string>().find("MR-bar / d2(2)"), std::string::npos);
    const json withTime = json::parse(statsOut({"--json", "--timestamp"}))["provenance"];
    // The time differs from run to run, so only its length of 20 characters is compared.
    EXPECT_EQ(withTime["timestamp"].get<std::string>().size(), std::string("2027-01-05T03:14:00Z").size());
}

TEST_F(Provenance, TheCsvRowsCarryItAsOneCommentLineOnlyWhenAsked)
{
    const std::string plain = statsOut({"--csv"});
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(plain.rfind("number,", 0), 0u);
    const std::string commented = statsOut({"--csv", "--csv-provenance"});
    const std::size_t end = commented.find('\n');
    ASSERT_EQ(commented.rfind("# provenance: {", 0), 0u);
    // The text before the brace is 14 characters long, so the JSON runs from there to the line's
    // end.
    EXPECT_EQ(json::parse(commented.substr(14, end - 14))["program"], "zyl");
    EXPECT_EQ(commented.substr(end + 1), plain);
}

}  // namespace
}  // namespace zyl
