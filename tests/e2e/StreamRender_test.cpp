// zyl render as a user runs it: the kind told from the stream or given,
// refusals with the byte offset, and HP-GL drawn as Debian's hp2xx draws it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "e2e/PagePicture.h"
#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using test::Png;
using test::readPng;
using test::runZyl;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;
using namespace std::string_literals;

// Small streams are written to a temporary folder and rendered, then the status, the message and
// the files left behind are compared. The one PCL job serves twice: rendered without --as it must
// be recognised, and forced to HP-GL it must be refused. Offsets in the messages count from 0.
TEST(StreamRender, TheKindIsToldOrGivenAndAnUnreadableStreamIsRefusedWithItsOffset)
{
    TempDir dir;
    // The literal is split after the escape because E is a hex digit and would otherwise be read
    // as part of \x1B. The one data byte, 0x80, has only its top bit set: a row 8 dots wide with
    // ink in the first.
    writeText(dir.path / "job.prn", "\x1B"
                                    "E\x1B*r0A\x1B*b1W\x80\x1B*rB\x1B"
                                    "E"s);
    const auto told = runZyl(dir.path, {"render", "job.prn", "--png", "job.png"});
    ASSERT_EQ(told.status, 0) << told.err;
    EXPECT_EQ(told.out, "PCL raster: 1 rows, 1 plane\n");
    const Png png = readPng(dir.path / "job.png");
    ASSERT_EQ(png.width, 8);
    EXPECT_EQ(png.index(0, 0), 0);
    EXPECT_EQ(png.index(1, 0), 15);

    // ESC E fills bytes 0 and 1, so byte 2 is the escape that begins *r0A.
    const auto given = runZyl(dir.path, {"render", "job.prn", "--png", "x.png", "--as", "hpgl"});
    EXPECT_EQ(given.status, 2);
    EXPECT_EQ(given.err, "zyl: job.prn: byte 2: a PCL sequence that has no place in an HP-GL stream\n");
    EXPECT_FALSE(fs::exists(dir.path / "x.png"));

    // The text is 22 bytes long, bytes 0 to 21, so the reported offset 22 is the end of the
    // stream.
    writeText(dir.path / "short.plt", "IN;SP1;LBno terminator");
    const auto truncated = runZyl(dir.path, {"render", "short.plt", "--png", "x.png"});
    EXPECT_EQ(truncated.status, 2);
    EXPECT_EQ(truncated.err, "zyl: short.plt: byte 22: the stream ends inside a label without its terminator\n");

    writeText(dir.path / "what.txt", "hello");
    EXPECT_EQ(runZyl(dir.path, {"render", "what.txt", "--png", "x.png"}).status, 2);
    EXPECT_EQ(runZyl(dir.path, {"render", "what.txt"}).status, 2);
    EXPECT_EQ(runZyl(dir.path, {"render", "missing.prn", "--png", "x.png"}).status, 2);
}

// A FIFO would hold the read for ever and /dev/zero fill the memory: what is
// no regular file is refused before a byte is read, and a file longer than
// any printer job once the bound is read. Nothing is drawn.
TEST(StreamRender, WhatIsNoRegularFileOrLongerThanTheBoundIsRefusedWithStatusTwo)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path / "fifo.prn").c_str(), 0644), 0);
    fs::create_directory(dir.path / "folder.prn");
    writeText(dir.path / "huge.prn", "");
    ASSERT_EQ(::truncate((dir.path / "huge.prn").c_str(), (64 << 20) + 1), 0);
    const struct {
        std::string file, err;
    } cases[] = {
        {"fifo.prn", "zyl: cannot read fifo.prn (ERROR # 75 : PATH/FILE ACCESS ERROR)\n"},
        {"/dev/zero", "zyl: cannot read /dev/zero (ERROR # 75 : PATH/FILE ACCESS ERROR)\n"},
        {"folder.prn", "zyl: cannot read folder.prn (ERROR # 75 : PATH/FILE ACCESS ERROR)\n"},
        {"missing.prn", "zyl: cannot read missing.prn (ERROR # 53 : FILE NOT FOUND)\n"},
        {"huge.prn", "zyl: huge.prn: longer than 64 MiB, more than any printer job the program makes or reads\n"},
    };
    for (const auto& c : cases) {
        const auto r = runZyl(dir.path, {"render", c.file, "--png", "x.png", "--svg", "x.svg"});
        EXPECT_EQ(r.status, 2) << c.file;
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_FALSE(fs::exists(dir.path / "x.png"));
    EXPECT_FALSE(fs::exists(dir.path / "x.svg"));
}

