// The plot as PDF and SVG, read back with tools of their own: the SVG with
// libxml2, the PDF with poppler's pdfinfo and pdftoppm. The lines and
// points are looked for where the HP-GL stream of the same plot puts them
// on the paper, in the inks of the plotter's pens.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <sstream>

#include "e2e/PlotFixture.h"
#include "support/CommandOutput.h"

namespace zyl {
namespace {

using test::commandOutput;
using test::copyDatafile;
using test::readText;
using test::runZyl;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

const std::string clock = "12-22-2026 10:00:00";

struct Point {
    double x = 0, y = 0;
};

using Rgb = std::array<int, 3>;

// The inks of the plotter's pens on paper: pen 1 (the screen's white) black,
// then red, blue, purple, green and yellow.
const std::map<int, Rgb> penColours = {{1, {0, 0, 0}},     {2, {170, 0, 0}}, {3, {0, 0, 170}},
                                       {4, {170, 0, 170}}, {5, {0, 170, 0}}, {6, {255, 255, 85}}};

// Plot coordinates on the upright paper (in points from its top left) as
// the stream's SC puts them: its range fills the paper, P1 and P2 at the
// corners.
struct PageMapping {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    double width = 0, height = 0;
    Point operator()(double x, double y) const
    {
        return {(x - xMin) / (xMax - xMin) * width, height - (y - yMin) / (yMax - yMin) * height};
    }
};

PageMapping mappingOf(const std::string& stream, double width, double height)
{
    std::smatch m;
    EXPECT_TRUE(std::regex_search(stream, m, std::regex(R"(SC(-?\d+),(-?\d+),(-?\d+),(-?\d+);)")));
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), width, height};
}

// The SVG's lines: each path's stroke colour and the runs of points of its
// d, a run for each M.
struct SvgPath {
    Rgb stroke{};
    std::vector<std::vector<Point>> runs;
};

// A character placed by <use>: its origin and the fill colour of its group.
struct SvgCharacter {
    Rgb fill{};
    Point at;
};

struct Svg {
    std::string width, height;
    std::vector<SvgPath> paths;
    std::vector<SvgCharacter> characters;
    int clips = 0;
};

std::string attribute(xmlNode* node, const char* name)
{
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// The colour of "stroke:rgb(...)" or "fill:rgb(...)" in a style.
Rgb styleColour(const std::string& style, const std::string& property)
{
    Rgb colour{};
    std::smatch m;
    if (std::regex_search(style, m, std::regex(property + R"(:rgb\(([\d.]+)%,([\d.]+)%,([\d.]+)%\))")))
        for (int i = 0; i < 3; ++i)
            colour[static_cast<std::size_t>(i)] = static_cast<int>(std::lround(std::stod(m[i + 1]) * 255 / 100));
    return colour;
}

// The lines of the page and its placed characters; the characters' own
// shapes (the <symbol>s) and the clip rectangles are left out.
void collectPaths(xmlNode* node, Svg& svg, const Rgb& fill = {})
{
    for (; node; node = node->next) {
        const std::string name = node->type == XML_ELEMENT_NODE ? reinterpret_cast<const char*>(node->name) : "";
        svg.clips += name == "clipPath";
        if (name == "symbol" || name == "clipPath")
            continue;
        if (name == "use")
            svg.characters.push_back({fill, {std::stod(attribute(node, "x")), std::stod(attribute(node, "y"))}});
        if (name == "path") {
            SvgPath path;
            path.stroke = styleColour(attribute(node, "style") + ";stroke:" + attribute(node, "stroke"), "stroke");
            std::istringstream d(attribute(node, "d"));
            for (std::string token; d >> token;) {
                if (token == "M")
                    path.runs.emplace_back();
                if (token == "M" || token == "L")
                    continue;
                Point p;
                p.x = std::stod(token);
                d >> p.y;
                if (path.runs.empty())
                    path.runs.emplace_back();
                path.runs.back().push_back(p);
            }
            svg.paths.push_back(path);
        }
        collectPaths(node->children, svg, name == "g" ? styleColour(attribute(node, "style"), "fill") : fill);
    }
}

Svg readSvg(const fs::path& file)
{
    Svg svg;
    xmlDoc* document = xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET);
    EXPECT_NE(document, nullptr) << file << " is no well-formed XML";
    if (!document)
        return svg;
    xmlNode* root = xmlDocGetRootElement(document);
    svg.width = attribute(root, "width");
    svg.height = attribute(root, "height");
    collectPaths(root, svg);
    xmlFreeDoc(document);
    return svg;
}

