/*
 * Puts the results of many characteristics in order and writes them as JSON, comma-separated rows
 * or a table of text. JSON and rows both start from recordFields(), so they share names and order;
 * the rows then spread the capability object over columns of its own. The text table picks a few
 * figures from the same object instead. The writers keep the order they are given, so any sorting
 * has to come first.
 */
#include "plotmodel/CharacteristicsDocument.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "datafile/TextEncoding.h"
#include "plotmodel/CapabilityDocument.h"
#include "plotmodel/StatisticsDocument.h"

namespace zyl {

namespace {

using json = nlohmann::ordered_json;

constexpr std::string_view byName = "characteristic";

json optional(const std::optional<double>& value) { return value ? json(*value) : json(nullptr); }

// Larger is worse for these; smaller for every other figure.
bool largerIsWorse(std::string_view figure)
{
    // Decides the direction of the sort. A figure not matched here sorts smallest first, "n"
    // included, so a new one for which larger is worse must be added.
    return figure.starts_with("ppm") || figure.starts_with("sd") || figure.starts_with("sigma") ||
           figure == "stability" || figure == "missing";
}

// The order of this list is the order of the keys in JSON and of the columns in the rows. The
// reason is null for a pass as well as without a verdict.
std::vector<std::pair<std::string, json>> recordFields(const CharacteristicResult& r)
{
    return {
        {"characteristic", shownText(r.name)},
        {"lsl", optional(r.limits.lower)},
        {"usl", optional(r.limits.upper)},
        {"target", optional(r.limits.target)},
        {"capability", r.capability ? capabilityObject(*r.capability) : json(nullptr)},
        {"verdict", r.verdict ? json(verdictName(r.verdict->verdict)) : json(nullptr)},
        {"reason", r.verdict && !r.verdict->reason.empty() ? json(r.verdict->reason) : json(nullptr)},
    };
}

}  // namespace

bool sortableFigure(std::string_view figure)
{
    bool known = false;
    // Only the name is in question, so an empty analysis serves. "characteristic" is let through
    // apart because it is not a number of the object.
    capabilityFigure(CapabilityAnalysis{}, figure, known);
    return known || figure == byName;
}

bool sortCharacteristics(std::vector<CharacteristicResult>& results, std::string_view figure)
{
    if (!sortableFigure(figure))
        return false;
    if (figure == byName) {
        // Sorts by the bytes of the name itself, not by the form shown in the output.
        std::stable_sort(results.begin(), results.end(),
                         [](const CharacteristicResult& a, const CharacteristicResult& b) { return a.name < b.name; });
        return true;
    }
    const bool descending = largerIsWorse(figure);
    const auto key = [&](const CharacteristicResult& r) -> std::optional<double> {
        bool known = false;
        return r.capability ? capabilityFigure(*r.capability, figure, known) : std::nullopt;
    };
    // Each figure is looked up once and kept with its record's index, so the sort compares and
    // moves small pairs rather than whole results.
    std::vector<std::pair<std::optional<double>, std::size_t>> keys;
    for (std::size_t i = 0; i < results.size(); ++i)
        keys.emplace_back(key(results[i]), i);
    std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        // A record with a figure goes before one without; two without are a tie and keep their
        // order. For cpk, the values 1.5, null, 0.9 become 0.9, 1.5, null; for ppm_overall_total,
        // 10, null, 300 become 300, 10, null.
        if (!a.first || !b.first)
            return a.first.has_value() && !b.first.has_value();
        return descending ? *a.first > *b.first : *a.first < *b.first;
    });
    std::vector<CharacteristicResult> sorted;
    sorted.reserve(results.size());
    // Each index occurs once in keys, so no result is moved from twice.
    for (const auto& k : keys)
        sorted.push_back(std::move(results[k.second]));
    results = std::move(sorted);
    return true;
}

