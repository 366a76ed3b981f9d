// The batch verbs that print, run as a user runs them: where the job goes
// (--out, a port target, a new file of its own), refusals, and a failing
// device, which leaves the datafile as it was.
#include <gtest/gtest.h>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using test::copyDatafile;
using test::readText;
using test::runZyl;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

int pages(const std::string& listing)
{
    int n = 0;
    for (std::size_t p = listing.find(" DATASET #"); p != std::string::npos; p = listing.find(" DATASET #", p + 1))
        ++n;
    return n;
}

TEST(ListingBatch, WritesTheListingToOutAndRefusesToReplaceIt)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string before = readText(dir.path / "MIXED.ZYL");
    const auto r = runZyl(dir.path, {"listing", "MIXED", "--out", "mixed.txt", "--clock", "12-22-2026 10:00:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "listing of MIXED.ZYL written to mixed.txt\n");
    const std::string listing = readText(dir.path / "mixed.txt");
    EXPECT_GT(pages(listing), 0);
    EXPECT_NE(listing.find("| DATE: 12-22-2026"), std::string::npos);
    EXPECT_NE(listing.find("| DATAFILE: MIXED.ZYL"), std::string::npos);
    EXPECT_EQ(listing.back(), '\f');
    EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), before);

    const auto again = runZyl(dir.path, {"listing", "MIXED", "--out", "mixed.txt"});
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("--overwrite"), std::string::npos);
    EXPECT_EQ(runZyl(dir.path, {"listing", "MIXED", "--out", "mixed.txt", "--overwrite"}).status, 0);
}

TEST(ListingBatch, WithoutTargetTheJobGetsANewFileNamedOnTheReport)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    writeText(dir.path / "LPT1-0001.PRN", "older");
    const auto r = runZyl(dir.path, {"listing", "MIXED"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "listing of MIXED.ZYL sent to LPT1 (LPT1-0002.PRN)\n");
    EXPECT_EQ(readText(dir.path / "LPT1-0001.PRN"), "older");
    EXPECT_GT(pages(readText(dir.path / "LPT1-0002.PRN")), 0);
}

TEST(ListingBatch, APortTargetAndAFailingCommand)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string before = readText(dir.path / "MIXED.ZYL");
    const auto piped = runZyl(dir.path, {"listing", "MIXED", "--port", "LPT1=|cat > piped.txt"});
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_GT(pages(readText(dir.path / "piped.txt")), 0);

    const auto failing = runZyl(dir.path, {"listing", "MIXED", "--port", "LPT1=|cat >/dev/null; exit 1"});
    EXPECT_EQ(failing.status, 1);
    EXPECT_NE(failing.err.find("DEVICE FAULT"), std::string::npos) << failing.err;
    EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), before);
}

TEST(ListingBatch, Refusals)
{
    TempDir dir;
    writeText(dir.path / "NOT.ZYL", "1,2,3\r\n");
    EXPECT_EQ(runZyl(dir.path, {"listing", "MISSING"}).status, 2);
    const auto r = runZyl(dir.path, {"listing", "NOT"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "Datafile not in correct format\n");
    EXPECT_EQ(runZyl(dir.path, {"listing", "NOT", "--port", "LPT9=x"}).status, 2);
}

}  // namespace
}  // namespace zyl
