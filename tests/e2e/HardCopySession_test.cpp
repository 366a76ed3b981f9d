// Hard copy from the plot's options box, as a user meets it in a headless
// session: key 1 sends the plot to the configured device and port, the
// picture of the stream is the plot on the screen, Escape stops the output
// with the printer's end sequence, and a failing port ends in the error box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "e2e/PagePicture.h"
#include "e2e/PlotFixture.h"
#include "printers/StreamPicture.h"

namespace zyl {
namespace {

using test::copyDatafile;
using test::Png;
using test::readPng;
using test::readText;
using test::runHeadless;
using test::snapshotRows;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

// From the title screen through the MIXED datafile's forms to its plot.
const std::string toThePlot = "x3MIXED{ENTER}4" + test::repeatKeys("{ENTER}", 16) + "Y{ENTER}";

// Every pixel of the plot's part of the screen (x 0 to 407) against the
// page: lit on the screen wherever the page has ink at its place.
template <typename Place>
int pixelsUnlikeTheScreen(const Png& screen, const PageImage& page, Place place, bool (*lit)(int))
{
    int unlike = 0;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < 408; ++x) {
            const auto [px, py] = place(x, y);
            unlike += lit(screen.index(x, y)) != (page.at(px, py) != ink::paper) ? 1 : 0;
        }
    return unlike;
}

TEST(HardCopySession, KeyOneWritesTheScreenCopyToANewFileNamedUnderTheBox)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const auto r = runHeadless(dir.path, toThePlot + "{SNAP plot}1{SNAP printed}{ESC}");
    EXPECT_EQ(r.status, 3) << r.err;
    ASSERT_TRUE(fs::exists(dir.path / "LPT1-0001.PRN"));
    EXPECT_FALSE(fs::exists(dir.path / "LPT1-0002.PRN"));
    EXPECT_NE(snapshotRows(dir.path / "snaps/printed.txt")[12].find(" LPT1-0001.PRN "), std::string::npos);
    EXPECT_NE(readText(dir.path / "snaps/sound.log").find("tone 1000 1\ntone 1500 1\n"), std::string::npos);

    // The IBM Graphics Printer's copy of the screen: each ESC L column 2 dots
    // of 1/240 inch, every second pixel twice; each row a pin of 3 dots of
    // 1/216 inch, after ten line feeds of 8/72 inch and a margin of 15 blanks.
    const StreamPicture page = renderStream(readText(dir.path / "LPT1-0001.PRN"), StreamKind::escp);
    ASSERT_TRUE(page.image) << page.refusal->reason;
    EXPECT_EQ(page.summary, "ESC/P: 60 bit images, 36720 columns in all");
    const Png screen = readPng(dir.path / "snaps/plot.png");
    ASSERT_EQ(screen.height, 480);
    const auto place = [](int x, int y) { return std::pair{360 + 2 * (x + x / 2), 240 + 3 * y + 1}; };
    EXPECT_EQ(pixelsUnlikeTheScreen(screen, *page.image, place, [](int c) { return c != 0; }), 0);
}

TEST(HardCopySession, ThePaintJetCopyOfThePlotThroughAPipeInGraphicsMode9)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    writeText(dir.path / "ZYL.CFG", test::configurationFile({{14, "8"}, {15, "LPT2"}}));
    const auto r = runHeadless(dir.path, toThePlot + "{SNAP plot}1{ESC}", {"EGA", "--port", "LPT2=|cat > job.pcl"});
    EXPECT_EQ(r.status, 3) << r.err;
    const StreamPicture page = renderStream(readText(dir.path / "job.pcl"), StreamKind::pcl);
    ASSERT_TRUE(page.image) << page.refusal->reason;
    EXPECT_EQ(page.summary, "PCL raster: 365 rows, 3 planes");
    const Png screen = readPng(dir.path / "snaps/plot.png");
    ASSERT_EQ(screen.height, 350);
    // A dot a pixel, after 15 white rows and 32 white dots; what is lit on
    // the screen is inked, except dark grey, which has no colour bits.
    const auto place = [](int x, int y) { return std::pair{32 + x, 15 + y}; };
    EXPECT_EQ(pixelsUnlikeTheScreen(screen, *page.image, place, [](int c) { return c != 0 && c != 8; }), 0);
    EXPECT_FALSE(fs::exists(dir.path / "LPT2-0001.PRN"));
}

