// zyl report --by of a small long table in rows of random order, with a
// characteristic the table of limits leaves out and a row of limits
// without data: the first page, read back with poppler, sums every
// characteristic up as zyl stats --by figures it, worst Cpk first, and a
// page follows for each characteristic with values.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/PlotFixture.h"
#include "plotmodel/CapabilityDocument.h"
#include "support/CommandOutput.h"

namespace zyl {
namespace {

using nlohmann::ordered_json;
using test::commandOutput;
using test::runZyl;
using test::TempDir;
using test::writeText;

// Four characteristics of eight values each, interleaved; "spare" has no
// limits and "ghost" no values.
const char* const longTable = "part,characteristic,value\n"
                              "1,bore,10.02\n1,width,20.31\n1,spare,3.1\n1,depth,5.004\n"
                              "2,depth,4.998\n2,bore,9.95\n2,width,19.72\n2,spare,3.3\n"
                              "3,width,20.05\n3,bore,10.07\n3,depth,5.001\n3,spare,2.9\n"
                              "4,bore,9.99\n4,depth,5.006\n4,spare,3.0\n4,width,20.44\n"
                              "5,spare,3.2\n5,width,19.61\n5,bore,10.04\n5,depth,4.995\n"
                              "6,bore,9.93\n6,width,20.18\n6,depth,5.002\n6,spare,3.05\n"
                              "7,depth,4.999\n7,spare,2.95\n7,bore,10.01\n7,width,19.88\n"
                              "8,width,20.26\n8,depth,5.003\n8,bore,9.97\n8,spare,3.15\n";
const char* const limitsTable = "characteristic,lsl,usl,require\n"
                                "bore,9.8,10.2,cpk>=1.33\nwidth,19,21,cpk>=1.33\n"
                                "depth,4.97,5.03,cpk>=1.33\nghost,1,2,\n";

// The text as typed: the font joins "ffi" into one glyph.
std::string withoutLigatures(std::string text)
{
    for (std::size_t at; (at = text.find("\uFB03")) != std::string::npos;)
        text.replace(at, std::string("\uFB03").size(), "ffi");
    return text;
}

class CharacteristicsReport : public ::testing::Test {
protected:
    CharacteristicsReport()
    {
        writeText(dir.path / "long.csv", longTable);
        writeText(dir.path / "spec.csv", limitsTable);
    }
    TempDir dir;
};

TEST_F(CharacteristicsReport, TheFirstPageSumsUpEachCharacteristicWorstFirst)
{
    const std::vector<std::string> by = {"--by",     "characteristic", "--order", "part",
                                         "--limits", "spec.csv",       "--min-n", "5"};
    std::vector<std::string> stats = {"stats", "long.csv", "--json"};
    stats.insert(stats.end(), by.begin(), by.end());
    const auto figures = runZyl(dir.path, stats);
    std::vector<std::string> report = {"report", "long.csv", "--pdf", "r.pdf", "--svg", "r.svg"};
    report.insert(report.end(), by.begin(), by.end());
    const auto r = runZyl(dir.path, report);
    // Two characteristics fail, one passes, two are insufficient: status 3, as zyl stats.
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(r.status, figures.status);

    const std::string pdf = (dir.path / "r.pdf").string();
    const std::string first = withoutLigatures(commandOutput("pdftotext -f 1 -l 1 -layout '" + pdf + "' -"));
    // The line of each characteristic holds its n, Cpk, Ppk and verdict.
    std::map<std::string, std::size_t> at;
    const ordered_json document = ordered_json::parse(figures.out);
    for (const auto& c : document["characteristics"]) {
        const std::string name = c["characteristic"];
        const std::size_t start = first.find("\n" + name + " ");
        ASSERT_NE(start, std::string::npos) << name << "\n" << first;
        const std::string line = first.substr(start + 1, first.find('\n', start + 1) - start - 1);
        const ordered_json& capability = c["capability"];
        for (const char* figure : {"n", "cpk", "ppk"})
            EXPECT_NE(line.find(capability.is_null() ? "-" : figureText(capability[figure])), std::string::npos)
                << name << " " << figure << ": " << line;
        EXPECT_NE(line.find(c["verdict"].is_null() ? "-" : c["verdict"].get<std::string>()), std::string::npos)
            << name << ": " << line;
        at[name] = start;
    }
    // Worst Cpk first; those without one last, in the order they came.
    const std::vector<std::string> order = {"width", "bore", "depth", "spare", "ghost"};
    ASSERT_EQ(at.size(), order.size());
    for (std::size_t k = 0; k + 1 < order.size(); ++k)
        EXPECT_LT(at.at(order[k]), at.at(order[k + 1])) << order[k] << " before " << order[k + 1];

    // A page for each characteristic with values, in the summary's order.
    EXPECT_NE(commandOutput("pdfinfo '" + pdf + "'").find("Pages:           5"), std::string::npos);
    const std::string second = commandOutput("pdftotext -f 2 -l 2 -layout '" + pdf + "' -");
    EXPECT_NE(second.find("characteristic width"), std::string::npos) << second;
    const std::string widthCpk = figureText(document["characteristics"][1]["capability"]["cpk"]);
    EXPECT_NE(second.find("Cpk " + widthCpk), std::string::npos) << second;
    EXPECT_NE(second.find("FAIL"), std::string::npos) << second;
    // The SVG is one drawing of the five A4 pages, one under the other.
    EXPECT_NE(test::readText(dir.path / "r.svg").find("height=\"4209.4"), std::string::npos);
}

TEST_F(CharacteristicsReport, RefusesAnHtmlFileAndBadLimits)
{
    const auto html =
        runZyl(dir.path, {"report", "long.csv", "--by", "characteristic", "--value", "value", "--html", "r.html"});
    EXPECT_EQ(html.status, 2);
    EXPECT_NE(html.err.find("--html"), std::string::npos) << html.err;
    writeText(dir.path / "bad.csv", "characteristic,lsl,usl\nbore,3,1\n");
    const auto bad = runZyl(dir.path, {"report", "long.csv", "--by", "characteristic", "--value", "value", "--limits",
                                       "bad.csv", "--pdf", "r.pdf"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("bad.csv:2"), std::string::npos) << bad.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path / "r.pdf"));
}

}  // namespace
}  // namespace zyl
