#pragma once
// The datafile text: the header line "ZYL V3.30", 19 labelled description
// lines, then for each of the five datasets its "DATASET #k:" line, its
// count line " 25 = SAMPLE SIZE" and its numbers. Lines end with CR LF; a
// lone LF (or CR) also ends a line when reading.
#include <string>
#include <string_view>

#include "datafile/Datafile.h"

namespace zyl {

inline constexpr std::string_view datafileHeader = "ZYL V3.30";
inline constexpr std::size_t labelWidth = 19;

// The 19-character label of description line i (1 to 19).
std::string descriptionLabel(int i);

// The first line begins with "ZYL" and something follows it.
bool hasDatafileHeader(std::string_view text);

// Reads a datafile text into a fresh model, with the load-time statistics
// of every dataset. The description comes from the labelled lines (the
// labels themselves are not checked, only their order). Numbers are read
// item by item: a comma, a blank or a line end ends an item, so one number
// per line and several on a line both read; an empty item is 0.
//
// Returns false when the text is no datafile: a bad header line, or a
// number item that does not begin with a number. A text that ends before
// its announced numbers is the failure "INPUT PAST END OF FILE" (a missing
// last frequency of the last dataset reads as 0); a count outside 0 to 2000
// is a subscript failure.
bool parseDatafile(std::string_view text, Datafile& into);

// The datafile text of a model: a parse of it gives back the same model,
// and a canonical file read and written again gives back the same bytes.
std::string formatDatafile(const Datafile& datafile);

}  // namespace zyl