// The plotter's drawing of MIXED (scale 0 to 20, LSL 4, USL 16), drawn by
// the renderer and by hp2xx: the same lines at the places the screen plot
// gives them, and paper where the plot has nothing.
TEST(HardCopySession, ThePlotterDrawsThePlotAsHp2xxReadsIt)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    writeText(dir.path / "ZYL.CFG", test::configurationFile({{14, "5"}}));
    const auto r = runHeadless(dir.path, toThePlot + "1{SNAP ready}{ENTER}{SNAP plotted}{ESC}");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_EQ(snapshotRows(dir.path / "snaps/ready.txt")[8].substr(55, 23), "Press <RET> when ready.");
    EXPECT_NE(snapshotRows(dir.path / "snaps/plotted.txt")[12].find(" LPT1-0001.PRN "), std::string::npos);
    ASSERT_EQ(test::runZyl(dir.path, {"render", "LPT1-0001.PRN", "--png", "ours.png"}).status, 0);
    ASSERT_TRUE(test::drawWithHp2xx(dir.path, "LPT1-0001.PRN", "theirs.png"));
    for (const char* file : {"ours.png", "theirs.png"}) {
        const Png png = readPng(dir.path / file);
        ASSERT_GT(png.width, 0) << file;
        const test::PlotFrame frame(png);
        const auto inked = [&](double x, double y) { return test::inked(png, frame.x(x), frame.y(y)); };
        for (int k = 0; k <= 10; ++k)
            EXPECT_TRUE(inked(100 + 42 * k, 300)) << file << " grid line at " << 2 * k;
        EXPECT_TRUE(inked(184, 600)) << file << " LSL";
        EXPECT_TRUE(inked(436, 880)) << file << " USL through the density band";
        EXPECT_TRUE(inked(300, 525)) << file << " the 50 % line";
        EXPECT_TRUE(inked(300, 810)) << file << " the foot of the density band";
        EXPECT_TRUE(inked(500, 161)) << file << " the statistics line";
        EXPECT_TRUE(inked(310, 950)) << file << " the title divider";
        EXPECT_FALSE(inked(30, 700)) << file;
        EXPECT_FALSE(inked(560, 190)) << file;
        EXPECT_FALSE(inked(560, 880)) << file;
    }
}

TEST(HardCopySession, EscapeDuringTheOutputStopsItWithTheEndSequence)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const auto r = runHeadless(dir.path, toThePlot + "1{AHEAD}{ESC}{SNAP after}{ESC}");
    EXPECT_EQ(r.status, 3) << r.err;
    const std::string job = readText(dir.path / "LPT1-0001.PRN");
    const StreamPicture page = renderStream(job, StreamKind::escp);
    EXPECT_EQ(page.summary, "ESC/P: 1 bit images, 612 columns in all");
    EXPECT_EQ(job.substr(job.size() - 3), "\f\x1B@");
    EXPECT_EQ(snapshotRows(dir.path / "snaps/after.txt")[5].substr(62, 11), "[ OPTIONS ]");

    // The LaserJet III in HP-GL is reset: out of HP-GL, the page fed, the
    // printer reset; the plot's end is never sent.
    writeText(dir.path / "ZYL.CFG", test::configurationFile({{14, "6"}}));
    EXPECT_EQ(runHeadless(dir.path, toThePlot + "1{AHEAD}{ESC}{ESC}").status, 3);
    const std::string plot = readText(dir.path / "LPT1-0002.PRN");
    EXPECT_EQ(plot.substr(0, 12), "\x1B&l1O\x1B%0BIN;");
    EXPECT_EQ(plot.substr(plot.size() - 7), "\x1B%0A\f\x1B"
                                            "E");
    EXPECT_EQ(plot.find("SP;PA0,0;"), std::string::npos);
}

// The processes whose command line is exactly these words.
std::vector<pid_t> processesRunning(const std::vector<std::string>& words)
{
    std::string wanted;
    for (const std::string& w : words)
        wanted += w + '\0';
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "cmdline", std::ios::binary);
        const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (line == wanted)
            found.push_back(std::stoi(name));
    }
    return found;
}

// Escape typed with key 1 stops a job piped to a command that takes none
// of it: the command is ended at once, not after the port's time-out, and
// the options box is back.
TEST(HardCopySession, EscapeEndsACommandThatTakesNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1", "1{AHEAD}{ESC}"}, {"5", "1{ENTER}{AHEAD}{ESC}"}, {"8", "1{AHEAD}{ESC}"}};
    for (const auto& [device, keys] : cases) {
        TempDir dir;
        copyDatafile(dir.path, "MIXED");
        writeText(dir.path / "ZYL.CFG", test::configurationFile({{14, device}}));
        // A time no other test sleeps, so that the command is known by it.
        const std::string seconds = "6" + std::to_string(::getpid()) + device;
        const auto r =
            runHeadless(dir.path, toThePlot + keys + "{SNAP after}{ESC}", {"--port", "LPT1=|exec sleep " + seconds});
        EXPECT_EQ(r.status, 3) << "device " << device << ": " << r.err;
        EXPECT_EQ(snapshotRows(dir.path / "snaps/after.txt")[5].substr(62, 11), "[ OPTIONS ]") << "device " << device;
        // Ended within a second of the program's end: a loaded machine may
        // take a moment to tear the killed group down.
        std::vector<pid_t> left = processesRunning({"sleep", seconds});
        for (int tries = 0; tries < 20 && !left.empty(); ++tries) {
            ::usleep(50000);
            left = processesRunning({"sleep", seconds});
        }
        EXPECT_TRUE(left.empty()) << "device " << device << ": the command still runs";
        for (const pid_t pid : left)
            ::kill(pid, SIGKILL);
    }
}

TEST(HardCopySession, AFailingPipeEndsInTheErrorBoxAndLeavesTheDatafileAlone)
{
    TempDir plain, failing;
    copyDatafile(plain.path, "MIXED");
    copyDatafile(failing.path, "MIXED");
    runHeadless(plain.path, toThePlot + "{ESC}");
    const auto r = runHeadless(failing.path, toThePlot + "1{SNAP box}{ESC}", {"--port", "LPT1=|exit 1"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(snapshotRows(failing.path / "snaps/box.txt")[10].substr(21, 25), "ERROR # 25 : DEVICE FAULT");
    EXPECT_EQ(readText(failing.path / "MIXED.ZYL"), readText(plain.path / "MIXED.ZYL"));
}

}  // namespace
}  // namespace zyl
