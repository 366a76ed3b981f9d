/*
 * Lays out a table of results over as many pages as it needs. Page count and drawing both take
 * their capacity from linesPerPage, so drawing numbers 0 to summaryPages - 1 on the same paper
 * covers each result once.
 */
#include "output/CharacteristicsSummaryPage.h"

#include <algorithm>

namespace zyl {

namespace {

constexpr double margin = 36, headerBand = 80, lineStep = 11, textSize = 8;
constexpr std::uint8_t black = 0, red = 4, darkGrey = 8;

std::size_t linesPerPage(Paper paper)
{
    // The last term leaves room for the head row and one spare line: a page 842 points high gives
    // 842 - 72 - 80 - 22 = 668, and 668 / 11 is cut to 60 lines.
    const double height = paper.height * pointsPerMillimetre - 2 * margin - headerBand - 2 * lineStep;
    return std::max<std::size_t>(1, static_cast<std::size_t>(height / lineStep));
}

}  // namespace

std::size_t summaryPages(Paper paper, std::size_t characteristics)
{
    const std::size_t lines = linesPerPage(paper);
    // Rounds up: at 60 lines a page, 61 results take (61 + 59) / 60 = 2 pages; no results still
    // take one.
    return std::max<std::size_t>(1, (characteristics + lines - 1) / lines);
}

void drawSummaryPage(VectorDocument& document, Paper paper, double top, const ReportHeader& header,
                     std::span<const CharacteristicResult> results, std::size_t number)
{
    const double width = paper.width * pointsPerMillimetre, height = paper.height * pointsPerMillimetre;
    const double left = margin, right = width - margin;
    const auto text = [&](const std::string& s, double x, double y, double points, std::uint8_t ink, bool bold,
                          TextAnchor anchor) {
        document.text(s, {x, y}, {points, bold, anchor, ink});
    };
    double y = top + margin;
    text(header.title, left, y + 12, 14, black, true, TextAnchor::left);
    y += 26;
    for (const std::string& l : reportHeaderLines(header)) {
        text(l, left, y, 7, black, false, TextAnchor::left);
        y += 9;
    }
    // Set afresh, so that the table starts at the same height however many header lines were
    // drawn; six of them fit above it.
    y = top + margin + headerBand;
    text(header.footer, left, top + height - margin / 2, 6, darkGrey, false, TextAnchor::left);

    const std::size_t per = linesPerPage(paper);
    // Held to the size, so that a number past the last page gives an empty span; otherwise the
    // subtraction below would wrap.
    const std::size_t first = std::min(results.size(), number * per);
    const std::size_t count = std::min(per, results.size() - first);
    const std::vector<std::vector<std::string>> table = characteristicsTable(results.subspan(first, count));
    // The name to the left, each figure to the right of its column.
    const double nameColumn = (right - left) * 0.18, column = (right - left - nameColumn) / 7;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::vector<std::string>& row = table[r];
        const bool failed = r > 0 && row.back() != "pass" && row.back() != "-";
        const std::uint8_t ink = failed ? red : black;
        // The heads a little smaller, so that the long ones keep apart.
        const double points = r == 0 ? textSize - 1 : textSize;
        text(row[0].substr(0, 48), left, y, points, ink, r == 0, TextAnchor::left);
        for (std::size_t c = 1; c < row.size(); ++c)
            text(row[c], left + nameColumn + static_cast<double>(c) * column, y, points, ink, r == 0,
                 TextAnchor::right);
        y += lineStep;
    }
}

}  // namespace zyl