bool near(Point a, Point b) { return std::abs(a.x - b.x) < 0.02 && std::abs(a.y - b.y) < 0.02; }

// True when a path in the colour runs straight through the points in order
// (or in the reverse order).
bool hasLine(const Svg& svg, const Rgb& colour, std::vector<Point> points)
{
    for (int direction = 0; direction < 2; ++direction) {
        for (const SvgPath& path : svg.paths) {
            if (path.stroke != colour)
                continue;
            for (const std::vector<Point>& run : path.runs)
                for (std::size_t start = 0; start + points.size() <= run.size(); ++start) {
                    bool all = true;
                    for (std::size_t i = 0; i < points.size() && all; ++i)
                        all = near(run[start + i], points[i]);
                    if (all)
                        return true;
                }
        }
        std::reverse(points.begin(), points.end());
    }
    return false;
}

std::string pdfInfo(const fs::path& pdf) { return commandOutput("pdfinfo '" + pdf.string() + "' 2>&1"); }

// The plot's vertical grid lines in the stream, "PA x 250,PD x ,800,PU;"
// and the other way round, each with the pen selected before it.
struct StreamLine {
    int pen = 0;
    Point from, to;
};

std::vector<StreamLine> verticalGridLines(const std::string& stream)
{
    std::vector<StreamLine> lines;
    const std::regex pen(R"(^SP ?(\d+) ?;)"), grid(R"(^PA ?([\d.]+) ?(250|800),PD ?([\d.]+) ?,(250|800),PU;)");
    std::istringstream in(stream);
    int current = 0;
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (std::regex_search(line, m, pen))
            current = std::stoi(m[1]);
        else if (std::regex_search(line, m, grid))
            lines.push_back({current, {std::stod(m[1]), std::stod(m[2])}, {std::stod(m[3]), std::stod(m[4])}});
    }
    return lines;
}

// The points of dataset 1: the "PA x y ;" between "SM*;" and "SM;".
std::vector<Point> datasetOnePoints(const std::string& stream)
{
    std::vector<Point> points;
    const std::size_t from = stream.find("SM*;"), to = stream.find("SM;", from);
    const std::string section = stream.substr(from, to - from);
    const std::regex point(R"(PA ?(-?[\d.]+) +(-?[\d.]+) ?;)");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), point); it != std::sregex_iterator(); ++it)
        points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    return points;
}

class VectorPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        copyDatafile(dir.path, "MIXED");
        const auto hpgl =
            runZyl(dir.path, {"hardcopy", "MIXED", "--device", "5", "--out", "plot.hpgl", "--clock", clock});
        ASSERT_EQ(hpgl.status, 0) << hpgl.err;
        stream = readText(dir.path / "plot.hpgl");
    }
    TempDir dir;
    std::string stream;
};

