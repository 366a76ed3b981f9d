// The readers of the printer streams: what the HP-GL interpreter hands to
// its target, the dots of PCL rows and of dot-matrix bit images at their
// computed places, the kinds told apart, and refusals at their offsets.
#include "printers/StreamPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "printers/HpglInterpreter.h"
#include "printers/PlotterPicture.h"

namespace zyl {
namespace {

using namespace std::string_literals;

struct Recorded {
    std::string what;  // "line", "dot", "char"
    PlotterPoint a, b;
    int pen = 0;
    std::uint8_t code = 0;
    double width = 0, height = 0, dash = 0;
};

class RecordingTarget : public PlotterTarget {
public:
    std::vector<Recorded> drawn;
    double pageWidth = 0, pageHeight = 0;
    void page(double w, double h) override
    {
        pageWidth = w;
        pageHeight = h;
    }
    void line(PlotterPoint from, PlotterPoint to, int pen, const PlotterLineType& type) override
    {
        drawn.push_back({"line", from, to, pen, 0, 0, 0, type.dash});
    }
    void dot(PlotterPoint at, int pen) override { drawn.push_back({"dot", at, at, pen}); }
    void character(PlotterPoint at, double w, double h, std::uint8_t code, int pen) override
    {
        drawn.push_back({"char", at, at, pen, code, w, h});
    }
};

// The plot's page: upright A4 with the plot coordinates 0..620 across and
// 0..1000 up filling it.
const std::string upright = "IN;RO90;IP;SC0,620,0,1000;";
double pageX(double x) { return x * plotterPageShort / 620; }
double pageY(double y) { return y * plotterPageLong / 1000; }

TEST(HpglInterpreter, PenNumbersAndCoordinatesWithTheirBlanks)
{
    RecordingTarget t;
    ASSERT_FALSE(interpretHpgl(upright + "SP 2 ;PA 100 , 525.5 ;PD 520 , 525.5 ,520,800,PU;\r\n", t));
    EXPECT_EQ(t.pageWidth, plotterPageShort);
    EXPECT_EQ(t.pageHeight, plotterPageLong);
    ASSERT_EQ(t.drawn.size(), 2u);
    EXPECT_EQ(t.drawn[0].pen, 2);
    EXPECT_DOUBLE_EQ(t.drawn[0].a.x, pageX(100));
    EXPECT_DOUBLE_EQ(t.drawn[0].a.y, pageY(525.5));
    EXPECT_DOUBLE_EQ(t.drawn[0].b.x, pageX(520));
    EXPECT_DOUBLE_EQ(t.drawn[1].b.y, pageY(800));
    EXPECT_EQ(t.drawn[0].dash, 0) << "solid";
}

TEST(HpglInterpreter, LabelsEndAtTheTerminatorAndCharacterPlotsMoveByCells)
{
    RecordingTarget t;
    ASSERT_FALSE(interpretHpgl(upright + "SP1;SI.15,.2;PA100,250;CP-4.5,-.25;LB .01 \x03\r\nLBX\x03", t));
    ASSERT_EQ(t.drawn.size(), 6u);
    const double cell = 1.5 * .15 * 400, line = 2 * .2 * 400;
    const std::string text = " .01 X";
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(t.drawn[i].code, static_cast<std::uint8_t>(text[i]));
        EXPECT_NEAR(t.drawn[i].a.x, pageX(100) - 4.5 * cell + static_cast<double>(i) * cell, 1e-9);
        EXPECT_NEAR(t.drawn[i].a.y, pageY(250) - .25 * line, 1e-9);
        EXPECT_DOUBLE_EQ(t.drawn[i].width, .15 * 400);
        EXPECT_DOUBLE_EQ(t.drawn[i].height, .2 * 400);
    }
}

TEST(HpglInterpreter, SymbolModeMarksPointsAndLineTypesDashOrDot)
{
    RecordingTarget t;
    ASSERT_FALSE(interpretHpgl(upright + "SP3;SM*;LT0;SI.2,.2;PA300,500;PA 301 , 501 ;SM;LT;"
                                         "LT2,1;PA0,0;PD100,0;PU;LT0;PD5,5;",
                               t));
    ASSERT_EQ(t.drawn.size(), 4u);
    EXPECT_EQ(t.drawn[0].what, "char");
    EXPECT_EQ(t.drawn[0].code, '*');
    EXPECT_NEAR(t.drawn[0].a.x + t.drawn[0].width / 2, pageX(300), 1e-9) << "centred on the point";
    EXPECT_NEAR(t.drawn[0].a.y + t.drawn[0].height / 2, pageY(500), 1e-9);
    EXPECT_EQ(t.drawn[2].what, "line");
    EXPECT_GT(t.drawn[2].dash, 0);
    EXPECT_EQ(t.drawn[3].what, "dot");
}

TEST(HpglInterpreter, ThePclAroundHpglDrawsNothing)
{
    RecordingTarget t;
    EXPECT_FALSE(interpretHpgl("\x1B&l1O\x1B%0BIN;SP1;PA0,0;PD1,1;PU;\x1B%0A\f\x1B"
                               "E",
                               t));
    EXPECT_EQ(t.drawn.size(), 1u);
}

TEST(HpglInterpreter, RefusalsSayWhere)
{
    const struct {
        std::string stream;
        std::size_t offset;
        std::string reason;
    } cases[] = {
        {"IN;XY;", 3, "unknown HP-GL command XY"},
        {"IN;LT444444,1;", 3, "LT with a line type outside -8 to 8"},
        {"IN;SP5502;", 3, "SP with a pen outside 0 to 255"},
        {"IN;LBno end", 11, "the stream ends inside a label without its terminator"},
        {"IN;PA1,2,3;", 3, "PA with an odd number of coordinates"},
        {"IN;PA1,#;", 7, "a parameter that is no number"},
        {"IN;\x1B*r1A", 3, "a PCL sequence that has no place in an HP-GL stream"},
        {"IN;@", 3, "a byte that begins no HP-GL command"},
        {"IN;P", 4, "the stream ends inside a command name"},
        {"IN;RO100000000000;", 5, "a parameter outside -2^30 to 2^30"},
        {"IN;PA0,-" + std::string(400, '9') + ";", 7, "a parameter outside -2^30 to 2^30"},
        {"IN;SC0,0,0,1;", 3, "SC with an empty range"},
    };
    for (const auto& c : cases) {
        RecordingTarget t;
        const auto refusal = interpretHpgl(c.stream, t);
        ASSERT_TRUE(refusal) << c.stream;
        EXPECT_EQ(refusal->offset, c.offset) << c.stream;
        EXPECT_EQ(refusal->reason, c.reason) << c.stream;
    }
}

TEST(PlotterPicture, PensInkThePageAtTheirPlaces)
{
    const StreamPicture p =
        renderStream(upright + "SP3;PA100,500;PD520,500;PU;SP0;PA100,600;PD520,600;PU;", StreamKind::hpgl);
    ASSERT_TRUE(p.image);
    const PageImage& image = *p.image;
    EXPECT_EQ(image.width(), 841);
    EXPECT_EQ(image.height(), 1189);
    const auto column = [](double x) { return static_cast<int>(std::lround(pageX(x) * pictureDotsPerPlotterUnit)); };
    const auto row = [](double y) {
        return static_cast<int>(std::lround((plotterPageLong - pageY(y)) * pictureDotsPerPlotterUnit));
    };
    EXPECT_EQ(image.at(column(300), row(500)), penInk(3));
    EXPECT_EQ(image.at(column(300), row(520)), ink::paper);
    EXPECT_EQ(image.at(column(300), row(600)), ink::paper) << "pen 0 draws nothing";
    EXPECT_EQ(penInk(1), ink::black);
}

std::string pclRow(char command, const std::string& data)
{
    return "\x1B*b" + std::to_string(data.size()) + command + data;
}

// Numbers a plotter would take but no page holds: a dot scaled far off the
// page, a line to it and a label of characters a kilometre high are drawn
// where they meet the page (or not at all), at once and without overflow.
TEST(PlotterPicture, FiguresFarBeyondThePageDrawOnlyWhatIsOnIt)
{
    const StreamPicture p = renderStream(upright + "SP1;SC0,1,0,1;SM*;PA1000000000,5;PD0,0;PU;SC;"
                                                   "SI100000,100000;LBW\x03;",
                                         StreamKind::hpgl);
    ASSERT_TRUE(p.image) << p.refusal->reason;
    EXPECT_EQ(p.image->width(), 841);
}

TEST(PclPicture, OnePlaneRowsAreBlackDotsAndThreePlanesAreColours)
{
    const StreamPicture mono = renderPcl("\x1B"
                                         "E\x1B*t75R\x1B*r496S\x1B*r0A"s +
                                         pclRow('W', "\x80\x01"s) + pclRow('W', "\x00\x00"s) +
                                         "\x1B*rB\x1B"
                                         "E");
    ASSERT_TRUE(mono.image) << mono.refusal->reason;
    EXPECT_EQ(mono.image->width(), 496);
    EXPECT_EQ(mono.image->height(), 2);
    EXPECT_EQ(mono.image->at(0, 0), ink::black);
    EXPECT_EQ(mono.image->at(1, 0), ink::paper);
    EXPECT_EQ(mono.image->at(15, 0), ink::black);
    EXPECT_EQ(mono.image->at(0, 1), ink::paper);

    // Red first, then green, then blue: the lowest bit of the colour first.
    const StreamPicture colour = renderPcl("\x1B*r3U\x1B*v6W\x00\x00\x08\x08\x08\x08\x1B*r2A"s + pclRow('V', "\xC0"s) +
                                           pclRow('V', "\x60"s) + pclRow('W', "\xF0"s));
    ASSERT_TRUE(colour.image) << colour.refusal->reason;
    EXPECT_EQ(colour.image->at(0, 0), 13) << "red and blue";
    EXPECT_EQ(colour.image->at(1, 0), 15) << "all three";
    EXPECT_EQ(colour.image->at(2, 0), 11) << "green and blue";
    EXPECT_EQ(colour.image->at(3, 0), 9) << "blue";
    EXPECT_EQ(colour.image->at(4, 0), 0) << "none";
}

TEST(PclPicture, RefusalsSayWhere)
{
    EXPECT_EQ(renderPcl("\x1B*b5W\x01\x02"s).refusal->offset, 7u) << "where the row should go on";
    EXPECT_EQ(renderPcl("\x1B"
                        "E\x1B&k2G"s)
                  .refusal->offset,
              2u);
    EXPECT_EQ(renderPcl("\x1B"
                        "Ex"s)
                  .refusal->offset,
              2u);
    EXPECT_EQ(renderPcl("\x1B*r5U"s).refusal->offset, 0u);
}

TEST(BitImagePicture, ColumnsArePinsFromTheTopAndLineFeedsMoveByTheSpacing)
{
    // Dots of 1/240 inch across, 1/216 inch down: a column of ESC L is 2
    // dots wide, a pin 3 dots high.
    const StreamPicture p = renderBitImages("\x1B"
                                            "A\x08\x1B"
                                            "2\x1BL\x02\x00\x80\x01\n  \x1B*\x04\x01\x00\x80\f\x1B@"s);
    ASSERT_TRUE(p.image) << p.refusal->reason;
    const PageImage& image = *p.image;
    EXPECT_EQ(image.at(0, 0), ink::black);
    EXPECT_EQ(image.at(1, 2), ink::black);
    EXPECT_EQ(image.at(2, 0), ink::paper);
    EXPECT_EQ(image.at(2, 21), ink::black) << "bit 0 is the bottom pin";
    EXPECT_EQ(image.at(3, 23), ink::black);
    EXPECT_EQ(image.at(2, 24), ink::paper);
    // After the line feed of 8/72 inch (24 dots) and two blanks of 1/10 inch
    // (24 dots each), a column of ESC * 4 is 3 dots wide.
    EXPECT_EQ(image.at(48, 24), ink::black);
    EXPECT_EQ(image.at(50, 26), ink::black);
    EXPECT_EQ(image.at(51, 24), ink::paper);
    EXPECT_EQ(p.summary, "ESC/P: 2 bit images, 3 columns in all");

    EXPECT_EQ(renderBitImages("\x1BL\x05\x00\x01"s).refusal->offset, 5u);
    EXPECT_EQ(renderBitImages("\n\x1BQ"s).refusal->offset, 1u);
}

// Printing or feeding the paper further down than the longest page, or a
// raster wider than a page is drawn with, is refused where it goes past,
// before the page takes the memory: 40 sheets of A4 are 101,026 rows of 1/216 inch (ESC/P) and
// 67,351 of 1/144 inch (Okidata).
TEST(PageImage, WhatGoesPastTheLongestPageIsRefusedWhereItDoes)
{
    const std::string flood = "\x1B"
                              "A\xFF"s +
                              std::string(133, '\n');  // 133 lines of 765 rows: past the foot
    const std::string column = "\x1BL\x01\x00\x80"s;
    EXPECT_EQ(maximumPageRows(2040, 216), 101026);
    EXPECT_EQ(maximumPageRows(1224, 144), 67351);
    struct Case {
        const char* what;
        StreamPicture picture;
        std::size_t offset;
    };
    // Feeds enough to carry a head kept as an int round past its largest
    // value: what prints after them is still below the page, not dropped.
    const std::string roundPastInt = "\x1B"
                                     "A\xFF"s +
                                     std::string(2'807'215, '\n');
    const std::string okidataRoundPastInt = "\x1B%9\xFF"s + std::string(8'421'505, '\n');
    std::string tallPcl = "\x1B*t75R"s;
    for (int r = 0; r <= maximumPageRows(8, 75); ++r)
        tallPcl += "\x1B*b1W\x80";
    const Case cases[] = {
        {"feeds alone", renderBitImages(flood), flood.size() - 1},
        {"bit image", renderBitImages(flood + column), flood.size() - 1},
        {"character", renderBitImages(flood + "x"), flood.size() - 1},
        {"Okidata", renderOkidata(std::string(2807, '\n') + "\x03\x7F"), 2806},
        {"bit image after feeds past the int", renderBitImages(roundPastInt + column), flood.size() - 1},
        {"Okidata after feeds past the int", renderOkidata(okidataRoundPastInt + "\x03\x7F"), 268},
        {"PCL rows", renderPcl(tallPcl), 6 + static_cast<std::size_t>(maximumPageRows(8, 75)) * 6},
        {"PCL width", renderPcl("\x1B*r40000S"s), 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.picture.refusal) << c.what;
        EXPECT_EQ(c.picture.refusal->offset, c.offset) << c.what << ": " << c.picture.refusal->reason;
    }
    // Up to the foot of the longest page a print is drawn.
    EXPECT_TRUE(renderBitImages("\x1B"
                                "A\xFF"s +
                                std::string(132, '\n') + column)
                    .image);
}

TEST(BitImagePicture, OkidataColumnsHaveTheTopPinInBitOne)
{
    // Dots of 1/144 inch: columns and pins 2 dots; ESC 6 spaces lines by
    // 1/6 inch (24 dots), ESC % 9 12 by 12 dots.
    const StreamPicture p = renderOkidata("\x1B"
                                          "6\r\n\x1B%9\x0C\x03\x02\x80\x03\n\x04\x03\x02\x1B%9\x00\f"s);
    ASSERT_TRUE(p.image) << p.refusal->reason;
    const PageImage& image = *p.image;
    EXPECT_EQ(image.at(0, 24), ink::black);
    EXPECT_EQ(image.at(1, 25), ink::black);
    EXPECT_EQ(image.at(0, 26), ink::paper);
    EXPECT_EQ(image.at(2, 24 + 12), ink::black) << "bit 7 is the seventh pin";
    EXPECT_EQ(image.at(0, 36 + 2), ink::black) << "the next band 12 dots lower, bit 2 its second pin";
    EXPECT_EQ(p.summary, "Okidata: 1 bit images, 3 columns in all");
    EXPECT_EQ(renderOkidata("\x03\x03\x07"s).refusal->offset, 1u);
}

TEST(StreamKinds, ToldByTheirFirstCommands)
{
    const struct {
        std::string bytes;
        std::optional<StreamKind> kind;
    } cases[] = {
        {"IN;PS4;RO90;", StreamKind::hpgl},
        {"\x1B%-1BIN;RO90;", StreamKind::hpgl},
        {"\x1B&l1O\x1B%0BIN;", StreamKind::hpgl},
        {"\x1B"
         "E\x1B*t75R",
         StreamKind::pcl},
        {"\x1B"
         "A\x08\x1B"
         "2",
         StreamKind::escp},
        {"\x00\n\x1B"
         "3\x17"s,
         StreamKind::escp},
        {"\x1B"
         "6\r\n",
         StreamKind::oki},
        {"hello", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(guessStreamKind(c.bytes), c.kind) << c.bytes;
    EXPECT_EQ(streamKindNamed("escp"), StreamKind::escp);
    EXPECT_EQ(streamKindNamed("ps"), std::nullopt);
}

}  // namespace
}  // namespace zyl
