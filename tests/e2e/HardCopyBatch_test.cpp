// The batch verbs that print, run as a user runs them: where the job goes
// (--out, a port target, a new file of its own), refusals, and a failing
// device, which leaves the datafile as it was.
#include <gtest/gtest.h>

#include <cstdint>

#include "e2e/PlotFixture.h"
#include "printers/StreamPicture.h"
#include "support/ContentHash.h"

namespace zyl {
namespace {

using test::copyDatafile;
using test::readText;
using test::runZyl;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

// Runs the listing and hardcopy verbs and reads the print jobs back from the files or commands
// they were sent to. A listing is checked as text, its pages counted by their dataset headings,
// while a graphics stream is turned back into a picture by renderStream and compared with what the
// device should draw. Status 2 stands for a refused request and status 1 for a run that failed,
// and the tests keep the two apart. The datafile is read before and after several of the runs to
// show that printing does not change it.
int pages(const std::string& listing)
{
    int n = 0;
    // The search resumes one character after each heading found, or it would find the same one for
    // ever.
    for (std::size_t p = listing.find(" DATASET #"); p != std::string::npos; p = listing.find(" DATASET #", p + 1))
        ++n;
    return n;
}

TEST(ListingBatch, WritesTheListingToOutAndRefusesToReplaceIt)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string before = readText(dir.path / "MIXED.ZYL");
    // The clock is set by hand so that the date printed in the heading is known.
    const auto r = runZyl(dir.path, {"listing", "MIXED", "--out", "mixed.txt", "--clock", "12-22-2026 10:00:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "listing of MIXED.ZYL written to mixed.txt\n");
    const std::string listing = readText(dir.path / "mixed.txt");
    EXPECT_GT(pages(listing), 0);
    EXPECT_NE(listing.find("| DATE: 12-22-2026"), std::string::npos);
    // The five letters of the name and 19 blanks fill a field of 24 characters up to the frame.
    EXPECT_NE(listing.find("| DATAFILE: MIXED" + std::string(19, ' ') + "|"), std::string::npos);  // as entered
    // The form feed at the end ejects the last page.
    EXPECT_EQ(listing.back(), '\f');
    EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), before);

    // The first run made mixed.txt, so the same command is now refused until --overwrite is given.
    const auto again = runZyl(dir.path, {"listing", "MIXED", "--out", "mixed.txt"});
    EXPECT_EQ(again.status, 2);
    EXPECT_NE(again.err.find("--overwrite"), std::string::npos);
    EXPECT_EQ(runZyl(dir.path, {"listing", "MIXED", "--out", "mixed.txt", "--overwrite"}).status, 0);
}

TEST(ListingBatch, WithoutTargetTheJobGetsANewFileNamedOnTheReport)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    // Number 1 is taken, so the job must go on to number 2 and leave the older file alone.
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
    // A port value that starts with a bar is a shell command that gets the job on its input.
    const auto piped = runZyl(dir.path, {"listing", "MIXED", "--port", "LPT1=|cat > piped.txt"});
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_GT(pages(readText(dir.path / "piped.txt")), 0);

    // This command reads the whole job before it fails, so the fault can only be noticed from its
    // exit status, not from a broken pipe while writing.
    const auto failing = runZyl(dir.path, {"listing", "MIXED", "--port", "LPT1=|cat >/dev/null; exit 1"});
    EXPECT_EQ(failing.status, 1);
    EXPECT_NE(failing.err.find("DEVICE FAULT"), std::string::npos) << failing.err;
    EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), before);
}

