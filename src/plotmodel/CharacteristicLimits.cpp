/*
 * Builds the table of limits from the cells a CSV reader hands over one at a time. The header's
 * cells, record 0, fix which column is which and must arrive before begin(), which looks for the
 * needed ones among them. Each later cell goes into the row being read, and recordEnd() files that
 * row under its characteristic and clears it for the next. A text returned for a cell is the
 * reason it is refused; problem_ holds what belongs to no single cell, and once it is set later
 * rows are ignored.
 */
#include "plotmodel/CharacteristicLimits.h"

#include <array>
#include <string_view>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"

namespace zyl {

namespace {

// In the order of the enum Column: headerField() casts an index here to a Column and begin() casts
// back, so both must change together.
constexpr std::array<std::string_view, 7> columnNames = {"characteristic", "lsl",          "usl",    "target",
                                                         "subgroup",       "distribution", "require"};

// Changes A to Z only, whatever the locale; other bytes stay as they are.
std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::optional<std::string> CharacteristicLimitsTable::headerField(const CsvText& cell)
{
    const std::string name = lowerCase(cell.text);
    for (std::size_t i = 0; i < columnNames.size(); ++i) {
        if (columnNames[i] != name)
            continue;
        const Column column = static_cast<Column>(i);
        // Compared after lower-casing, so "LSL" beside "lsl" counts as named twice.
        for (const Column before : columns_)
            if (before == column)
                return "the column " + quoted(name) + " is named twice";
        columns_.push_back(column);
        return std::nullopt;
    }
    std::string known;
    for (const std::string_view n : columnNames)
        known += (known.empty() ? "" : ", ") + std::string(n);
    return "no column of a table of limits is named " + quoted(cell.text) + " (the columns: " + known + ")";
}

void CharacteristicLimitsTable::begin(const CsvSourceLayout& layout)
{
    decimalComma_ = layout.decimalComma;
    for (const Column needed : {Column::characteristic, Column::lsl, Column::usl}) {
        bool named = false;
        for (const Column c : columns_)
            named = named || c == needed;
        // Only the first column found wanting is reported: a header of "lsl" alone is told of
        // characteristic, not of usl.
        if (!named && !problem_)
            problem_ =
                CsvSourceRefusal{1, 1,
                                 "the header names no column " + quoted(columnNames[static_cast<std::size_t>(needed)]) +
                                     " (a table of limits has characteristic, lsl and usl)"};
    }
}

std::optional<std::string> CharacteristicLimitsTable::text(int column, const CsvText& cell)
{
    if (cell.record == 0)
        return headerField(cell);
    if (problem_)
        return std::nullopt;
    // A line of 0 means that no cell of the row has arrived yet; recordEnd() relies on this.
    if (row_.line == 0)
        row_.line = cell.line;
    // The reader counts columns from 1, columns_ from 0.
    return cellOf(columns_[static_cast<std::size_t>(column - 1)], cell);
}

std::optional<std::string> CharacteristicLimitsTable::cellOf(Column column, const CsvText& cell)
{
    const auto number = [&](std::optional<double>& into) -> std::optional<std::string> {
        const auto n = csvNumberOf(cell.text, decimalComma_);
        if (!n)
            return quoted(cell.text) + " is no number";
        // Stored before the check, because the limits may come in either order and the second one
        // to arrive must see both. With lsl 5 read first, a usl of 3 is refused at the usl cell.
        into = n->value;
        return checkLimits();
    };
    switch (column) {
    case Column::characteristic:
        // Names are compared byte for byte, so case matters here, unlike in the header.
        if (const auto at = rows_.find(std::string(cell.text)); at != rows_.end())
            return "the characteristic " + quoted(cell.text) + " has a row already, on line " +
                   std::to_string(at->second.line);
        name_ = std::string(cell.text);
        return std::nullopt;
    case Column::lsl: return number(row_.lsl);
    case Column::usl: return number(row_.usl);
    case Column::target: return number(row_.target);
    case Column::subgroup: {
        const std::string text(cell.text);
        // Nine digits fit an unsigned long of 32 bits. The digits are checked before std::stoul,
        // which would read "12x" as 12. "007" gives 7, and "0" is refused.
        if (text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos || std::stoul(text) < 1)
            return "the subgroup size must be a whole number of 1 or more, not " + quoted(cell.text);
        row_.subgroup = std::stoul(text);
        return std::nullopt;
    }
    case Column::distribution:
        if (lowerCase(cell.text) != "normal")
            return "the distribution of a characteristic is normal here, not " + quoted(cell.text);
        return std::nullopt;
    case Column::require:
        // A run of blanks gives empty pieces, which are skipped. A requirement may hold no blank
        // itself: "cpk >= 1.33" is cut into three, and "cpk" alone is refused.
        for (std::size_t from = 0; from < cell.text.size();) {
            const std::size_t end = std::min(cell.text.find(' ', from), cell.text.size());
            if (end > from) {
                auto parsed = parseRequirement(cell.text.substr(from, end - from));
                if (const auto* why = std::get_if<std::string>(&parsed))
                    return *why;
                row_.requirements.push_back(std::get<CapabilityRequirement>(parsed));
            }
            from = end + 1;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> CharacteristicLimitsTable::checkLimits() const
{
    // Equal limits are accepted, and a limit that is not there is not compared.
    if (row_.lsl && row_.usl && *row_.lsl > *row_.usl)
        return "LSL " + trim(numberFormDouble(*row_.lsl)) + " is above USL " + trim(numberFormDouble(*row_.usl));
    return std::nullopt;
}

void CharacteristicLimitsTable::recordEnd(std::uint64_t)
{
    // The line is still 0 after the header and after a record that delivered no cell, and neither
    // makes a row.
    if (!problem_ && row_.line != 0) {
        if (name_)
            rows_.emplace(*name_, row_);
        else
            problem_ = CsvSourceRefusal{row_.line, 1, "a row without a characteristic"};
    }
    // Without this, a row lacking a characteristic or a limit would inherit that of the row
    // before.
    name_.reset();
    row_ = {};
}

}  // namespace zyl
