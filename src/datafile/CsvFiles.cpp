/*
 * Turns comma-separated items into a datafile's datasets and the datasets back into text. The
 * import empties the model, reads records item by item while it keeps running sums, and closes the
 * sums once the items end. The width and number checks read from the same kind of item stream and
 * use it up as they go, so an import after them needs a stream at the start again.
 */
#include "datafile/CsvFiles.h"

#include <algorithm>

#include "datafile/DatasetSums.h"
#include "datafile/NumberForm.h"

namespace zyl {

namespace {

void resetModel(Datafile& datafile)
{
    for (int i = 1; i <= descriptionCount; ++i)
        datafile.text(i).clear();
    for (int k = 1; k <= datasetCount; ++k) {
        Dataset& d = datafile.dataset(k);
        d.count = 0;
        // The sums must be started before the import adds its first value to them.
        startDatasetStatistics(d);
    }
}

}  // namespace

std::string importCutMessage(const CsvImport& imported)
{
    return "Only the first " + std::to_string(maxImportRecords) +
           " records fit: " + std::to_string(imported.recordsLeftOut) + " left out.";
}

CsvImport importCsv(ItemStream& items, int datasets, bool legends, Datafile& into,
                    const std::function<void(int record)>& progress)
{
    resetModel(into);
    if (legends)
        for (int k = 1; k <= datasets && !items.atEnd(); ++k)
            into.text(line::legend1 + k - 1) = std::string(items.next());

    CsvImport result;
    // A record adds at most one number to a dataset, so this bound on records also keeps each
    // count within the dataset's 2000 places.
    while (!items.atEnd() && result.records < maxImportRecords) {
        ++result.records;
        if (progress && result.records % 5 == 0)
            progress(result.records);
        for (int k = 1; k <= datasets && !items.atEnd(); ++k) {
            const std::string_view item = items.next();
            // An empty item moves no count, so the datasets can end with different counts, and the
            // fifth number of one may come from a later record than the fifth of another.
            if (item.empty())
                continue;
            Dataset& d = into.dataset(k);
            ++d.count;
            d.value(d.count) = singleFromText(item);
            accumulateValue(d, d.value(d.count));
        }
    }
    // What the cut leaves out is still counted, so that the user learns of it.
    while (!items.atEnd()) {
        ++result.recordsLeftOut;
        for (int k = 1; k <= datasets && !items.atEnd(); ++k)
            items.next();
    }

    for (int k = 1; k <= datasets; ++k) {
        Dataset& d = into.dataset(k);
        finishDatasetStatistics(d, false);
        // A dataset with one number or none gets 0 here, not its own maximum.
        d.loadedMaximum = d.count > 1 ? d.maximum : 0;
    }
    return result;
}

int recordWidth(ItemStream& items, bool legends)
{
    // The items of the next line; 0 for a line of empty items only.
    const auto lineItems = [&items] {
        int count = 0;
        bool blank = true;
        while (!items.atEnd()) {
            ++count;
            const bool empty = items.next().empty();
            blank = blank && empty;
            if (items.endedLine())
                break;
        }
        // Three empty items give 0 and the line is passed over; one filled item among three gives
        // 3.
        return blank ? 0 : count;
    };
    if (legends)
        lineItems();
    while (!items.atEnd())
        if (const int count = lineItems())
            return count;
    return 0;
}

bool holdsNumber(ItemStream& items, int legends)
{
    for (int k = 0; k < legends && !items.atEnd(); ++k)
        items.next();
    while (!items.atEnd())
        if (leadingNumber(items.next()).found)
            return true;
    return false;
}

std::string csvTooWideMessage(const std::string& file, int width)
{
    return file + " has " + std::to_string(width) + " columns; a datafile holds 5 datasets (--datasets N reads its " +
           "items N at a time)";
}

std::string formatCsvExport(const Datafile& datafile, const std::function<void(int row)>& progress)
{
    int rows = 0;
    for (int k = 1; k <= datasetCount; ++k)
        rows = std::max(rows, datafile.dataset(k).count);
    std::string out;
    out.reserve(static_cast<std::size_t>(rows) * 64);
    for (int i = 1; i <= rows; ++i) {
        for (int k = 1; k <= datasetCount; ++k) {
            const Dataset& d = datafile.dataset(k);
            if (k > 1)
                out += ',';
            // With 2 numbers in the first dataset, 1 in the second and none after, row 2 is the
            // first dataset's number followed by four commas.
            if (i <= d.count)
                out += numberFormSingle(d.value(i));
        }
        out += "\r\n";
        if (progress && i % 5 == 0)
            progress(i);
    }
    return out;
}

}  // namespace zyl
