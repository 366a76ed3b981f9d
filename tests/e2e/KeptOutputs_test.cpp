// Outputs that users keep and compare from one release to the next: the
// batch plot's picture and statistics rows under each plot option, the
// listing, the page pictures of the screen copies, and the files the
// datafile verbs write. Each is held as the hash of what an earlier build
// wrote, so any change to a pixel or a byte shows here; a deliberate change
// takes its new hash from the failure message. A failure keeps what the
// run wrote under kept-outputs/ of the working folder and names the file,
// so that a person can open the picture or file it got.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/PlotFixture.h"
#include "support/ContentHash.h"

namespace zyl {
namespace {

using test::ConfigurationChange;
using test::contentHash;
using test::copyDatafile;
using test::readPng;
using test::readText;
using test::runZyl;
using test::TempDir;
using test::writeText;

const std::string clock = "03-14-2026 09:26:53";

// The folder of the running test under kept-outputs/.
std::filesystem::path keptFolder()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '.');
    const std::filesystem::path folder = std::filesystem::absolute("kept-outputs") / name;
    std::filesystem::create_directories(folder);
    return folder;
}

// A copy of a file the run wrote, for the failure message: where it is kept.
std::string kept(const std::filesystem::path& file)
{
    const std::filesystem::path copy = keptFolder() / file.filename();
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    return "; got " + copy.string();
}

// The same for text the run printed.
std::string kept(const std::string& name, const std::string& text)
{
    const std::filesystem::path copy = keptFolder() / name;
    writeText(copy, text);
    return "; got " + copy.string();
}

struct PlotCase {
    const char* name;
    const char* datafile;
    std::vector<ConfigurationChange> configuration;
    const char* adapter;
    std::uint64_t picture, rows;
};

void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }

class KeptPlot : public ::testing::TestWithParam<PlotCase> {};

TEST_P(KeptPlot, PictureAndRowsKeepTheirPixelsAndBytes)
{
    const PlotCase& c = GetParam();
    TempDir dir;
    copyDatafile(dir.path, c.datafile);
    writeText(dir.path / "ZYL.CFG", test::configurationFile(c.configuration));
    const auto r = runZyl(dir.path, {"plot", c.datafile, "--png", "p.png", "--adapter", c.adapter, "--clock", clock});
    ASSERT_EQ(r.status, 0) << r.err;
    const test::Png png = readPng(dir.path / "p.png");
    ASSERT_GT(png.width, 0);
    EXPECT_EQ(contentHash(png.rgb), c.picture) << png.width << " x " << png.height << kept(dir.path / "p.png");
    EXPECT_EQ(contentHash(r.out), c.rows) << r.out << kept("rows.txt", r.out);
}

// Every option of the configuration at least once, each adapter, and the
// datafiles whose scales, limits and datasets take the plot's other branches.
const PlotCase plotCases[] = {
    {"Defaults", "MIXED", {}, "vga", 16288402166524458103ull, 2129361541143061568ull},
    {"Ega", "MIXED", {}, "ega", 11717852161548902728ull, 2129361541143061568ull},
    {"Mono", "MIXED", {{3, "95"}, {18, "Y"}}, "mono", 10629408397023214909ull, 11748156198935021270ull},
    {"NoLineWithBandsAndHistogram",
     "MIXED",
     {{1, "N"}, {18, "Y"}, {19, "Y"}},
     "vga",
     8053065909700552884ull,
     1603272076352703424ull},
    {"FourSigmaIntervalsC4BandsHistogram",
     "BANDS",
     {{2, "4"}, {3, "95"}, {16, "Y"}, {18, "Y"}, {19, "Y"}},
     "vga",
     2600393799225871725ull,
     7821797575110740023ull},
    {"NinetyPercentIntervals", "EDGES", {{3, "90"}}, "vga", 6503018978561724153ull, 17883264234371486423ull},
    {"Comparison", "CMP", {{20, "Y"}}, "vga", 7991146073147270047ull, 4156335622505785033ull},
    {"ComparisonOfEqualSamples",
     "CMPSAME",
     {{20, "Y"}, {19, "Y"}},
     "ega",
     8055262720413595731ull,
     16797412712734432148ull},
    {"HistogramAndColours",
     "HIST",
     {{19, "Y"}, {5, "6"}, {6, "5"}, {7, "4"}, {8, "3"}, {9, "1"}, {10, "0"}, {17, "0"}},
     "vga",
     11536983571769089430ull,
     3530915716357893586ull},
    {"LogScale", "LOG", {{3, "95"}}, "vga", 14422340532132331727ull, 13329276992715608943ull},
    {"SquareRootScale", "SQR", {}, "vga", 6622956676819079142ull, 16937804598658460913ull},
    {"NoLimits", "NOLIMITS", {}, "vga", 2013208389185908145ull, 4063937601575060066ull},
    {"OneClassAndLowerLimit", "ONECLASS", {{18, "Y"}}, "vga", 8218689353076207055ull, 804474780645510437ull},
    {"UpperLimitOnly", "UPPER", {{2, "4"}}, "mono", 841421876204367677ull, 2385391853794042215ull},
};

