#pragma once
// Comma-separated files of numbers: the import into a datafile of up to
// five raw datasets and the export of a datafile's stored numbers, one
// column per dataset.
#include <functional>
#include <string>

#include "datafile/Datafile.h"
#include "datafile/ItemStream.h"

namespace zyl {

// A datafile holds 2000 numbers per dataset, so an import keeps that many
// records.
inline constexpr int maxImportRecords = maxDatasetValues;

struct CsvImport {
    int records = 0;         // records read into the datafile
    int recordsLeftOut = 0;  // records after the 2000th, not imported
};

// What the user is told when records were left out ("Only the first 2000
// records fit: 345 left out."); a datafile cannot hold more, but the user
// must not lose numbers without knowing.
std::string importCutMessage(const CsvImport& imported);

// Reads the items as records of `datasets` items each (whatever lines they
// are on) into a fresh model: with legends the first `datasets` items are
// the legends; each non-empty item of a record is the next number of its
// dataset, an empty one adds nothing; a last record that is short fills
// the datasets it has items for. The load-time sums of every imported
// dataset are complete; all are raw datasets. progress is told the record
// number after every fifth record.
CsvImport importCsv(ItemStream& items, int datasets, bool legends, Datafile& into,
                    const std::function<void(int record)>& progress = {});

// How many items the first line of data of a comma-separated file holds
// (after the legend line with legends; blank lines passed over): the
// datasets its records fill when the user names no number, so that a file
// of one column is one dataset. More than 5 is more than a datafile holds.
// 0 when the file holds no line of data.
int recordWidth(ItemStream& items, bool legends);
// The refusal of a file whose first line of data is wider than 5 datasets,
// whose records would otherwise run across its lines.
std::string csvTooWideMessage(const std::string& file, int width);

// True when an item after the first `legends` items begins with a number:
// whatever else a file holds reads as 0, which is no measurement.
bool holdsNumber(ItemStream& items, int legends);

// The stored numbers of every dataset as rows of five fields separated by
// commas, rows 1 to the largest count, each line ended by CR LF: the field
// of a dataset is empty past its count. progress is told the row number
// after every fifth row.
std::string formatCsvExport(const Datafile& datafile, const std::function<void(int row)>& progress = {});

}  // namespace zyl
