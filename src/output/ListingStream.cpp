/*
 * Cuts each dataset into pages of listingValuesPerBlock values and writes each page as lead-in and
 * header, then row by row, with the page numbers running on from one dataset to the next.
 */
#include "output/ListingStream.h"

namespace zyl {

void writeListing(const ListedDatafile& datafile, const ListingStamp& stamp, JobSink& sink)
{
    int page = 0;
    for (const ListedDataset& dataset : datafile.datasets) {
        const auto n = static_cast<int>(dataset.values.size());
        // s is the number of the page's first value, counted from 1: with 200 values a page, 450
        // values give pages at 1, 201 and 401.
        for (int s = 1; s <= n; s += listingValuesPerBlock) {
            sink.started();
            ++page;
            sink.write(listingPageLeadIn(page) + listingPageHeader(datafile, dataset, stamp, page));
            for (int k = 1; k <= listingRowsPerBlock; ++k) {
                sink.write(listingRow(dataset, s, k));
                if (sink.stopRequested())
                    return;
            }
        }
    }
    if (!datafile.datasets.empty())
        sink.write("\f");
}

}  // namespace zyl