TEST(ListingBatch, Refusals)
{
    TempDir dir;
    // Readable text that is no datafile: the file is found, and the refusal comes from its
    // contents.
    writeText(dir.path / "NOT.ZYL", "1,2,3\r\n");
    EXPECT_EQ(runZyl(dir.path, {"listing", "MISSING"}).status, 2);
    const auto r = runZyl(dir.path, {"listing", "NOT"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "Datafile not in correct format\n");
    EXPECT_EQ(runZyl(dir.path, {"listing", "NOT", "--port", "LPT9=x"}).status, 2);
}

// The LaserJet's copy of `zyl plot`'s picture: a dot a pixel after 88
// blank dots and 70 blank rows, every pixel with a colour bit a dot.
TEST(HardcopyBatch, TheRasterCopyIsThePlotOfZylPlot)
{
    const std::string clock = "12-22-2026 10:00:00";
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const std::string before = readText(dir.path / "MIXED.ZYL");
    // Both at the same time of day: the plot shows the date and time.
    const auto r = runZyl(dir.path, {"hardcopy", "MIXED", "--device", "7", "--out", "lj.pcl", "--clock", clock});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "hard copy of MIXED.ZYL for device 7 written to lj.pcl\n");
    ASSERT_EQ(runZyl(dir.path, {"plot", "MIXED", "--png", "plot.png", "--clock", clock}).status, 0);
    const test::Png screen = test::readPng(dir.path / "plot.png");
    const StreamPicture page = renderStream(readText(dir.path / "lj.pcl"), StreamKind::pcl);
    // The reason is read only when the check fails, that is, when there is no image.
    ASSERT_TRUE(page.image) << page.refusal->reason;
    // The 550 rows are the 70 blank ones and the 480 of the screen.
    EXPECT_EQ(page.summary, "PCL raster: 550 rows, 1 plane");
    int unlike = 0;
    // Only the first 408 of the 640 columns are compared.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 408; ++x) {
            const int c = screen.index(x, y);
            // Colours 0 and 8 have no colour bit, 8 being the intensity bit alone, so both stay
            // blank on paper, while 9 must give a black dot. Differences are counted, since a
            // check for each of the 195,840 pixels could flood the report.
            unlike += (c != 0 && c != 8) != (page.image->at(88 + x, 70 + y) == ink::black) ? 1 : 0;
        }
    EXPECT_EQ(unlike, 0);
    EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), before);
}

TEST(HardcopyBatch, TheConfiguredDeviceToTheConfiguredPortAndThePlottersStream)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    // Device and port come from the configuration here; the command line only says where COM2
    // leads.
    writeText(dir.path / "ZYL.CFG", test::configurationFile({{14, "5"}, {15, "COM2"}}));
    const auto r = runZyl(dir.path, {"hardcopy", "MIXED", "--port", "COM2=plotter.plt"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "hard copy of MIXED.ZYL for device 5 sent to COM2\n");
    const std::string stream = readText(dir.path / "plotter.plt");
    EXPECT_EQ(stream.substr(0, 11), "IN;\r\nPS4;\r\n");
    // The stream ends by putting the pen away and moving to the origin, so the plotter is left
    // ready for the next job.
    EXPECT_EQ(stream.substr(stream.size() - 11), "SP;PA0,0;\r\n");
    const StreamPicture page = renderStream(stream, StreamKind::hpgl);
    EXPECT_TRUE(page.image) << page.refusal->reason;

    // --device takes the place of the configured 5, but the configured port still holds. With no
    // target for COM2 this time, the job gets a numbered file of its own.
    const auto dotMatrix = runZyl(dir.path, {"hardcopy", "MIXED.ZYL", "--device", "4"});
    ASSERT_EQ(dotMatrix.status, 0) << dotMatrix.err;
    EXPECT_EQ(dotMatrix.out, "hard copy of MIXED.ZYL for device 4 sent to COM2 (COM2-0001.PRN)\n");
    EXPECT_EQ(renderStream(readText(dir.path / "COM2-0001.PRN"), StreamKind::oki).summary,
              "Okidata: 80 bit images, 35920 columns in all")
        << "80 bands of 41 + 408 columns";
}

