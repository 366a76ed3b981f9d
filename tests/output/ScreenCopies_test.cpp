// The screen copies of the dot-matrix printers and the PCL raster copies:
// the bands and rows each device receives in both graphics modes, and the
// pictures of the streams read back at the places of lit screen pixels.
#include <gtest/gtest.h>

#include <map>

#include "output/DotMatrixOutput.h"
#include "output/DotMatrixStream.h"
#include "output/RasterOutput.h"
#include "output/RasterStream.h"
#include "platform/Keys.h"
#include "printers/StreamPicture.h"
#include "support/CapturedPorts.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

using namespace std::string_literals;

struct ScreenCopy : testing::Test {
    test::TestMachine fakes;
    test::CapturedPorts ports;
    Machine machine{fakes.screen, fakes.keyboard, fakes.tones, fakes.clock, fakes.files, ports, fakes.ports};
    Configuration configuration;

    // A screen with a few lit pixels of the plot's part and one in the box's.
    void screen(int mode)
    {
        ASSERT_TRUE(machine.screen.setGraphicsMode(mode));
        GraphicsScreen& g = machine.graphics();
        g.setPixel(0, 0, 15);
        g.setPixel(5, 3, 12);
        g.setPixel(101, 7, 7);
        g.setPixel(200, 100, 8);  // dark grey
        g.setPixel(407, mode == 12 ? 479 : 349, 1);
        g.setPixel(408, 50, 15);  // right of the copied part
    }
    std::string print(const char* device, int mode, bool raster)
    {
        configuration[cfg::outputDevice] = device;
        configuration[cfg::outputPort] = "LPT2 ";
        screen(mode);
        if (raster)
            printRaster(machine, readSettings(configuration), mode, true);
        else
            printDotMatrix(machine, readSettings(configuration), mode, true);
        EXPECT_EQ(ports.jobs.size(), 1u);
        EXPECT_EQ(ports.jobs[0].port, "LPT2");
        EXPECT_EQ(ports.jobs[0].raw, raster);
        EXPECT_TRUE(ports.jobs[0].closed);
        return ports.jobs[0].bytes;
    }
};

// A batch verb keeps the copy in memory: the bytes the port gets when no
// key stops the job.
TEST_F(ScreenCopy, TheKeptCopyIsTheCopyThePortReceives)
{
    for (const int mode : {12, 9})
        for (const char* device : {"1", "2", "3", "4", "7", "8"}) {
            const auto number = static_cast<OutputDevice>(std::stoi(device));
            const bool raster = familyOf(number) == DeviceFamily::raster;
            ports.jobs.clear();
            const std::string sent = print(device, mode, raster);
            KeptJob kept;
            if (raster)
                writeRasterCopy(machine.graphics(), number, mode, kept);
            else
                writeDotMatrixCopy(machine.graphics(), number, mode, kept);
            EXPECT_EQ(kept.bytes, sent) << device << " in mode " << mode;
        }
}

// The graphics commands of a dot-matrix stream with their column counts,
// read without the renderer.
std::vector<std::size_t> bitImages(const std::string& s, const std::string& command)
{
    std::vector<std::size_t> counts;
    for (std::size_t p = s.find(command); p != std::string::npos; p = s.find(command, p)) {
        const std::size_t at = p + command.size();
        const std::size_t n = static_cast<std::uint8_t>(s[at]) + 256u * static_cast<std::uint8_t>(s[at + 1]);
        counts.push_back(n);
        p = at + 2 + n;
    }
    return counts;
}

TEST_F(ScreenCopy, IbmGraphicsPrinterInMode12Gets60BandsOf612Columns)
{
    const std::string s = print("1", 12, false);
    EXPECT_EQ(s.substr(0, 5), "\x1B"
                              "A\x08\x1B"
                              "2");
    EXPECT_EQ(s.substr(5, 10 + 15), std::string(10, '\n') + std::string(15, ' '));
    const auto images = bitImages(s, "\x1BL");
    EXPECT_EQ(images.size(), 60u);
    for (std::size_t n : images)
        ASSERT_EQ(n, 612u);
    EXPECT_EQ(s.substr(s.size() - 3), "\f\x1B@");

    // Each ESC L column is 2 dots of 1/240 inch, every second screen pixel
    // printed twice; each row a pin of 3 dots of 1/216 inch, after ten line
    // feeds of 8/72 inch and a margin of 15 blanks.
    const StreamPicture p = renderStream(s, StreamKind::escp);
    ASSERT_TRUE(p.image) << p.refusal->reason;
    const auto at = [&](int x, int y) { return p.image->at(360 + 2 * (x + x / 2), 240 + 3 * y + 1); };
    EXPECT_EQ(at(0, 0), ink::black);
    EXPECT_EQ(at(5, 3), ink::black);
    EXPECT_EQ(at(101, 7), ink::black);
    EXPECT_EQ(at(200, 100), ink::black) << "dark grey prints on a dot-matrix printer";
    EXPECT_EQ(at(407, 479), ink::black);
    EXPECT_EQ(at(1, 0), ink::paper);
    EXPECT_EQ(at(5, 4), ink::paper);
    EXPECT_EQ(at(408, 50), ink::paper) << "the box is not printed";
}

