// zyl validate from the build folder: every reference case through zyl
// stats --json passes and is listed, and the --json form says the same.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/PlotFixture.h"
#include "support/CommandOutput.h"

namespace zyl {
namespace {

using nlohmann::json;
using test::runZyl;
using test::TempDir;

TEST(Validate, EveryReferenceCasePassesAndIsListed)
{
    TempDir dir;
    const auto r = runZyl(dir.path, {"validate"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    for (const char* line :
         {"PASS NumAcc1 datasets.0.capability.mean expected 10000002 ",
          "PASS NumAcc2 datasets.0.capability.sd_overall expected 0.1 ",
          "PASS NumAcc3 datasets.0.capability.sd_overall expected 0.1 ",
          "PASS NumAcc4 datasets.0.capability.mean expected 10000000.2 ",
          "PASS R-capability datasets.0.capability.cpk ", "PASS R-capability datasets.0.shapiro_wilk.p "})
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    EXPECT_EQ(r.out.find("FAIL"), std::string::npos);

    const auto j = runZyl(dir.path, {"validate", "--json"});
    const json document = json::parse(j.out);
    EXPECT_EQ(document["failed"], 0);
    EXPECT_EQ(document["passed"], document["checks"].size());
    EXPECT_NE(runZyl(dir.path, {"validate", "--csv"}).status, 0) << "--csv is refused";

    const auto pdf = runZyl(dir.path, {"validate", "--pdf", "report.pdf"});
    EXPECT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(test::readText(dir.path / "report.pdf").substr(0, 5), "%PDF-");
    // The filed report says what made it and when in its information too.
    const std::string info = test::commandOutput("pdfinfo '" + (dir.path / "report.pdf").string() + "'");
    for (const char* entry : {"Title:           Validation of zyl", "Subject:         Validation report: ",
                              "Creator:         Velmaris zyl ", "CreationDate:    "})
        EXPECT_NE(info.find(entry), std::string::npos) << entry << "\n" << info;
}

}  // namespace
}  // namespace zyl
