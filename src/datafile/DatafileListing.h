#pragma once
// The printed listing of a datafile: for every dataset that holds values a
// framed page header with the plot texts, then the values in five columns
// of forty rows, 200 to a page, numbered. The listing is read from the
// datafile as stored, not from a loaded model, and laid out here as the
// printer receives it (every line ends with CR LF).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/Datafile.h"

namespace zyl {

struct ListedDataset {
    int number = 0;  // 1 to 5
    std::string legend;
    std::vector<float> values;
};

struct ListedDatafile {
    std::array<std::string, descriptionCount + 1> description{};  // [1..19]
    std::vector<ListedDataset> datasets;                          // those with values, in order
};

// The datafile as the listing reads it: the header line must begin with
// "ZYL"; each description line gives what follows its 19-character label;
// each dataset a title line, a count line and that many values, one a line.
// The texts are kept as they may be printed (printerText).
// Nothing when the text is empty or the header is wrong; a text that ends
// before its values is the failure "INPUT PAST END OF FILE".
std::optional<ListedDatafile> readListedDatafile(std::string_view text);

// What the header of every page names besides the datafile's texts.
struct ListingStamp {
    std::string date;      // mm-dd-yyyy
    std::string time;      // hh:mm:ss
    std::string fileName;  // as the user gave it
};

inline constexpr int listingRowsPerBlock = 40;
inline constexpr int listingValuesPerBlock = 200;

// The framed header of a page, from the first separator to the rule under
// the column headings.
std::string listingPageHeader(const ListedDatafile& datafile, const ListedDataset& dataset, const ListingStamp& stamp,
                              int page);

// Row k (1 to 40) of the block beginning at index blockStart (1, 201, ...):
// five indices, each with its value while it is within the dataset, and
// the separator lines that follow the row.
std::string listingRow(const ListedDataset& dataset, int blockStart, int k);

// The lead-in of page `page` before its header: the empty line, then a form
// feed from the second page on.
std::string listingPageLeadIn(int page);

}  // namespace zyl
