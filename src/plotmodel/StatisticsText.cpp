#include "plotmodel/StatisticsText.h"

#include <algorithm>

namespace zyl {

namespace {

// Plot units a character column: the heading's letters stand over the
// figures' columns at this pitch, as the plot draws them.
constexpr int columnPitch = 10;

// A run of characters without a blank, at its column; first: of the row's
// first text (a symbol, a label, the datafile's name).
struct Word {
    std::size_t column;
    std::string text;
    bool first;
    std::size_t end() const { return column + text.size(); }
};

// The row's texts set at the columns of their places, as words; a text
// whose first character would touch what is already there moves right,
// one blank after it, and its padding overwrites nothing.
std::vector<Word> wordsOf(const std::vector<StatisticsText>& row)
{
    std::vector<Word> words;
    for (const StatisticsText& t : row) {
        const std::size_t first = t.text.find_first_not_of(' ');
        if (first == std::string::npos)
            continue;
        std::size_t column = static_cast<std::size_t>(std::max(t.x, 0) + columnPitch / 2) / columnPitch;
        if (!words.empty() && column + first <= words.back().end())
            column = words.back().end() + 1 - first;
        for (std::size_t i = first; i < t.text.size();) {
            const std::size_t blank = std::min(t.text.find(' ', i), t.text.size());
            words.push_back({column + i, t.text.substr(i, blank - i), &t == &row.front()});
            i = std::min(t.text.find_first_not_of(' ', blank), t.text.size());
        }
    }
    return words;
}

// The plot puts the column heading's letters near, not at, the right ends
// of the figures under them: each heading word moves to end where the
// nearest figure below ends, a column or two away, where it has room.
void alignHeading(std::vector<Word>& heading, const std::vector<std::vector<Word>>& below)
{
    constexpr std::size_t reach = 2;
    for (std::size_t i = 0; i < heading.size(); ++i) {
        Word& w = heading[i];
        if (w.first)
            continue;
        std::size_t best = w.end();
        std::size_t distance = reach + 1;
        for (const auto& row : below)
            for (const Word& figure : row) {
                const std::size_t d = figure.end() > w.end() ? figure.end() - w.end() : w.end() - figure.end();
                if (!figure.first && d < distance && figure.end() >= w.text.size()) {
                    distance = d;
                    best = figure.end();
                }
            }
        const std::size_t column = best - w.text.size();
        const bool roomLeft = i == 0 || heading[i - 1].end() < column;
        const bool roomRight = i + 1 == heading.size() || best < heading[i + 1].column;
        if (roomLeft && roomRight)
            w.column = column;
    }
}

std::string lineOf(const std::vector<Word>& words, std::size_t margin)
{
    std::string line;
    for (const Word& w : words) {
        line.resize(w.column - margin, ' ');
        line += w.text;
    }
    return line;
}

// The block in columns, starting at the terminal's left edge.
std::vector<std::string> columnLines(const std::vector<std::vector<StatisticsText>>& rows)
{
    std::vector<std::vector<Word>> placed;
    for (const auto& row : rows)
        placed.push_back(wordsOf(row));
    if (!placed.empty())
        alignHeading(placed.front(), {placed.begin() + 1, placed.end()});
    std::size_t margin = std::string::npos;
    for (const auto& words : placed)
        if (!words.empty())
            margin = std::min(margin, words.front().column);
    std::vector<std::string> lines;
    for (const auto& words : placed)
        lines.push_back(lineOf(words, margin));
    return lines;
}

}  // namespace

std::vector<std::string> statisticsLines(const std::vector<StatisticsText>& texts, RowLayout layout)
{
    // Every row lies below the one drawn before it, so top to bottom is the
    // drawing order; texts of one row keep their drawing order on equal x.
    std::vector<StatisticsText> sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(), [](const StatisticsText& a, const StatisticsText& b) {
        return a.y != b.y ? a.y > b.y : a.x < b.x;
    });
    std::vector<std::vector<StatisticsText>> rows;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i == 0 || sorted[i].y != sorted[i - 1].y)
            rows.emplace_back();
        rows.back().push_back(sorted[i]);
    }
    if (layout == RowLayout::columns)
        return columnLines(rows);
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        for (const StatisticsText& t : row)
            line += (&t == &row.front() ? "" : "\t") + t.text;
        lines.push_back(line);
    }
    return lines;
}

}  // namespace zyl
