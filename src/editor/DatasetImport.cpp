/*
 * Reads a dataset from text in memory, either a plain list of items or one dataset of a datafile.
 * Both importers take leading lines off with nextLine, hand the remaining text to an ItemStream
 * and fill the cells through readCells. The plain import takes its success from readCells, while
 * the datafile import counts as failed until every announced number has been read.
 */
#include "editor/DatasetImport.h"

#include <cmath>

#include "datafile/DatafileFormat.h"
#include "datafile/ItemStream.h"
#include "datafile/NumberForm.h"

namespace zyl {

namespace {

constexpr std::size_t plainLegendWidth = 16;

// The text of the next line and the rest after its line end (CR LF, LF or
// CR); nothing when the text is used up.
std::optional<std::string_view> nextLine(std::string_view& rest)
{
    if (rest.empty())
        return std::nullopt;
    const std::size_t end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        rest = {};
        return line;
    }
    // CR LF is one line end: in "a", CR, LF, "b" the rest must start at "b", or an empty line
    // would appear between them.
    std::size_t next = end + 1;
    if (rest[end] == '\r' && next < rest.size() && rest[next] == '\n')
        ++next;
    rest = rest.substr(next);
    return line;
}

// Items into cells until the stream ends or limit cells are filled; false
// when an item's number cannot be stored.
bool readCells(ItemStream& items, std::size_t limit, std::vector<EditorCell>& cells)
{
    // The limit is tested before an item is taken, so the first item beyond it stays in the stream
    // for importItems to count.
    while (cells.size() < limit && !items.atEnd()) {
        const std::optional<double> v = storableNumber(items.next());
        if (!v)
            return false;
        cells.push_back({importedNumberText(*v), importedNumberValue(*v)});
    }
    return true;
}

}  // namespace

DatasetImport importItems(std::string_view contents, bool legendLine)
{
    DatasetImport imported;
    std::string_view rest = contents;
    // Empty contents leave the legend unset, while an empty first line sets an empty legend.
    if (legendLine)
        if (const auto first = nextLine(rest))
            imported.legend = std::string(first->substr(0, plainLegendWidth));
    ItemStream items(rest, ByteOrderMark::skipped);
    imported.readable = readCells(items, maxCells, imported.cells);
    // Items past the limit are only counted; whether their numbers could be stored is not checked.
    for (; imported.readable && !items.atEnd(); items.next())
        ++imported.itemsLeftOut;
    return imported;
}

DatasetImport importDatafileDataset(std::string_view contents, int k)
{
    DatasetImport imported;
    imported.readable = false;
    std::string_view rest = contents;
    std::optional<std::string_view> line;
    for (int i = 1; i <= k + 8; ++i)
        if (!(line = nextLine(rest)))
            return imported;
    const std::string legend = line->size() > labelWidth ? std::string(line->substr(labelWidth)) : std::string();

    const std::string datasetLine = "DATASET #" + std::to_string(k);
    // Only the start of the line is compared, so whatever follows the number is ignored. The rest
    // then begins at the count.
    do {
        if (!(line = nextLine(rest)))
            return imported;
    } while (line->substr(0, datasetLine.size()) != datasetLine);

    ItemStream items(rest);
    if (items.atEnd())
        return imported;
    const std::optional<double> announced = storableNumber(items.next());
    // The count is rounded to a whole number, and one that cannot be stored becomes -1, which the
    // range test refuses. A count of 0 is accepted and gives no cells.
    const double count = announced ? std::nearbyint(*announced) : -1;
    if (count < 0 || count > maxCells)
        return imported;
    // Fewer items than announced fail like a bad number, and the cells read so far are dropped so
    // that a failed import carries none.
    if (!readCells(items, static_cast<std::size_t>(count), imported.cells) ||
        imported.cells.size() < static_cast<std::size_t>(count)) {
        imported.cells.clear();
        return imported;
    }
    imported.legend = legend;
    imported.readable = true;
    return imported;
}

}  // namespace zyl