TEST_F(VectorPictures, TheSvgHasTheFrameGridAndPointsWhereTheStreamPutsThem)
{
    const auto r = runZyl(dir.path, {"plot", "MIXED", "--svg", "plot.svg", "--clock", clock});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(dir.path / "MIXED.png")) << "--svg instead of the PNG";
    const auto png = runZyl(dir.path, {"plot", "MIXED", "--clock", clock});
    EXPECT_EQ(r.out, png.out) << "the statistics rows are those of the screen plot";

    const Svg svg = readSvg(dir.path / "plot.svg");
    EXPECT_EQ(svg.width, "595.275591pt");
    EXPECT_EQ(svg.height, "841.889764pt");
    const PageMapping page = mappingOf(stream, 210 * 72 / 25.4, 297 * 72 / 25.4);
    const Rgb black = penColours.at(1);
    EXPECT_TRUE(hasLine(svg, black, {page(0, 0), page(0, 1000), page(620, 1000), page(620, 0), page(0, 0)}))
        << "the outer border";
    EXPECT_TRUE(hasLine(svg, black, {page(100, 250), page(520, 250), page(520, 800), page(100, 800), page(100, 250)}))
        << "the plot frame";

    const std::vector<StreamLine> grid = verticalGridLines(stream);
    EXPECT_GE(grid.size(), 9u + 40u) << "the coarse and the fine vertical grid";
    for (const StreamLine& line : grid)
        EXPECT_TRUE(hasLine(svg, penColours.at(line.pen), {page(line.from.x, line.from.y), page(line.to.x, line.to.y)}))
            << "pen " << line.pen << " at x " << line.from.x;

    // Each point's asterisk, a character 0.2 x 0.2 cm, is centred on the
    // point: its baseline starts half a cell left of the point and below it.
    const std::vector<Point> points = datasetOnePoints(stream);
    ASSERT_GE(points.size(), 10u);
    const double halfSymbol = 0.1 * 72 / 2.54;
    for (const Point& p : points) {
        const Point centre = page(p.x, p.y);
        const Point origin{centre.x - halfSymbol, centre.y + halfSymbol};
        EXPECT_TRUE(
            std::any_of(svg.characters.begin(), svg.characters.end(),
                        [&](const SvgCharacter& c) { return c.fill == penColours.at(2) && near(c.at, origin); }))
            << "the point at " << p.x << ", " << p.y;
    }
}

TEST_F(VectorPictures, ThePdfIsA4OrLetterAndHasItsInksWhereTheStreamDraws)
{
    const auto r = runZyl(dir.path, {"plot", "MIXED", "--pdf", "plot.pdf", "--png", "plot.png", "--clock", clock});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir.path / "plot.png")) << "--png beside --pdf";
    EXPECT_NE(pdfInfo(dir.path / "plot.pdf").find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos)
        << pdfInfo(dir.path / "plot.pdf");
    // Made again at the same clock, the file is the same: it names its maker
    // and its source's digest, and no time of its own.
    const std::string first = readText(dir.path / "plot.pdf");
    ASSERT_EQ(
        runZyl(dir.path, {"plot", "MIXED", "--pdf", "plot.pdf", "--png", "plot.png", "--clock", clock, "--overwrite"})
            .status,
        0);
    EXPECT_EQ(readText(dir.path / "plot.pdf"), first);
    const std::string info = pdfInfo(dir.path / "plot.pdf");
    EXPECT_NE(info.find("Creator:         Velmaris zyl "), std::string::npos) << info;
    EXPECT_NE(info.find("Keywords:        source MIXED, "), std::string::npos) << info;
    EXPECT_NE(info.find(commandOutput("sha256sum '" + (dir.path / "MIXED.ZYL").string() + "'").substr(0, 64)),
              std::string::npos)
        << info;
    EXPECT_EQ(info.find("CreationDate:"), std::string::npos) << info;
    ASSERT_EQ(runZyl(dir.path, {"plot", "MIXED", "--pdf", "letter.pdf", "--paper", "letter"}).status, 0);
    EXPECT_NE(pdfInfo(dir.path / "letter.pdf").find("Page size:       612 x 792 pts (letter)"), std::string::npos)
        << pdfInfo(dir.path / "letter.pdf");

    // Two dots a point, lines and characters without anti-aliasing: a line's
    // middle is its ink.
    constexpr double dotsPerPoint = 2;
    commandOutput("pdftoppm -r 144 -aa no -aaVector no -png -singlefile '" + (dir.path / "plot.pdf").string() + "' '" +
                  (dir.path / "page").string() + "'");
    const test::Png picture = test::readPng(dir.path / "page.png");
    ASSERT_EQ(picture.width, std::lround(595.276 * dotsPerPoint));
    const PageMapping page = mappingOf(stream, 595.276 * dotsPerPoint, 841.89 * dotsPerPoint);
    const auto inkNear = [&](Point p, const Rgb& ink) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (picture.at(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy) == ink)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkNear(page(310, 250), penColours.at(1))) << "the plot frame's foot";
    EXPECT_TRUE(inkNear(page(520, 525), penColours.at(1))) << "its right edge";
    for (const Point& p : datasetOnePoints(stream))
        EXPECT_TRUE(inkNear(page(p.x, p.y), penColours.at(2))) << "the point at " << p.x << ", " << p.y;
    EXPECT_EQ(picture.at(static_cast<int>(page(40, 100).x), static_cast<int>(page(40, 100).y)), (Rgb{255, 255, 255}))
        << "paper below the statistics";
}

