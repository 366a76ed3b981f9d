/*
 * Fills a plot's datafile from the numbers a CSV reader hands over: begin empties the model, value
 * appends until a dataset is full, and finish must follow the last number, since the statistics
 * are worked out from the complete datasets.
 */
#include "datafile/CsvDatafile.h"

#include "datafile/DatasetSums.h"
#include "datafile/TextEncoding.h"

namespace zyl {

void CsvDatafile::begin(const CsvSourceLayout& layout)
{
    for (int i = 1; i <= descriptionCount; ++i)
        into_.text(i).clear();
    for (int k = 1; k <= datasetCount; ++k) {
        into_.dataset(k).count = 0;
        into_.text(line::legend1 + k - 1) = datafileTextOf(layout.legends[static_cast<std::size_t>(k - 1)]);
    }
    leftOut_ = {};
}

void CsvDatafile::value(int column, const CsvNumber& number)
{
    Dataset& d = into_.dataset(column);
    if (d.count == maxDatasetValues) {
        ++leftOut_[static_cast<std::size_t>(column - 1)];
        return;
    }
    // Values are numbered from 1, so the count is raised first and then serves as the index.
    ++d.count;
    d.value(d.count) = number.single;
}

void CsvDatafile::finish()
{
    for (int k = 1; k <= datasetCount; ++k)
        loadedStatistics(into_.dataset(k), into_.isFrequency(k));
}

}  // namespace zyl
