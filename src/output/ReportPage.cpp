// The report's page: fixed bands for the texts, the control chart and the
// row of histogram and plot sharing what the paper's height leaves.
#include "output/ReportPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <span>

#include "output/PlacedDocument.h"
#include "plotmodel/CapabilityDocument.h"
#include "printers/StreamDocument.h"
#include "stats/Histogram.h"

namespace zyl {

namespace {

constexpr double margin = 36;
constexpr std::uint8_t black = 0, blue = 1, green = 2, red = 4, lightGrey = 7, darkGrey = 8;
// The bands of the page in points: fixed ones, and the flexible ones at
// their size on A4, scaled to what another paper leaves.
constexpr double headerBand = 66, titleBand = 16, controlTextBand = 52, tableLine = 10;
constexpr std::size_t tableRows = 21;  // a column
constexpr double locationBand = 130, spreadBand = 70, figuresBand = 200, gap = 10;
// 130 + 70 + 200 = 400 points, the height that flexibleFactor shrinks.
constexpr double a4Flexible = locationBand + spreadBand + figuresBand;
constexpr double labelColumn = 72;  // right of the control chart, for its limits
// Past this many points a chart draws its line and marks only the points that break a test.
constexpr std::size_t markedPoints = 200;

// The document being drawn on with the report's size, plus short forms for the drawing calls.
// flexible is the result of flexibleFactor; scaled applies it to a flexible band, and the fixed
// bands are used as they are.
struct Page {
    VectorDocument& document;
    double width, height, flexible;