TEST_F(ScreenCopy, IbmGraphicsPrinterInMode9Gets44DoublePassBandsOf816Columns)
{
    const std::string s = print("1", 9, false);
    const auto images = bitImages(s, "\x1BL");
    EXPECT_EQ(images.size(), 88u);
    for (std::size_t n : images)
        ASSERT_EQ(n, 816u);
    // Row 349 is in the second pass of the last band (rows 344 to 351), on
    // the pins of bits 5 and 4 under those of row 348; rows 350 and 351 are
    // blank.
    const std::size_t last = s.rfind("\x1BL");
    const std::size_t lastColumn = last + 4 + 815;  // pixel 407 is sent twice at the end
    EXPECT_EQ(static_cast<std::uint8_t>(s[lastColumn]), 0x30);
}

TEST_F(ScreenCopy, ProprinterAndEpsonHaveTheirCommandsAndMargins)
{
    const std::string pro = print("2", 9, false);
    EXPECT_EQ(pro.substr(0, 2 + 4), "\n\n\x00\n\x1B"
                                    "3"s);
    EXPECT_EQ(static_cast<std::uint8_t>(pro[6]), 23);
    EXPECT_EQ(pro.substr(7, 7 + 2), std::string(7, ' ') + "\x1BL");
    EXPECT_EQ(bitImages(pro, "\x1BL").size(), 88u);
    EXPECT_NE(pro.find("\n\r" + std::string(7, ' ') + "\x1BL"), std::string::npos);
    EXPECT_EQ(pro.find("\n\r\n"), std::string::npos) << "one line feed a pass";
    EXPECT_EQ(pro.substr(pro.size() - 8), "\x1B"
                                          "A\x0C\x1B"
                                          "2\f\x1B@");
    // Each pass 23/216 inch below the last, its four rows two pins (6 dots)
    // each, after two line feeds of 1/6 inch and the feed before the spacing.
    const StreamPicture page = renderStream(pro, StreamKind::escp);
    ASSERT_TRUE(page.image) << page.refusal->reason;
    const auto dot = [&](int x, int y) {
        const int pass = y / 4, row = y % 4;
        return page.image->at(7 * 24 + 2 * (2 * x), 3 * 36 + 23 * pass + 6 * row + 2);
    };
    EXPECT_EQ(dot(0, 0), ink::black);
    EXPECT_EQ(dot(5, 3), ink::black);
    EXPECT_EQ(dot(101, 7), ink::black);
    EXPECT_EQ(dot(407, 349), ink::black);
    EXPECT_EQ(dot(1, 0), ink::paper);
    EXPECT_EQ(dot(5, 4), ink::paper);

    ports.jobs.clear();
    const std::string epson = print("3", 12, false);
    EXPECT_EQ(epson.substr(0, 3), "\x1B"
                                  "A\x08");
    const auto images = bitImages(epson, "\x1B*\x04");
    EXPECT_EQ(images.size(), 60u);
    EXPECT_EQ(images[0], 408u);
    ports.jobs.clear();
    EXPECT_EQ(bitImages(print("3", 9, false), "\x1B*\x04")[0], 612u);
}

TEST_F(ScreenCopy, OkidataColumnsAreEvenAndBandsOverlapByARow)
{
    const std::string s = print("4", 12, false);
    EXPECT_EQ(s.substr(0, 4), "\x1B"
                              "6\r\n");
    EXPECT_EQ(s.substr(4, 9 + 5), std::string(9, '\n') + "\x1B%9\x0C\x03");
    std::size_t bands = 0;
    for (std::size_t p = 4 + 14; p + 41 + 408 + 2 <= s.size() && s.compare(p, 41, std::string(41, '\0')) == 0;
         p += 41 + 408 + 2) {
        ++bands;
        for (std::size_t i = p + 41; i < p + 41 + 408; ++i)
            ASSERT_EQ(static_cast<std::uint8_t>(s[i]) % 2, 0);
        ASSERT_EQ(s.substr(p + 41 + 408, 2), "\x03\n");
    }
    EXPECT_EQ(bands, 80u);
    EXPECT_EQ(s.substr(s.size() - 9), "\x03\x02\x1B"
                                      "6\x1B%9\x00\f"s);

    const StreamPicture p = renderStream(s, StreamKind::oki);
    ASSERT_TRUE(p.image) << p.refusal->reason;
    // Columns and pins of 2 dots of 1/144 inch after the margin of 41
    // columns and ten lines of 1/6 inch.
    const auto at = [&](int x, int y) { return p.image->at(2 * (41 + x), 10 * 24 + 2 * y); };
    EXPECT_EQ(at(0, 0), ink::black);
    EXPECT_EQ(at(5, 3), ink::black);
    EXPECT_EQ(at(101, 7), ink::black);
    EXPECT_EQ(at(6, 3), ink::paper);
}

