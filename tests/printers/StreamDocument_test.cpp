// The printer streams drawn as vector pages: HP-GL lines in points from the
// top left of the paper, pens as inks, labels and symbols in the stroke
// font at the stream's character size; raster jobs as their page image at
// the printer's resolution, sheet after sheet.
#include "printers/StreamDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "printers/PlotterPicture.h"
#include "printers/PlotterVectors.h"

namespace zyl {
namespace {

using namespace std::string_literals;

struct Picture {
    int columns = 0, rows = 0;
    PagePoint topLeft;
    double width = 0, height = 0;
};

struct Characters {
    std::vector<PlacedCharacter> placed;
    double width = 0, height = 0;
    PagePen pen;
};

struct Page {
    double width = 0, height = 0;
    std::vector<std::pair<std::vector<PagePoint>, PagePen>> lines;
    std::vector<Picture> pictures;
    std::vector<Characters> characters;
};

class RecordingDocument : public VectorDocument {
public:
    std::vector<Page> pages;
    std::map<std::uint8_t, CharacterLines> font;
    bool onlyOnePage = false;  // as an SVG
    void page(double width, double height) override { pages.push_back({width, height, {}, {}, {}}); }
    bool onePage() const override { return onlyOnePage; }
    void polyline(const std::vector<PagePoint>& points, const PagePen& pen) override
    {
        ASSERT_FALSE(pages.empty()) << "a line before any page";
        pages.back().lines.push_back({points, pen});
    }
    void defineCharacter(std::uint8_t code, const CharacterLines& lines) override
    {
        EXPECT_FALSE(font.count(code)) << "character " << int(code) << " given twice";
        font[code] = lines;
    }
    void characters(const std::vector<PlacedCharacter>& placed, double width, double height,
                    const PagePen& pen) override
    {
        ASSERT_FALSE(pages.empty()) << "characters before any page";
        for (const PlacedCharacter& c : placed)
            EXPECT_TRUE(font.count(c.code)) << "character " << int(c.code) << " drawn before it is given";
        pages.back().characters.push_back({placed, width, height, pen});
    }
    void picture(const PaletteImage& image, PagePoint topLeft, double width, double height) override
    {
        ASSERT_FALSE(pages.empty()) << "a picture before any page";
        pages.back().pictures.push_back({image.width, image.height, topLeft, width, height});
    }
    std::string finish() override { return {}; }
};

constexpr double a4Width = 595.2755905511812, a4Height = 841.8897637795276;

// The plot's coordinates 0..620 across and 0..1000 up filling the upright paper.
const std::string upright = "IN;RO90;IP;SC0,620,0,1000;";
PagePoint onA4(double x, double y) { return {x / 620 * a4Width, a4Height - y / 1000 * a4Height}; }

void expectNear(PagePoint got, PagePoint want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 1e-6) << what;
    EXPECT_NEAR(got.y, want.y, 1e-6) << what;
}

RecordingDocument drawn(const std::string& stream, StreamKind kind = StreamKind::hpgl, Paper paper = a4Paper,
                        bool onePage = false)
{
    RecordingDocument document;
    document.onlyOnePage = onePage;
    const StreamDrawing drawing = drawStream(stream, kind, paper, document);
    EXPECT_FALSE(drawing.refusal) << drawing.refusal->reason;
    return document;
}

TEST(StreamDocument, HpglLinesFollowingOnInOnePenAreOneLineOnOnePage)
{
    const auto d = drawn(upright + "SP1;PA100,250,PD520,250,520,800,PU;SP2;PA520,800;PD100,800;PU;SP2;PD;");
    ASSERT_EQ(d.pages.size(), 1u) << "IN and RO before the drawing turn no page";
    EXPECT_NEAR(d.pages[0].width, a4Width, 1e-9);
    EXPECT_NEAR(d.pages[0].height, a4Height, 1e-9);
    ASSERT_EQ(d.pages[0].lines.size(), 2u);
    const auto& [frame, pen1] = d.pages[0].lines[0];
    ASSERT_EQ(frame.size(), 3u);
    expectNear(frame[0], onA4(100, 250), "start");
    expectNear(frame[1], onA4(520, 250), "corner");
    expectNear(frame[2], onA4(520, 800), "end");
    EXPECT_EQ(pen1.ink, penInk(1));
    EXPECT_DOUBLE_EQ(pen1.width, penWidthPoints);
    EXPECT_EQ(pen1.dash, 0);
    EXPECT_EQ(d.pages[0].lines[1].second.ink, penInk(2)) << "another pen, another line";
}

TEST(StreamDocument, LetterPaperAndDashesAndDots)
{
    const auto d =
        drawn(upright + "SP3;LT2,1;PA0,0;PD620,1000;PU;LT0;PA310,500;PD310,500;PU;", StreamKind::hpgl, letterPaper);
    ASSERT_EQ(d.pages.size(), 1u);
    EXPECT_NEAR(d.pages[0].width, 612, 1e-9);
    EXPECT_NEAR(d.pages[0].height, 792, 1e-9);
    ASSERT_EQ(d.pages[0].lines.size(), 2u);
    const auto& [diagonal, dashed] = d.pages[0].lines[0];
    expectNear(diagonal.back(), {612, 0}, "the top right corner of Letter");
    EXPECT_GT(dashed.dash, 0);
    EXPECT_GT(dashed.gap, 0);
    const auto& [dot, dotPen] = d.pages[0].lines[1];
    ASSERT_EQ(dot.size(), 2u);
    expectNear(dot[0], {306, 396}, "the dot");
    expectNear(dot[1], dot[0], "a dot is a line of no length");
    EXPECT_EQ(dotPen.dash, 0);
}

TEST(StreamDocument, LabelsAreStrokeFontLinesAndMarksArePlacedCharactersInTheirCells)
{
    const double k = pointsPerPlotterUnit;
    // A label of two hyphens in a cell of 0.4 x 0.6 cm (160 x 240 plotter
    // units, 4 x 6 units of the stroke font), then asterisks of the symbol
    // mode at two points.
    const auto d = drawn("IN;SP1;SI.4,.6;PA1000,2000;LB--\x03SP2;SM*;PA3000,4000;PA3500,4500;SM;PA0,0;PD10,0;PU;");
    ASSERT_EQ(d.pages.size(), 1u);
    const double pageHeight = d.pages[0].height;
    const auto at = [&](double x, double y) { return PagePoint{x * k, pageHeight - y * k}; };

    // "-" is one stroke from (0, 3) to (4, 3) of the cell, whose baseline is
    // y 6; the next character starts 1.5 cells on.
    const auto& lines = d.pages[0].lines;
    ASSERT_EQ(lines.size(), 3u) << "two hyphens and the line after the points";
    ASSERT_EQ(lines[1].first.size(), 2u);
    expectNear(lines[1].first[0], at(1000 + 240, 2000 + 120), "the second hyphen's start");
    expectNear(lines[1].first[1], at(1000 + 240 + 160, 2000 + 120), "its end");
    EXPECT_EQ(lines[1].second.ink, penInk(1));
    EXPECT_DOUBLE_EQ(lines[1].second.width, penWidthPoints);

    // The marks: the asterisk given once, as its four strokes in units of
    // the cell (one is the bar across its middle), and placed at each point
    // with its cell centred there.
    EXPECT_EQ(d.font.count('-'), 0u) << "labels are lines";
    ASSERT_EQ(d.font.count('*'), 1u);
    const CharacterLines& star = d.font.at('*');
    ASSERT_EQ(star.size(), 4u);
    EXPECT_TRUE(std::any_of(star.begin(), star.end(), [](const std::vector<PagePoint>& run) {
        return run.size() == 2 && std::abs(run[0].y - 0.5) < 1e-9 && std::abs(run[1].y - 0.5) < 1e-9 &&
               std::abs(std::abs(run[1].x - run[0].x) - 1) < 1e-9;
    })) << "the bar";
    const auto& marks = d.pages[0].characters;
    ASSERT_EQ(marks.size(), 1u) << "both marks in one run";
    ASSERT_EQ(marks[0].placed.size(), 2u);
    EXPECT_EQ(marks[0].placed[1].code, '*');
    expectNear(marks[0].placed[0].at, at(3000 - 80, 4000 - 120), "the first point's cell");
    expectNear(marks[0].placed[1].at, at(3500 - 80, 4500 - 120), "the second point's cell");
    EXPECT_NEAR(marks[0].width, 160 * k, 1e-9);
    EXPECT_NEAR(marks[0].height, 240 * k, 1e-9);
    EXPECT_EQ(marks[0].pen.ink, penInk(2));
}

TEST(StreamDocument, AStreamThatDrawsNothingStillHasItsPageAndARefusalComesBack)
{
    EXPECT_EQ(drawn("IN;RO90;").pages.size(), 1u);
    RecordingDocument document;
    const StreamDrawing drawing = drawStream("IN;QQ1;", StreamKind::hpgl, a4Paper, document);
    ASSERT_TRUE(drawing.refusal);
    EXPECT_EQ(drawing.refusal->offset, 3u);
}

TEST(StreamDocument, RasterJobsAreTheirPageImageAtThePrintersResolution)
{
    // Two rows of 16 dots at 150 dots per inch.
    const std::string row = "\x1B*b2W\xFF\x0F"s;
    const auto pcl = drawn("\x1B"
                           "E\x1B*t150R\x1B*r1A"s +
                               row + row +
                               "\x1B*rB\x1B"
                               "E",
                           StreamKind::pcl);
    ASSERT_EQ(pcl.pages.size(), 1u);
    EXPECT_NEAR(pcl.pages[0].width, a4Width, 1e-9);
    EXPECT_NEAR(pcl.pages[0].height, a4Height, 1e-9);
    ASSERT_EQ(pcl.pages[0].pictures.size(), 1u);
    const Picture& p = pcl.pages[0].pictures[0];
    EXPECT_EQ(p.columns, 16);
    EXPECT_EQ(p.rows, 2);
    EXPECT_DOUBLE_EQ(p.width, 16 * 72.0 / 150);
    EXPECT_DOUBLE_EQ(p.height, 2 * 72.0 / 150);
    expectNear(p.topLeft, {0, 0}, "the top left corner of the paper");

    // Line feeds of 1/6 inch run 12 inches down Letter paper, 11 inches long:
    // the image goes on over a second sheet, which gets the rows below the
    // first sheet's 11 inches (2376 rows of 1/216 inch) at its top. A sheet
    // of bare paper would get no picture.
    const std::string column = "\x1BL\x01\x00\xFF"s;
    const auto escp = drawn(column + std::string(72, '\n') + column, StreamKind::escp, letterPaper);
    ASSERT_EQ(escp.pages.size(), 2u);
    ASSERT_EQ(escp.pages[0].pictures.size(), 1u);
    EXPECT_EQ(escp.pages[0].pictures[0].rows, 2376);
    ASSERT_EQ(escp.pages[1].pictures.size(), 1u);
    const Picture& below = escp.pages[1].pictures[0];
    EXPECT_EQ(below.rows, 72 * 36 + 24 - 2376) << "72 lines of 36 rows, then the 8 pins of 3 rows";
    EXPECT_NEAR(below.topLeft.y, 0, 1e-9);
    EXPECT_NEAR(below.height, below.rows / 3.0, 1e-9);
    EXPECT_NEAR(below.width, 8.5 * 72, 1e-9) << "the dot-matrix page is 8.5 inches across";
}

// A long raster goes over sheet after sheet, each with its own rows only:
// time and room in step with the length, and no picture taller than a
// PDF or SVG surface may be.
TEST(StreamDocument, EachSheetOfALongRasterHasOnlyItsOwnRows)
{
    std::string pcl = "\x1B"
                      "E\x1B*t75R\x1B*r1A"s;
    for (int r = 0; r < 32768; ++r)
        pcl += "\x1B*b80W" + std::string(80, r % 2 ? '\xFF' : '\x00');
    pcl += "\x1B*rB";
    const auto d = drawn(pcl, StreamKind::pcl);
    // 32768 rows of 1/75 inch on sheets of 297 mm.
    ASSERT_EQ(d.pages.size(), static_cast<std::size_t>(std::ceil(32768 / 75.0 * 25.4 / 297)));
    int rows = 0;
    for (const Page& page : d.pages) {
        ASSERT_EQ(page.pictures.size(), 1u);
        const Picture& p = page.pictures[0];
        EXPECT_LE(p.rows, static_cast<int>(std::ceil(297 / 25.4 * 75)) + 1);
        EXPECT_LE(p.topLeft.y, 0);
        EXPECT_GT(p.topLeft.y, -72.0 / 75);
        rows += p.rows;
    }
    EXPECT_GE(rows, 32768);
    EXPECT_LE(rows, 32768 + static_cast<int>(d.pages.size())) << "a row across a sheet's foot on both sheets";

    // A document of one page gets every row, the sheets one below another
    // on it, each with the pictures of its own rows.
    const auto one = drawn(pcl, StreamKind::pcl, a4Paper, true);
    ASSERT_EQ(one.pages.size(), 1u);
    EXPECT_NEAR(one.pages[0].height, static_cast<double>(d.pages.size()) * a4Height, 1e-6);
    ASSERT_EQ(one.pages[0].pictures.size(), d.pages.size());
    double below = 0;
    for (const Picture& p : one.pages[0].pictures) {
        EXPECT_LE(p.topLeft.y, below + 1e-6) << "no rows left out";
        below = std::max(below, p.topLeft.y + p.height);
    }
    EXPECT_NEAR(below, 32768 * 72.0 / 75, 1e-6);
}

}  // namespace
}  // namespace zyl