INSTANTIATE_TEST_SUITE_P(Options, KeptPlot, testing::ValuesIn(plotCases),
                         [](const testing::TestParamInfo<PlotCase>& param) { return std::string(param.param.name); });

// The listing, and the page as the printer puts the screen copies on paper:
// the streams themselves are held by the hard-copy tests.
TEST(KeptOutputs, ListingAndPagePicturesOfTheScreenCopies)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    writeText(dir.path / "ZYL.CFG", test::configurationFile({{3, "95"}, {19, "Y"}}));
    ASSERT_EQ(runZyl(dir.path, {"listing", "MIXED", "--out", "l.prn", "--clock", clock}).status, 0);
    EXPECT_EQ(contentHash(readText(dir.path / "l.prn")), 1921487818112229966ull) << kept(dir.path / "l.prn");

    const struct {
        int device;
        std::uint64_t page;
    } pages[] = {{1, 11135048960728405387ull},
                 {4, 3146631166509147037ull},
                 {7, 7061863061751888199ull},
                 {8, 12833024744915094907ull}};
    for (const auto& p : pages) {
        const std::string job = "d" + std::to_string(p.device) + ".prn", page = job + ".png";
        ASSERT_EQ(runZyl(dir.path,
                         {"hardcopy", "MIXED", "--device", std::to_string(p.device), "--out", job, "--clock", clock})
                      .status,
                  0);
        const auto r = runZyl(dir.path, {"render", job, "--png", page});
        ASSERT_EQ(r.status, 0) << r.err;
        const test::Png png = readPng(dir.path / page);
        EXPECT_EQ(contentHash(png.rgb), p.page)
            << "device " << p.device << ": " << png.width << " x " << png.height << kept(dir.path / page);
    }
}

// Numbers in every form the reader takes, written back in the number form:
// the import's datafile, the export's CSV, transformations and a condense.
TEST(KeptOutputs, FilesOfTheDatafileVerbsKeepTheirBytes)
{
    TempDir dir;
    writeText(dir.path / "in.csv", "1.5,-2,.25,1e3,123456789\r\n"
                                   "0.000012345,99999999,3.4E37,-0,12.3456789\r\n"
                                   "+3,00012,1E+05,16777217,-.5\r\n"
                                   "2.5e-7,7,\"8.125\",1234567.89,0.1\r\n"
                                   "-1e-30,42,6.02214076e23,9.999999e-5,3\r\n");
    std::string many;
    for (int i = 0; i < 300; ++i)
        many += std::to_string(24.9 + (i * 7919 % 211) / 1000.0) + "\n";
    writeText(dir.path / "many.csv", many);
    copyDatafile(dir.path, "MIXED");

    ASSERT_EQ(runZyl(dir.path, {"import", "in.csv", "IMP", "--datasets", "5"}).status, 0);
    ASSERT_EQ(runZyl(dir.path, {"export", "MIXED", "mixed.csv"}).status, 0);
    ASSERT_EQ(runZyl(dir.path, {"transform", "MIXED", "LINEAR", "--formula", "1", "--m", "1.1", "--b", "0.3"}).status,
              0);
    ASSERT_EQ(runZyl(dir.path, {"transform", "MIXED", "DECADES", "--formula", "4"}).status, 0);
    ASSERT_EQ(runZyl(dir.path, {"condense", "many.csv", "CLASSES"}).status, 0);
    const struct {
        const char* file;
        std::uint64_t hash;
    } files[] = {{"IMP.ZYL", 8615304389300604310ull},
                 {"mixed.csv", 1731564501854272096ull},
                 {"LINEAR.ZYL", 6310005347298784264ull},
                 {"DECADES.ZYL", 7270407131415806896ull},
                 {"CLASSES", 4064660179749155915ull}};
    for (const auto& f : files)
        EXPECT_EQ(contentHash(readText(dir.path / f.file)), f.hash) << f.file << kept(dir.path / f.file);
}

}  // namespace
}  // namespace zyl