void writeCharacteristicsJson(std::ostream& out, const CharacteristicsSource& source,
                              const std::vector<CharacteristicResult>& results)
{
    json head = {{"source", shownText(source.file)},
                 {"by", shownText(source.by)},
                 {"value", shownText(source.value)},
                 {"characteristics", json::array()}};
    // The dump already ends in an empty array here, so there is nothing to splice in.
    if (results.empty()) {
        out << head.dump(2) << '\n';
        return;
    }
    // The head without its closing "[]\n}", then each record indented as
    // an element of the array.
    const std::string whole = head.dump(2);
    // The last "[]" is the array, even if a file or column name contains "[]", because the names
    // are written before it. What is cut off is written again after the loop.
    out << whole.substr(0, whole.rfind("[]")) << "[\n";
    for (std::size_t i = 0; i < results.size(); ++i) {
        json record = json::object();
        for (auto& [name, value] : recordFields(results[i]))
            record[name] = std::move(value);
        const std::string text = record.dump(2);
        out << "    ";
        // A line break inside a JSON string is escaped, so each one met here belongs to the
        // layout, and the four blanks after it cannot alter a value. The first line gets its
        // blanks before the loop.
        for (const char c : text) {
            out << c;
            if (c == '\n')
                out << "    ";
        }
        out << (i + 1 < results.size() ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
}

void writeCharacteristicsCsv(std::ostream& out, const std::vector<CharacteristicResult>& results)
{
    // The header from the fields themselves, so the two never part.
    const auto columnsOf = [](const CharacteristicResult& r) {
        std::vector<std::pair<std::string, json>> columns;
        for (auto& [name, value] : recordFields(r)) {
            if (name != "capability") {
                columns.emplace_back(name, std::move(value));
                continue;
            }
            // A null capability still gives all its columns, empty, so every row has as many
            // fields as the header.
            for (auto& column : capabilityColumns(value))
                columns.push_back(std::move(column));
        }
        return columns;
    };
    // A default result has no capability, yet yields every column name, so the header is there
    // even without results.
    const auto names = columnsOf(CharacteristicResult{});
    for (std::size_t i = 0; i < names.size(); ++i)
        out << (i ? "," : "") << names[i].first;
    out << '\n';
    for (const CharacteristicResult& r : results) {
        const auto columns = columnsOf(r);
        for (std::size_t i = 0; i < columns.size(); ++i)
            out << (i ? "," : "") << csvField(columns[i].second);
        out << '\n';
    }
}

std::vector<std::vector<std::string>> characteristicsTable(std::span<const CharacteristicResult> results)
{
    static const std::vector<std::string> heads = {"characteristic", "n",   "mean", "sd_overall",
                                                   "sigma_within",   "cpk", "ppk",  "verdict"};
    std::vector<std::vector<std::string>> table{heads};
    for (const CharacteristicResult& r : results) {
        const json c = r.capability ? capabilityObject(*r.capability) : json(nullptr);
        // c is const, so looking up a name does not add it: every name asked for here must be a
        // key of the capability object.
        const auto figure = [&](const char* name) { return c.is_null() ? "-" : figureText(c[name]); };
        table.push_back({shownText(r.name), figure("n"), figure("mean"), figure("sd_overall"),
                         c.is_null() ? "-" : figureText(c["sigma_within"]["value"]), figure("cpk"), figure("ppk"),
                         r.verdict ? std::string(verdictName(r.verdict->verdict)) : "-"});
    }
    return table;
}

void writeCharacteristicsText(std::ostream& out, const std::vector<CharacteristicResult>& results)
{
    // The whole table is built first because the widths depend on every row. The row of heads is
    // always in it, so table[0] exists even without results.
    const std::vector<std::vector<std::string>> table = characteristicsTable(results);
    std::vector<std::size_t> widths(table[0].size(), 0);
    for (const auto& row : table)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    for (const auto& row : table) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // In a column 6 wide, "1.33" gets two blanks of padding after the two that part the
            // columns.
            const std::string pad(widths[i] - row[i].size(), ' ');
            // The name to the left, the figures to the right.
            out << (i == 0 ? row[i] + pad : "  " + pad + row[i]);
        }
        out << '\n';
    }
}

}  // namespace zyl