    double scaled(double band) const { return band * flexible; }
    void line(std::vector<PagePoint> points, std::uint8_t ink, double pen = 0.5, double dash = 0) const
    {
        // The dash length serves as the gap too; the default of 0 is what the solid lines use.
        document.polyline(points, {ink, pen, dash, dash});
    }
    void text(const std::string& s, double x, double y, double size, std::uint8_t ink = black, bool bold = false,
              TextAnchor anchor = TextAnchor::left) const
    {
        document.text(s, {x, y}, {size, bold, anchor, ink});
    }
    void box(PageBox b, std::uint8_t ink) const
    {
        // The first corner is repeated at the end because a polyline does not close itself.
        line({{b.x, b.y}, {b.x + b.width, b.y}, {b.x + b.width, b.y + b.height}, {b.x, b.y + b.height}, {b.x, b.y}},
             ink, 0.4);
    }
    void dot(PagePoint at, double radius, std::uint8_t ink) const
    {
        // The dot is a filled octagon, one corner every 45 degrees, since it is drawn with the
        // document's fill of an outline.
        std::vector<PagePoint> outline;
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4;
            outline.push_back({at.x + radius * std::cos(a), at.y + radius * std::sin(a)});
        }
        document.fill(outline, ink);
    }
};

std::string shortNumber(double value)
{
    char text[32];
    // Four significant digits: 12.3456 gives "12.35" and 123456 gives "1.235e+05".
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

// A line cut to `most` bytes at a character's start, with an ellipsis.
std::string cut(const std::string& line, std::size_t most)
{
    if (line.size() <= most)
        return line;
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    return line.substr(0, end) + "\u2026";
}

// A linear map from values to page positions. low may be greater than high, which turns the axis
// over: from 0 to 10 onto 200 to 100 puts 5 at 150 and 10 at 100. An empty range puts every value
// in the middle instead of dividing by zero.
struct Scale {
    double from, to, low, high;  // values from..to onto page low..high
    double operator()(double v) const
    {
        return to == from ? (low + high) / 2 : low + (v - from) / (to - from) * (high - low);
    }
};

// One panel of the control chart: the points, their limits and centre,
// the points that break a test in red.
void drawPanel(const Page& page, PageBox b, const char* title, const std::vector<double>& points, std::size_t first,
               std::size_t count, const std::vector<ControlLimits>& limits, const ControlLimits& summary,
               const std::vector<RuleViolation>& violations)
{
    page.box(b, darkGrey);
    page.text(title, b.x + 3, b.y + 9, 7, black, true);
    // The range starts at the summary limits, so these lines and their labels are in the panel
    // even when all points lie well inside them.
    double low = summary.lcl, high = summary.ucl;
    for (const double p : points)
        low = std::min(low, p), high = std::max(high, p);
    // 8 percent of the span is left free at each end: 10 to 20 becomes 9.2 to 20.8. When all is
    // one value the 1 gives the scale a range.
    const double pad = (high - low) * 0.08 + (high == low ? 1 : 0);
    // The low value goes to the bottom edge, because y grows downward on the page.
    const Scale y{low - pad, high + pad, b.y + b.height, b.y};
    const Scale x{0, static_cast<double>(count), b.x, b.x + b.width};
    // The width is divided into count slots and a point stands in the middle of its own. With 4
    // slots over 200 points, k = 0 stands at 25 when first is 0, and at 75 when first is 1.
    const auto xOf = [&](std::size_t k) { return x(static_cast<double>(first + k) + 0.5); };
    // Limits of each point's own where sizes differ: a step line.
    const auto steps = [&](double ControlLimits::*which, std::uint8_t ink, double dash) {
        std::vector<PagePoint> line;
        for (std::size_t k = 0; k < limits.size(); ++k) {
            // Each limit gives two points at the left and right edge of its slot, x(1) - x(0)
            // being the slot's width. Neighbouring slots share an edge, so a change of limit shows
            // as a vertical step.
            const double v = y(limits[k].*which);
            line.push_back({xOf(k) - 0.5 * (x(1) - x(0)), v});
            line.push_back({xOf(k) + 0.5 * (x(1) - x(0)), v});
        }
        if (!line.empty())
            page.line(line, ink, 0.7, dash);
    };
    steps(&ControlLimits::centre, green, 0);
    steps(&ControlLimits::ucl, red, 2);
    steps(&ControlLimits::lcl, red, 2);
    std::vector<PagePoint> trace;
    for (std::size_t k = 0; k < points.size(); ++k)
        trace.push_back({xOf(k), y(points[k])});
    if (!trace.empty())
        page.line(trace, blue, 0.5);
    // One point can break several tests; the set brings their indices together so that it gets a
    // single red dot.
    std::set<std::size_t> broken;
    for (const RuleViolation& v : violations)
        broken.insert(v.indices.begin(), v.indices.end());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const std::size_t index = first + k;  // in the numbering of the violations
        if (broken.count(index))
            page.dot(trace[k], 2.2, red);
        else if (points.size() <= markedPoints)
            page.dot(trace[k], 1.2, blue);
    }
    // The labels stand outside the panel, in the column that drawReportPage keeps free by taking
    // labelColumn off the chart's width. The 2.5 added to y moves the text down so that it sits
    // about level with its line.
    const double right = b.x + b.width + 4;
    page.text("UCL " + figureText(summary.ucl), right, y(summary.ucl) + 2.5, 7, red);
    page.text("CL " + figureText(summary.centre), right, y(summary.centre) + 2.5, 7, green);
    page.text("LCL " + figureText(summary.lcl), right, y(summary.lcl) + 2.5, 7, red);
}

// Stacks the location panel over the spread panel and writes one caption line below both. The
// points come from controlChartPoints, while the summary limits and the broken tests come from the
// chart itself. Both panels get the count of the location points, so their slots line up even
// though an individuals chart's ranges start one slot later.
void drawControlChart(const Page& page, PageBox b, const ControlChart& chart, std::span<const double> values)
{
    const bool individuals = chart.kind == ControlChartKind::IndividualsMovingRange;
    const ControlChartPoints points = controlChartPoints(chart, values);
    const std::size_t count = points.location.size();
    // The spread panel takes 70 of 200 parts of the height, and the gap of 6 comes off the
    // location panel: a height of 200 gives 124 + 6 + 70.
    const double spreadHeight = b.height * spreadBand / (locationBand + spreadBand);
    const PageBox location{b.x, b.y, b.width, b.height - spreadHeight - 6};
    const PageBox spread{b.x, b.y + location.height + 6, b.width, spreadHeight};
    drawPanel(page, location, individuals ? "Individuals" : "Subgroup means", points.location, 0, count,
              points.locationLimits, chart.locationLimits, chart.locationViolations);
    // A moving range belongs to the value it ends at: the k-th to value k + 1.
    drawPanel(page, spread,
              individuals                             ? "Moving range"
              : chart.kind == ControlChartKind::XbarR ? "Range"
                                                      : "Standard deviation",
              points.spread, individuals ? 1 : 0, count, points.spreadLimits, chart.spreadLimits,
              chart.spreadViolations);
    // The caption starts 8 points below the lower panel, outside the box b, so the caller has to
    // leave room there.
    page.text("1", b.x, spread.y + spread.height + 8, 6.5, darkGrey);
    page.text(std::to_string(count), b.x + b.width, spread.y + spread.height + 8, 6.5, darkGrey, false,
              TextAnchor::right);
    page.text(std::string(controlChartName(chart.kind)) +
                  (individuals ? ", values in time order" : ", subgroups in time order"),
              b.x + b.width / 2, spread.y + spread.height + 8, 6.5, darkGrey, false, TextAnchor::centre);
}

// sigma must be above zero; both users test it before they call.
double normalDensity(double x, double mean, double sigma)
{
    const double z = (x - mean) / sigma;
    return std::exp(-z * z / 2) / (sigma * std::sqrt(2 * std::numbers::pi));
}

// Draws the bars, then the curves, then the limits, so that later lines lie over earlier ones. The
// horizontal range and the greatest height are settled first, because every position depends on
// the two scales made from them. A dataset without values gets only the frame and the title.
void drawHistogram(const Page& page, PageBox b, const ReportDataset& d)
{
    page.box(b, darkGrey);
    page.text("Histogram", b.x + 3, b.y + 9, 7, black, true);
    if (d.values.empty())
        return;
    const auto [lowest, highest] = std::minmax_element(d.values.begin(), d.values.end());
    const CapabilityAnalysis& c = d.capability;
    const double mean = c.mean.value_or(*lowest);
    // The larger of the two sigmas sets the range, so that both curves have 3.5 sigma of room on
    // each side of the mean.
    const double sigma = std::max(c.sdOverall.value_or(0), c.sigmaWithin.value.value_or(0));
    // The range starts as that of the data and only widens, for the limits, the target and the
    // curves, so no bar or mark falls outside it.
    double from = *lowest, to = *highest;
    for (const auto& v : {d.limits.lower, d.limits.upper, d.limits.target})
        if (v)
            from = std::min(from, *v), to = std::max(to, *v);
    if (sigma > 0)
        from = std::min(from, mean - 3.5 * sigma), to = std::max(to, mean + 3.5 * sigma);
    // When every value is the same and nothing has widened the range, one unit is added on each
    // side: 7 gives 6 to 8.
    if (to == from)
        from -= 1, to += 1;
    // The number of values is capped at 2 to the power 20 before it becomes an int, and there are
    // at least 5 cells however few the values.
    const int cells =
        std::max(5, histogramCellCount(static_cast<int>(std::min<std::size_t>(d.values.size(), 1u << 20))));
    // The cells divide the data's own range, not the wider range of the axis. Equal values get a
    // width of 1, which avoids a division by zero below and puts them all in cell 0.
    const double width = *highest > *lowest ? (*highest - *lowest) / cells : 1;
    std::vector<double> counts(static_cast<std::size_t>(cells), 0);
    // The highest value would fall one past the end: for 0 to 10 in 5 cells, 10 / 2 gives 5, and
    // the clamp puts it in cell 4.
    for (const double v : d.values)
        counts[static_cast<std::size_t>(std::clamp(static_cast<int>((v - *lowest) / width), 0, cells - 1))] += 1;
    const double n = static_cast<double>(d.values.size());
    // The curves over the bars: the fitted distribution's density, or the
    // normal's with each sigma; none where the figures are of transformed
    // values, which the bars are not.
    const std::optional<Distribution> fitted =
        c.distribution && c.distribution->name != DistributionName::Normal ? c.distribution->fit : std::nullopt;
    const bool normalCurves = !c.transform && !c.distribution;
    // Number of values times cell width times density is the count expected in a cell, the same
    // measure as the bars: 100 values, width 2 and density 0.1 give 20. It reads fitted without a
    // test, so it may be called only where fitted holds a value.
    const auto fittedHeight = [&](double v) { return n * width * std::exp(logDensity(*fitted, v)); };
    // The tallest of bars and curves sets the height. A normal curve peaks at its mean, so one
    // value is enough; the fitted one is sampled at the 101 places where it is later drawn.
    double top = *std::max_element(counts.begin(), counts.end());
    for (const auto& s : {c.sigmaWithin.value, c.sdOverall})
        if (normalCurves && s && *s > 0)
            top = std::max(top, n * width * normalDensity(mean, mean, *s));
    if (fitted)
        for (int k = 0; k <= 100; ++k)
            top = std::max(top, fittedHeight(from + (to - from) * k / 100));
    // 30 points stay free above for the title, the legend and the names of the marks, and 12 below
    // for the numbers at the ends of the axis.
    const PageBox area{b.x + 4, b.y + 30, b.width - 8, b.height - 42};
    const Scale x{from, to, area.x, area.x + area.width};
    const Scale y{0, top * 1.05, area.y + area.height, area.y};
    for (int k = 0; k < cells; ++k) {
        const double left = x(*lowest + k * width), right = x(*lowest + (k + 1) * width);
        const double h = y(counts[static_cast<std::size_t>(k)]);
        const std::vector<PagePoint> bar = {{left, y(0)}, {right, y(0)}, {right, h}, {left, h}};
        page.document.fill(bar, lightGrey);
        page.line({bar[0], bar[1], bar[2], bar[3], bar[0]}, darkGrey, 0.3);
    }
    const auto curve = [&](const std::optional<double>& s, std::uint8_t ink, double dash) {
        if (!normalCurves || !s || *s <= 0 || !c.mean)
            return;
        // 100 equal steps over the whole axis, not just over the bars, so that the tails show out
        // to the limits.
        std::vector<PagePoint> points;
        for (int k = 0; k <= 100; ++k) {
            const double v = from + (to - from) * k / 100;
            points.push_back({x(v), y(n * width * normalDensity(v, mean, *s))});
        }
        page.line(points, ink, 0.9, dash);
    };
    curve(c.sigmaWithin.value, red, 0);
    curve(c.sdOverall, blue, 2.5);
    if (fitted) {
        std::vector<PagePoint> points;
        for (int k = 0; k <= 100; ++k) {
            const double v = from + (to - from) * k / 100;
            const double h = fittedHeight(v);
            // A height that is not finite is drawn on the base line, and others stop at the top of
            // the area, so the curve does not leave the box upwards.
            points.push_back({x(v), y(std::isfinite(h) ? std::min(h, top * 1.05) : 0)});
        }
        page.line(points, blue, 0.9);
    }
    // A limit the dataset does not have draws nothing. The name stands 3 points above the area,
    // centred on its line.
    const auto mark = [&](const std::optional<double>& v, const char* name, std::uint8_t ink, double dash) {
        if (!v)
            return;
        page.line({{x(*v), area.y}, {x(*v), area.y + area.height}}, ink, 0.9, dash);
        page.text(name, x(*v), area.y - 3, 6.5, ink, true, TextAnchor::centre);
    };
    mark(d.limits.lower, "LSL", red, 0);
    mark(d.limits.upper, "USL", red, 0);
    mark(d.limits.target, "Target", green, 1.5);
    page.text(shortNumber(from), area.x, b.y + b.height - 3, 6.5, darkGrey);
    page.text(shortNumber(to), area.x + area.width, b.y + b.height - 3, 6.5, darkGrey, false, TextAnchor::right);
    if (normalCurves) {
        page.text("\u2014 within", b.x + b.width - 3, b.y + 9, 6.5, red, false, TextAnchor::right);
        page.text("- - overall", b.x + b.width - 3, b.y + 17, 6.5, blue, false, TextAnchor::right);
    } else if (fitted) {
        page.text("\u2014 " + std::string(distributionText(fitted->name)), b.x + b.width - 3, b.y + 9, 6.5, blue, false,
                  TextAnchor::right);
    }
}

// y is the caller's own and is left below the last line, so that calls made one after another
// stack up. A size of 7.5 moves it 10 points a line; an empty list leaves it as it was.
void drawTexts(const Page& page, double x, double& y, const std::vector<std::string>& lines, double size,
               std::uint8_t ink, bool bold = false)
{
    for (const std::string& line : lines) {
        page.text(cut(line, 160), x, y, size, ink, bold);
        y += size + 2.5;
    }
}

// How much of their full size the flexible bands get. The fixed parts add up to 496 points, so a
// height of 842 leaves 346 and a factor of about 0.86. The cap at 1 keeps the bands from growing
// on taller paper. Any new fixed band has to be added to this sum, or the texts at the bottom run
// lower than planned.
double flexibleFactor(Paper paper, ReportParts parts)
{
    if (parts == ReportParts::pictures)
        return 1;
    const double height = paper.height * pointsPerMillimetre;
    const double fixed = 2 * margin + headerBand + titleBand + controlTextBand + tableRows * tableLine + 4 * gap + 40.0;
    return std::min(1.0, (height - fixed) / a4Flexible);
}

}  // namespace