TEST_F(VectorPictures, RenderDrawsACapturedStreamAndRefusesABrokenOneWritingNothing)
{
    const auto r = runZyl(dir.path, {"render", "plot.hpgl", "--svg", "render.svg", "--pdf", "render.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("HP-GL: ", 0), 0u) << r.out;
    const auto plot = runZyl(dir.path, {"plot", "MIXED", "--svg", "plot.svg", "--clock", clock});
    ASSERT_EQ(plot.status, 0) << plot.err;
    EXPECT_EQ(readText(dir.path / "render.svg").size(), readText(dir.path / "plot.svg").size())
        << "the same drawing from the same stream";
    EXPECT_NE(pdfInfo(dir.path / "render.pdf").find("Pages:           1"), std::string::npos);

    // Marks a centimetre high, their pen's round ends out past the cell:
    // nothing of them is cut off.
    writeText(dir.path / "marks.hpgl", "IN;SP1;SI1,1;SM*;PA3000,4000;PA5000,4000;");
    ASSERT_EQ(runZyl(dir.path, {"render", "marks.hpgl", "--svg", "marks.svg"}).status, 0);
    const Svg marks = readSvg(dir.path / "marks.svg");
    EXPECT_EQ(marks.characters.size(), 2u);
    EXPECT_EQ(marks.clips, 0);

    writeText(dir.path / "broken.hpgl", "IN;SP1;PA0,0;QQ;");
    const auto broken = runZyl(dir.path, {"render", "broken.hpgl", "--pdf", "broken.pdf"});
    EXPECT_EQ(broken.status, 2);
    EXPECT_NE(broken.err.find("byte 13"), std::string::npos) << broken.err;
    EXPECT_FALSE(fs::exists(dir.path / "broken.pdf"));
}

TEST_F(VectorPictures, APortToAPdfFileDrawsEachJobIntoANumberedFileOfItsOwn)
{
    writeText(dir.path / "job-0001.pdf", "older");
    for (const char* expected : {"job-0002.pdf", "job-0003.pdf"}) {
        const auto r = runZyl(dir.path, {"hardcopy", "MIXED", "--device", "7", "--port", "LPT1=job.pdf"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(std::string("(") + expected + ")"), std::string::npos) << r.out;
        const std::string info = pdfInfo(dir.path / expected);
        EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
        EXPECT_NE(info.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << info;
    }
    EXPECT_EQ(readText(dir.path / "job-0001.pdf"), "older");

    // The HP-GL plotter's job is drawn as vectors on the paper of --paper.
    const auto hpgl =
        runZyl(dir.path, {"hardcopy", "MIXED", "--device", "5", "--port", "LPT1=plot.svg", "--paper", "letter"});
    ASSERT_EQ(hpgl.status, 0) << hpgl.err;
    const Svg drawn = readSvg(dir.path / "plot-0001.svg");
    EXPECT_EQ(drawn.width, "612pt");
    const PageMapping letter = mappingOf(stream, 612, 792);
    EXPECT_TRUE(hasLine(drawn, penColours.at(1),
                        {letter(100, 250), letter(520, 250), letter(520, 800), letter(100, 800), letter(100, 250)}))
        << "the plot frame on Letter paper";
}

}  // namespace
}  // namespace zyl