// A page longer than the paper goes over sheet after sheet of the document;
// one longer than the longest page is refused where it goes past, and
// nothing is written.
TEST(StreamRender, TallPagesGoOverSheetsAndThoseBeyondTheLongestAreRefused)
{
    TempDir dir;
    const std::string spaced = "\x1B"
                               "A\xFF"s;
    const std::string column = "\x1BL\x08\x00"s + std::string(8, '\xFF') + "\r\n";
    writeText(dir.path / "tall.escp", spaced + std::string(74, '\n') + column);
    const auto tall = runZyl(dir.path, {"render", "tall.escp", "--pdf", "tall.pdf", "--svg", "tall.svg"});
    ASSERT_EQ(tall.status, 0) << tall.err;
    EXPECT_EQ(tall.out, "ESC/P: 1 bit images, 8 columns in all\n");
    // An SVG shows one page: its 23 sheets of A4 stand one below another on it.
    EXPECT_NE(test::readText(dir.path / "tall.svg").find("height=\"19363.464567pt\""), std::string::npos);

    // Line feeds past the longest page are refused at the feed that goes past,
    // with or without a print after them.
    for (const std::string& after : {column, std::string()}) {
        writeText(dir.path / "flood.escp", spaced + std::string(11554, '\n') + after);
        const auto flood = runZyl(dir.path, {"render", "flood.escp", "--png", "x.png", "--pdf", "x.pdf"});
        EXPECT_EQ(flood.status, 2);
        EXPECT_EQ(flood.err, "zyl: flood.escp: byte 135: printing more than 40 sheets of paper down, the longest "
                             "page drawn\n");
        EXPECT_FALSE(fs::exists(dir.path / "x.png"));
        EXPECT_FALSE(fs::exists(dir.path / "x.pdf"));
    }
}

TEST(StreamRender, HpglDrawsTheLinesThatHp2xxDraws)
{
    TempDir dir;
    std::string stream =
        "IN;PS4;RO90;IP;IW;\r\nSC0,620,-25,1025;\r\nVS40;\r\nSP 1 ;\r\nPA0,0,PD0,1000,620,1000,620,0,0,0,PU;\r\n";
    for (int k = 0; k <= 10; ++k) {
        const std::string x = std::to_string(100 + 42 * k);
        stream += "SP 2 ;PA " + x + " ,250,PD " + x + " ,800,PU;\r\n";
    }
    for (int j = 0; j <= 10; ++j) {
        const std::string y = std::to_string(250 + 55 * j);
        // PU follows the last coordinate without a semicolon, so the next command's letters have
        // to end the PD.
        stream += "SP 3 ;PA100, " + y + " ,PD520, " + y + " PU;\r\n";
    }
    stream += "SP;PA0,0;\r\n";
    writeText(dir.path / "grid.plt", stream);
    ASSERT_EQ(runZyl(dir.path, {"render", "grid.plt", "--png", "ours.png"}).status, 0);
    ASSERT_TRUE(test::drawWithHp2xx(dir.path, "grid.plt", "theirs.png")) << "hp2xx (Debian package hp2xx) is needed";

    for (const char* file : {"ours.png", "theirs.png"}) {
        // Places are looked up relative to the frame found in each picture, so the two need not
        // agree in size or margins.
        const Png png = readPng(dir.path / file);
        ASSERT_GT(png.width, 0) << file;
        const test::PlotFrame frame(png);
        // At more than 300 dots for 620 units, neighbouring verticals stand at least 20 dots
        // apart, which leaves clear paper to probe between them.
        ASSERT_GT(frame.right - frame.left, 300) << file;
        ASSERT_GT(frame.bottom - frame.top, 400) << file;
        for (int k = 0; k <= 10; ++k)
            for (double y : {300.0, 525.5, 700.0})
                EXPECT_TRUE(test::inked(png, frame.x(100 + 42 * k), frame.y(y))) << file << " vertical " << k;
        for (int j = 0; j <= 10; ++j)
            EXPECT_TRUE(test::inked(png, frame.x(310), frame.y(250 + 55 * j))) << file << " horizontal " << j;
        // Eleven lines enclose ten gaps, hence the bound below 10. The probes are cell centres,
        // half a step from the lines: 121 is 100 + 21, and 277.5 is 250 + 27.5.
        for (int k = 0; k < 10; ++k)
            for (int j = 0; j < 10; ++j)
                EXPECT_FALSE(test::inked(png, frame.x(121 + 42 * k), frame.y(277.5 + 55 * j)))
                    << file << " between the lines " << k << ", " << j;
        // This point lies inside the border but left of the grid and above it, where nothing was
        // drawn.
        EXPECT_FALSE(test::inked(png, frame.x(50), frame.y(900))) << file;
    }
}

}  // namespace
}  // namespace zyl