// The pictures alone need no paper height: the bands at full size and five gaps make 450 points,
// as wide as the paper.
ReportSize reportSize(Paper paper, ReportParts parts)
{
    const double width = paper.width * pointsPerMillimetre;
    if (parts == ReportParts::page)
        return {width, paper.height * pointsPerMillimetre};
    return {width, 5 * gap + a4Flexible};
}

// Works down the page with y as the top edge of the next band, so the order of the blocks is their
// order on paper. For the pictures alone, the heading, the test lines and everything after the
// plot are left out. top shifts the whole drawing down.
void drawReportPage(VectorDocument& document, Paper paper, ReportParts parts, double top, const ReportHeader& header,
                    const ReportDataset& dataset, std::string_view plotStream)
{
    const ReportSize size = reportSize(paper, parts);
    const Page page{document, size.width, size.height, flexibleFactor(paper, parts)};
    const double left = margin, width = size.width - 2 * margin;
    double y = top + (parts == ReportParts::page ? margin : gap);
    if (parts == ReportParts::page) {
        page.text(header.title.empty() ? "Capability report" : header.title, left, y + 12, 14, black, true);
        const std::vector<std::string> lines = reportHeaderLines(header);
        // The source's own lines on the right, the run's on the left.
        const std::size_t own = 4;
        // The two blocks run down side by side, each with its own height. Taking four lines from
        // the end requires reportHeaderLines to give at least four.
        double ly = y + 26, ry = y + 26;
        drawTexts(page, left, ly, std::vector<std::string>(lines.begin(), lines.end() - own), 7.5, black);
        drawTexts(page, left + width * 0.42, ry, std::vector<std::string>(lines.end() - own, lines.end()), 7, black);
        y += headerBand;
        page.line({{left, y - 4}, {left + width, y - 4}}, darkGrey, 0.5);
        // The footer stands in the bottom margin, 18 points above the page's edge, independent of
        // y.
        page.text(cut(header.footer, 180), left, top + size.height - margin / 2, 6, darkGrey);
    }
    // The HTML file writes the dataset's name and the tests' lines as text.
    const bool texts = parts == ReportParts::page;
    if (texts) {
        page.text("Dataset " + std::to_string(dataset.number) + (dataset.legend.empty() ? "" : ": " + dataset.legend),
                  left, y + 10, 10, black, true);
        y += titleBand;
    }
    // This height is taken up even without a control chart, so the bands below keep their places.
    const double controlHeight = page.scaled(locationBand + spreadBand);
    if (dataset.control)
        drawControlChart(page, {left, y, width - labelColumn, controlHeight}, *dataset.control, dataset.values);
    if (dataset.control && texts) {
        std::vector<std::string> lines = reportControlLines(*dataset.control);
        if (lines.empty())
            lines.push_back("No test of " + std::string(controlChartName(dataset.control->kind)) + " is broken.");
        // The tests in two columns of five (eight of the values' chart, one of the spread's).
        const bool broken = !dataset.control->locationViolations.empty() || !dataset.control->spreadViolations.empty();
        // The first five lines go left and the rest right: k = 6 is the second line of the right
        // column. The lines start 17 points below the panels to clear the chart's own caption at
        // 8.
        for (std::size_t k = 0; k < lines.size(); ++k)
            page.text(cut(lines[k], 78), left + (k < 5 ? 0 : width / 2),
                      y + controlHeight + 17 + static_cast<double>(k % 5) * 8.5, 6.5, broken ? red : black);
    } else if (!dataset.control) {
        page.text("No control chart: the values' order says nothing of the process.", left, y + 20, 8, darkGrey);
    }
    y += controlHeight + (texts ? controlTextBand : 2 * gap);
    const double figuresHeight = page.scaled(figuresBand);
    const double half = (width - gap) / 2;
    drawHistogram(page, {left, y, half, figuresHeight}, dataset);
    const PageBox plotBox{left + half + gap, y, half, figuresHeight};
    page.box(plotBox, darkGrey);
    // The plot is drawn through a PlacedDocument, which fits the page of the HP-GL stream into the
    // box, 2 points inside its frame on every side.
    PlacedDocument placed(document, {plotBox.x + 2, plotBox.y + 2, plotBox.width - 4, plotBox.height - 4});
    drawStream(plotStream, StreamKind::hpgl, paper, placed);
    y += figuresHeight + gap;
    if (parts == ReportParts::pictures)
        return;

    const std::vector<ReportRow> rows = reportTable(dataset);
    const double column = (width - gap) / 2;
    // Rows 0 to 20 fill the left column and 21 to 41 the right, each starting at the top again
    // through i % tableRows. The two columns have room for 42 rows, so a longer table needs a
    // larger tableRows.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double x = left + (i < tableRows ? 0 : column + gap);
        const double ry = y + 8 + static_cast<double>(i % tableRows) * tableLine;
        page.text(rows[i].label, x, ry, 7.5);
        page.text(rows[i].value, x + column, ry, 7.5, black, false, TextAnchor::right);
    }
    // All 21 lines are passed over however few rows there are, so the verdict stands at the same
    // height for every dataset.
    y += static_cast<double>(tableRows) * tableLine + gap;
    // The verdicts move y on, and the warnings follow directly below them.
    drawTexts(page, left, y, reportVerdictLines(dataset), 9, black, true);
    drawTexts(page, left, y, reportWarnings(dataset), 8, red);
}

}  // namespace zyl