TEST_F(ScreenCopy, EscapeEndsTheDumpAfterABandAndStillFeedsThePage)
{
    fakes.keyboard.keys = {"x", key::Escape};
    const std::string s = print("1", 12, false);
    EXPECT_EQ(bitImages(s, "\x1BL").size(), 2u);
    EXPECT_EQ(s.substr(s.size() - 3), "\f\x1B@");
}

// Rows of a PCL stream: each transfer with its data, read without the renderer.
std::vector<std::string> rasterRows(const std::string& s)
{
    std::vector<std::string> rows;
    for (std::size_t p = s.find("\x1B*b"); p != std::string::npos; p = s.find("\x1B*b", p)) {
        std::size_t q = p + 3;
        const std::size_t n = std::stoul(s.substr(q));
        while (std::isdigit(static_cast<unsigned char>(s[q])))
            ++q;
        rows.push_back(s.substr(q, 1) + s.substr(q + 1, n));
        p = q + 1 + n;
    }
    return rows;
}

TEST_F(ScreenCopy, LaserJetRowsAre80BytesAndMode9DoublesEverySecondRow)
{
    const std::string s = print("7", 12, true);
    EXPECT_EQ(s.substr(0, 2 + 6 + 7 + 7), "\x1B"
                                          "E\x1B*t75R\x1B*r496S\x1B*r550T");
    const auto rows = rasterRows(s);
    EXPECT_EQ(rows.size(), 70u + 480);
    for (const auto& row : rows)
        ASSERT_EQ(row.size(), 1u + 80);
    EXPECT_EQ(s.substr(s.size() - 6), "\x1B*rB\x1B"
                                      "E");

    const StreamPicture p = renderStream(s, StreamKind::pcl);
    ASSERT_TRUE(p.image) << p.refusal->reason;
    const auto at = [&](int x, int y) { return p.image->at(88 + x, 70 + y); };
    EXPECT_EQ(at(0, 0), ink::black);
    EXPECT_EQ(at(5, 3), ink::black);
    EXPECT_EQ(at(101, 7), ink::black) << "light grey prints black";
    EXPECT_EQ(at(200, 100), ink::paper) << "dark grey prints white";
    EXPECT_EQ(at(407, 479), ink::black);
    EXPECT_EQ(at(408, 50), ink::paper);

    ports.jobs.clear();
    const auto rows9 = rasterRows(print("7", 9, true));
    EXPECT_EQ(rows9.size(), 70u + 525);
    EXPECT_EQ(rows9[70 + 1], rows9[70 + 2]) << "row 1 twice";
    EXPECT_NE(rows9[70], rows9[70 + 1]);
}

TEST_F(ScreenCopy, PaintJetPrintsColoursWithBlackAsPaperAndWhiteAsBlack)
{
    const std::string s = print("8", 12, true);
    EXPECT_NE(
        s.find("\x1B*t180R\x1B*r432S\x1B*r600T\x1B*t5480H\x1B*t8270V\x1B*r3U\x1B*v6W\x00\x00\x08\x08\x08\x08\x1B*r2A"s),
        std::string::npos);
    const auto rows = rasterRows(s);
    ASSERT_EQ(rows.size(), 3u * (15 + 480));
    for (std::size_t i = 0; i < 45; ++i)
        ASSERT_EQ(rows[i].size(), 1u + 54);
    for (std::size_t i = 45; i < rows.size(); ++i)
        ASSERT_EQ(rows[i].size(), 1u + 55);
    EXPECT_EQ(rows[45][0], 'V');
    EXPECT_EQ(rows[47][0], 'W');

    const StreamPicture p = renderStream(s, StreamKind::pcl);
    ASSERT_TRUE(p.image) << p.refusal->reason;
    const auto at = [&](int x, int y) { return p.image->at(32 + x, 15 + y); };
    EXPECT_EQ(at(0, 0), 0) << "white prints black";
    EXPECT_EQ(at(5, 3), 12) << "light red prints red";
    EXPECT_EQ(at(101, 7), 0) << "light grey prints black";
    EXPECT_EQ(at(200, 100), 15) << "dark grey prints white";
    EXPECT_EQ(at(407, 479), 9) << "blue";
    EXPECT_EQ(at(1, 0), 15) << "the black screen is white paper";
    EXPECT_EQ(at(408, 50), 15);

    ports.jobs.clear();
    EXPECT_EQ(rasterRows(print("8", 9, true)).size(), 3u * (15 + 350));
}

TEST_F(ScreenCopy, EscapeEndsTheRasterAndResetsThePrinter)
{
    fakes.keyboard.keys = {"", key::Escape};
    const std::string s = print("8", 12, true);
    EXPECT_EQ(rasterRows(s).size(), 3u * (15 + 2));
    EXPECT_EQ(s.substr(s.size() - 6), "\x1B*rB\x1B"
                                      "E");
}

}  // namespace
}  // namespace zyl