// The bytes of each device's stream for one plot with every option on, as
// hashes of the files that printers have been shown to print right: any
// change to a stream, however small, shows here. A deliberate change of a
// stream takes its new hash from the failure message.
TEST(HardcopyBatch, EveryDevicesStreamKeepsItsBytes)
{
    struct Case {
        int device;
        const char* adapter;
        std::uint64_t hash;
    };
    const Case cases[] = {
        {1, "vga", 11546392825681763509ull},
        {2, "vga", 5899155227586013614ull},
        {3, "vga", 8706261466871692575ull},
        {4, "vga", 14114433478196588664ull},
        {5, "vga", 11304936624500852612ull},
        {6, "vga", 7931646778537744728ull},
        {7, "vga", 12436944683939867144ull},
        {8, "vga", 15331016593123519933ull},
        {9, "vga", 16386652295258918266ull},
        {1, "ega", 4771018439559981311ull},
        {2, "ega", 11171504831775866496ull},
        {4, "ega", 13316073742882309017ull},
        {7, "ega", 14613599218548318174ull},
        {8, "ega", 15097255860299118605ull},
        // The plotter draws the same plot whatever the screen.
        {5, "ega", 11304936624500852612ull},
    };
    TempDir dir;
    copyDatafile(dir.path, "CMP");
    writeText(dir.path / "ZYL.CFG",
              test::configurationFile(
                  {{2, "4"}, {3, "95"}, {16, "Y"}, {18, "Y"}, {19, "Y"}, {20, "Y"}, {9, "3"}, {10, "4"}}));
    for (const Case& c : cases) {
        const std::string out = "d" + std::to_string(c.device) + c.adapter + ".prn";
        const auto r = runZyl(dir.path, {"hardcopy", "CMP", "--device", std::to_string(c.device), "--out", out,
                                         "--adapter", c.adapter, "--clock", "01-02-2027 10:20:30"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(test::contentHash(readText(dir.path / out)), c.hash) << "device " << c.device << " on " << c.adapter;
    }
}

// A title that would end the HP-GL label and go on as plotter commands,
// and a user ID with an ESC that would reach a raw queue as a printer
// command: their control bytes print as blanks.
TEST(HardcopyBatch, ControlBytesOfTheDatafilesTextsNeverReachTheStream)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    std::vector<std::string> lines = test::fileLines(dir.path / "MIXED.ZYL");
    lines[1] = "PLOT TITLE:        AB\x03;PU;\x7FPA0,0;PD;";
    lines[5] = "USER ID:           J\x1B"
               "E";
    std::string datafile;
    for (const std::string& line : lines)
        datafile += line + "\r\n";
    writeText(dir.path / "MIXED.ZYL", datafile);

    ASSERT_EQ(runZyl(dir.path, {"hardcopy", "MIXED", "--device", "5", "--out", "plot.plt"}).status, 0);
    const std::string stream = readText(dir.path / "plot.plt");
    EXPECT_NE(stream.find("LBAB ;PU; PA0,0;PD\x03"), std::string::npos);
    EXPECT_NE(stream.find("LBJ E\x03"), std::string::npos);
    const StreamPicture page = renderStream(stream, StreamKind::hpgl);
    EXPECT_TRUE(page.image) << page.refusal->reason;

    ASSERT_EQ(runZyl(dir.path, {"listing", "MIXED", "--out", "listing.txt"}).status, 0);
    const std::string listing = readText(dir.path / "listing.txt");
    EXPECT_EQ(listing.find('\x1B'), std::string::npos);
    EXPECT_NE(listing.find("AB ;PU; PA0,0;PD;"), std::string::npos);
    EXPECT_NE(listing.find("ID: J E"), std::string::npos);
}

TEST(HardcopyBatch, Refusals)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    // Even an empty file counts as existing, so --out must refuse it, and it must still be empty
    // at the end.
    writeText(dir.path / "taken.prn", "");
    EXPECT_EQ(runZyl(dir.path, {"hardcopy", "MISSING"}).status, 2);
    EXPECT_EQ(runZyl(dir.path, {"hardcopy", "MIXED", "--device", "0"}).status, 2);
    EXPECT_EQ(runZyl(dir.path, {"hardcopy", "MIXED", "--out", "taken.prn"}).status, 2);
    // No graphics is no refusal: the program cannot start, as in a session.
    EXPECT_EQ(runZyl(dir.path, {"hardcopy", "MIXED", "--adapter", "none"}).status, 1);
    // Device 5 is valid for a hard copy, but a listing does not accept the option at all.
    EXPECT_EQ(runZyl(dir.path, {"listing", "MIXED", "--device", "5"}).status, 2);
    EXPECT_EQ(readText(dir.path / "taken.prn"), "");
}

}  // namespace
}  // namespace zyl
