#pragma once
// The comma-separated source of a batch verb (a .csv file or standard
// input), read in one pass through a buffer of its own: a file of any
// length needs the same little memory, and each number is handed on as
// soon as it is read to whoever keeps it (the plot's datafile keeps the
// first 2000 of a column, a figure of every value may keep them all).
// The interactive import and zyl import read the item stream instead.
//
// The rules:
// - A record is a line (LF, CR LF or CR). A field in double quotes may hold
//   the separator, line ends and quotes written twice (RFC 4180); blanks
//   around a field are no part of it. Blank lines are passed over; a UTF-8
//   byte-order mark at the start is skipped.
// - The separator, unless given: a tab or a semicolon when one stands
//   outside quotes in the first lines (the one on more of them), else a
//   comma.
// - A decimal comma (1,5 read as 1.5), unless given: when the separator is
//   a semicolon and the first lines hold a comma between two digits.
// - The first record is a header, unless told: when it holds text and no
//   number. Its fields are the legends of the columns.
// - The columns are the first `columns` fields when given; else as many as
//   the first record has (more than 5 is refused). A short record leaves its
//   last cells missing; a longer one is refused at its first extra field
//   that holds anything (with `columns` given the rest is not read).
// - A cell that is empty, NA, NaN, N/A, null (any case) or - is missing:
//   left out and counted. Other text is refused, or with skipOtherText left
//   out and counted as missing. A number beyond single precision (the
//   numbers a datafile holds) is refused, and so is one too small for it.
//
// The order of events, all in readCsvSource:
//   1. the first lines are buffered and the separator and decimal comma
//      found from them (nothing is handed on yet);
//   2. the first record is read: header or data; sink.begin(layout) is
//      called once, with the legends;
//   3. sink.value(column, number) for each number, record by record and
//      left to right in each, the first record's too when it is data;
//   4. the summary comes back, or the first refusal with its line and
//      column; after a refusal the sink may already hold numbers, which the
//      caller throws away.
//
// A table with named columns (namedColumns) is read otherwise: the first
// record is its header, of any number of fields, each handed to
// sink.text() (record 0) before sink.begin(); then each cell of a record
// goes as the sink's use() of its column says, as a number (the rules
// above), as text (a missing mark counted missing, any other text handed
// on) or not at all, and sink.recordEnd() follows the record's last cell.
// A sink refuses a text by returning the reason, which stops the reading
// at that field.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "datafile/Datafile.h"
#include "platform/FileSystem.h"

namespace zyl {

struct CsvSourceRules {
    std::optional<char> delimiter;     // found from the first lines when not given
    std::optional<bool> decimalComma;  // found with the separator when not given
    std::optional<bool> header;        // found from the first record when not given
    std::optional<int> columns;        // 1 to 5: only these are read
    bool skipOtherText = false;        // text that is no number counts as missing
    bool namedColumns = false;         // a header of any width; the sink says how each column is read
};

// What the reader took the source to be.
struct CsvSourceLayout {
    char delimiter = ',';
    bool decimalComma = false;
    bool header = false;
    int columns = 0;                                // 1 to 5 (0 for a source without a record)
    std::array<std::string, datasetCount> legends;  // the header's fields as they stand, bytes unchanged
};

// How a sink of a table with named columns reads a column.
enum class CsvCellUse { number, text, none };

// A number as the file writes it, at double precision and, read on its
// own from the text, at the single precision of a datafile.
struct CsvNumber {
    double value = 0;
    float single = 0;
    // The record of data it stands in, from 1 (the header not counted): the
    // cells of one row belong together, whichever of them are missing.
    std::uint64_t record = 0;
};

// A cell read as text: its field as it stands and where it begins.
struct CsvText {
    std::string_view text;
    std::uint64_t record = 0;  // 0 for the header
    std::uint64_t line = 0, column = 0;
};

class CsvValueSink {
public:
    virtual ~CsvValueSink() = default;
    virtual void begin(const CsvSourceLayout& layout) = 0;
    // column is 1 to layout.columns.
    virtual void value(int column, const CsvNumber& number) = 0;
    // Of a table with named columns (the others read every column as numbers).
    virtual CsvCellUse use(int /*column*/) const { return CsvCellUse::number; }
    // The reason to refuse the text, or nothing to go on.
    virtual std::optional<std::string> text(int /*column*/, const CsvText& /*cell*/) { return std::nullopt; }
    virtual void recordEnd(std::uint64_t /*record*/) {}
};

// A cell's text as the reader takes a number, or nothing when it is none
// the reader would take (missing, other text, beyond single precision).
std::optional<CsvNumber> csvNumberOf(std::string_view text, bool decimalComma);

struct CsvColumnCount {
    std::uint64_t numbers = 0;
    std::uint64_t missing = 0;  // cells left out: missing marks and, with skipOtherText, other text
};

struct CsvSourceSummary {
    CsvSourceLayout layout;
    std::vector<CsvColumnCount> counts = std::vector<CsvColumnCount>(datasetCount);  // [0] is column 1
    std::uint64_t records = 0;  // records of data, the header not counted
};

// Where the source went wrong: 1-based line, and the column of the
// character in it (a UTF-8 character counts once) where the field begins.
struct CsvSourceRefusal {
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    std::string reason;
};

// "FILE:LINE:COLUMN: reason".
std::string refusalLine(const std::string& file, const CsvSourceRefusal& refusal);

std::variant<CsvSourceSummary, CsvSourceRefusal> readCsvSource(FileReader& file, const CsvSourceRules& rules,
                                                               CsvValueSink& sink);

}  // namespace zyl
