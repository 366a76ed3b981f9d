// zyl report as a quality engineer hands it on: the page of the sample with
// a planted shift of e2e/ControlSamples.h, read back with
// poppler as text and as pixels at A4 and Letter, holds every figure zyl
// stats prints of the same source; the HTML file parses as HTML without a
// complaint and fetches nothing; the refusals.
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>

#include <nlohmann/json.hpp>

#include "e2e/ControlSamples.h"
#include "e2e/PlotFixture.h"
#include "plotmodel/CapabilityDocument.h"
#include "support/CommandOutput.h"
#include "support/PngFile.h"

namespace zyl {
namespace {

using nlohmann::ordered_json;
using test::commandOutput;
using test::readText;
using test::runZyl;
using test::shiftCsv;
using test::TempDir;
using test::writeText;

const std::vector<std::string> analysis = {"--lsl",    "8",  "--usl",     "15",
                                           "--target", "11", "--require", "ppk_lower>=1.33"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Every number of a JSON object, as the report prints it.
void figuresOf(const ordered_json& value, std::vector<std::string>& into)
{
    if (value.is_structured()) {
        for (const auto& item : value)
            figuresOf(item, into);
    } else if (value.is_number()) {
        into.push_back(figureText(value));
    }
}

// libxml2's complaints, gathered: their formats are enough to fail on.
void collectComplaint(void* into, const char* format, ...) { *static_cast<std::string*>(into) += format; }

class ReportBatch : public ::testing::Test {
protected:
    ReportBatch() { writeText(dir.path / "s.csv", shiftCsv); }
    TempDir dir;
};

TEST_F(ReportBatch, ThePageHoldsEveryFigureOfStatsAtA4AndLetter)
{
    const auto stats = runZyl(dir.path, with({"stats", "s.csv", "--json"}, analysis));
    const ordered_json dataset = ordered_json::parse(stats.out)["datasets"][0];
    std::vector<std::string> figures;
    figuresOf(dataset["capability"], figures);
    for (const char* part : {"location", "spread"})
        figuresOf(dataset["control"][part], figures);
    // The plot's row and its tests, as the dataset's own fields give them.
    for (const char* field : {"average", "sd", "min", "max", "under_percent", "over_percent", "cp", "cpk",
                              "anderson_darling", "shapiro_wilk", "cp_interval", "cpk_interval", "cpm", "ppm"})
        figuresOf(dataset[field], figures);
    const struct {
        const char* paper;
        int width, height;  // of the PNG at 150 dpi
    } papers[] = {{"a4", 1240, 1754}, {"letter", 1275, 1650}};
    for (const auto& p : papers) {
        const auto r = runZyl(
            dir.path,
            with({"report", "s.csv", "--pdf", "r.pdf", "--png", "r.png", "--paper", p.paper, "--overwrite"}, analysis));
        // The shifted process fails the requirement: status 3, as zyl stats.
        EXPECT_EQ(r.status, 3) << r.err;
        const std::string text = commandOutput("pdftotext -layout '" + (dir.path / "r.pdf").string() + "' -");
        for (const std::string& figure : figures)
            EXPECT_NE(text.find(figure), std::string::npos) << p.paper << ": " << figure;
        for (const char* line :
             {"Test 2 (location): values 29, 30, 31, 32", "Test 8 (location): values 31, 32", "Ppk lower 95 % bound",
              "FAIL", "The process is not stable", "SHA-256: ", "Program: Velmaris zyl", "Source: s.csv"})
            EXPECT_NE(text.find(line), std::string::npos) << p.paper << ": " << line;
        const std::string info = commandOutput("pdfinfo '" + (dir.path / "r.pdf").string() + "'");
        EXPECT_NE(info.find(std::string("Pages:") + "           1"), std::string::npos) << info;
        const test::Png png = test::readPng(dir.path / "r.png");
        EXPECT_EQ(png.width, p.width) << p.paper;
        EXPECT_EQ(png.height, p.height) << p.paper;
    }
    // The digest of the source's bytes, as sha256sum gives it.
    const std::string digest = commandOutput("sha256sum '" + (dir.path / "s.csv").string() + "'").substr(0, 64);
    EXPECT_NE(commandOutput("pdftotext '" + (dir.path / "r.pdf").string() + "' -").find(digest), std::string::npos);
}

// The PDF's information and the foot of its page tell the program, the
// source's bytes and the command line, and no time beside the page's own.
TEST_F(ReportBatch, ThePdfCarriesItsProvenance)
{
    const std::string digest = commandOutput("sha256sum '" + (dir.path / "s.csv").string() + "'").substr(0, 64);
    ASSERT_EQ(runZyl(dir.path, {"report", "s.csv", "--pdf", "r.pdf", "--lsl", "8", "--usl", "15"}).status, 0);
    const std::string plain = commandOutput("pdfinfo '" + (dir.path / "r.pdf").string() + "'");
    for (const std::string& entry :
         {std::string("Subject:         Capability report of s.csv"), std::string("Creator:         Velmaris zyl "),
          "Keywords:        source s.csv, " + std::to_string(std::string_view(shiftCsv).size()) + " bytes, SHA-256 " +
              digest})
        EXPECT_NE(plain.find(entry), std::string::npos) << entry << "\n" << plain;
    EXPECT_EQ(plain.find("CreationDate:"), std::string::npos) << plain;
    const std::string text = commandOutput("pdftotext -layout '" + (dir.path / "r.pdf").string() + "' -");
    EXPECT_NE(text.find("s.csv, " + std::to_string(std::string_view(shiftCsv).size()) + " bytes, SHA-256 " +
                        digest.substr(0, 16) + "... | zyl report s.csv --pdf r.pdf --lsl 8 --usl 15"),
              std::string::npos)
        << text;
}

// A fitted distribution's figures are the page's, as zyl stats gives them.
TEST_F(ReportBatch, AFittedDistributionIsOnThePage)
{
    const std::vector<std::string> fit{"--usl", "16", "--distribution", "logistic"};
    const auto stats = runZyl(dir.path, with({"stats", "s.csv", "--json"}, fit));
    ASSERT_EQ(stats.status, 0) << stats.err;
    std::vector<std::string> figures;
    figuresOf(ordered_json::parse(stats.out)["datasets"][0]["capability"], figures);
    const auto r = runZyl(dir.path, with({"report", "s.csv", "--pdf", "d.pdf"}, fit));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string text = commandOutput("pdftotext -layout '" + (dir.path / "d.pdf").string() + "' -");
    EXPECT_NE(text.find("Distribution (logistic)"), std::string::npos) << text;
    for (const std::string& figure : figures)
        EXPECT_NE(text.find(figure), std::string::npos) << figure;
}

TEST_F(ReportBatch, TheHtmlFileParsesCleanlyAndFetchesNothing)
{
    const auto r = runZyl(dir.path, with({"report", "s.csv", "--html", "-"}, analysis));
    EXPECT_EQ(r.status, 3) << r.err;
    std::string complaints;
    htmlParserCtxtPtr context = htmlNewParserCtxt();
    xmlSetGenericErrorFunc(&complaints, collectComplaint);
    htmlDocPtr document = htmlCtxtReadMemory(context, r.out.data(), static_cast<int>(r.out.size()), "report.html",
                                             "utf-8", HTML_PARSE_NONET);
    xmlSetGenericErrorFunc(nullptr, nullptr);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(complaints, "");
    xmlFreeDoc(document);
    htmlFreeParserCtxt(context);
    for (const char* absent : {"<script", "src=\"http", "href=\"http", "url(http", "@import"})
        EXPECT_EQ(r.out.find(absent), std::string::npos) << absent;
    for (const char* present :
         {"<img alt=\"The control chart", "src=\"data:image/svg+xml,", "<th scope=\"row\">Ppk</th>",
          "class=\"verdict\"", "Test 2 (location): values 29, 30, 31, 32", "@page",
          "<p class=\"provenance\">Velmaris zyl "})
        EXPECT_NE(r.out.find(present), std::string::npos) << present;
}

TEST_F(ReportBatch, Refusals)
{
    writeText(dir.path / "notes.html", "my own notes\n");
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"report", "s.csv", "--pdf", "-", "--html", "-"}, "only one of the report's files can go to standard output"},
        {{"report", "s.csv", "--html", "notes.html"}, "notes.html exists and is no picture of this kind"},
        {{"report", "s.csv", "--rules", "0"}, "--rules takes tests 1 to 8"},
        {{"report", "nothing.csv"}, "nothing.csv"},
    };
    for (const auto& c : cases) {
        const auto r = runZyl(dir.path, c.args);
        EXPECT_EQ(r.status, 2) << c.says << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.says;
    }
    EXPECT_EQ(readText(dir.path / "notes.html"), "my own notes\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path / "S.pdf"));
}

}  // namespace
}  // namespace zyl
