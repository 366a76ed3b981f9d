/*
 * Reads a CSV source in one pass and hands its cells to a sink. Input buffers the bytes and tracks
 * the position; Reader settles the separator and decimal comma from a sample, takes the first
 * record as header or data, then goes record by record. Each field is cut out into one reused
 * Field, classified by cellOf and passed on, counted missing or refused. The steps return false to
 * stop, and the stored refusal tells an error from the plain end of the file.
 */
#include "datafile/CsvSource.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "datafile/NumberForm.h"
#include "datafile/TextEncoding.h"

namespace zyl {

namespace {

constexpr std::size_t pieceSize = 64 * 1024;
// The first lines the separator is found from.
constexpr std::size_t sampleBytes = 64 * 1024;
// Blank lines do not count towards these.
constexpr int sampleLines = 50;
// A field longer than this is no cell of numbers; most likely a quote was
// left open, which would otherwise take the rest of the file into memory.
constexpr std::size_t longestField = 64 * 1024;

// The file's bytes through a buffer, with the line and column of the next.
class Input {
public:
    explicit Input(FileReader& file) : file_(file) {}

    // Buffers up to `bytes` bytes ahead, fewer when the file ends first.
    std::string_view ahead(std::size_t bytes)
    {
        // The view returned points into the buffer, so it holds only until the next fill moves or
        // enlarges that buffer.
        while (buffer_.size() - pos_ < bytes && fill()) {
        }
        return std::string_view(buffer_).substr(pos_, bytes);
    }
    // The bytes must already be buffered. Line and column stay as they are, so a skipped
    // byte-order mark does not shift the positions in messages.
    void skip(std::size_t bytes) { pos_ += bytes; }

    // The next byte, or -1 at the end of the file.
    int peek()
    {
        if (pos_ == buffer_.size() && !fill())
            return -1;
        return static_cast<unsigned char>(buffer_[pos_]);
    }
    // Past the byte peek gave, which is no line end.
    void advance()
    {
        // An é in UTF-8 is the bytes C3 A9: C3 raises the column, A9 does not, so the character
        // counts once.
        if ((static_cast<unsigned char>(buffer_[pos_++]) & 0xC0) != 0x80)
            ++column_;  // a UTF-8 continuation byte is part of the character before it
    }
    // Past the line end at the byte peek gave: LF, CR LF or CR, appended
    // to text when one is given.
    void passLineEnd(std::string* text)
    {
        const char first = buffer_[pos_++];
        if (text)
            *text += first;
        // The peek may load the next piece, so a CR LF split between two pieces still counts as
        // one line end.
        if (first == '\r' && peek() == '\n') {
            ++pos_;
            if (text)
                *text += '\n';
        }
        ++line_;
        column_ = 0;
    }
    std::uint64_t line() const { return line_; }
    std::uint64_t column() const { return column_ + 1; }

private:
    // Reads the next piece after what is still unread; false at the end.
    bool fill()
    {
        if (ended_)
            return false;
        // Dropping what was read before each new piece keeps the buffer from growing with the
        // file.
        buffer_.erase(0, pos_);
        pos_ = 0;
        const std::size_t kept = buffer_.size();
        buffer_.resize(kept + pieceSize);
        const std::size_t got = file_.read(buffer_.data() + kept, pieceSize);
        buffer_.resize(kept + got);
        // Only a read of no bytes marks the end; a short read merely fills less of the piece.
        ended_ = got == 0;
        return got > 0;
    }

    FileReader& file_;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    std::uint64_t line_ = 1;
    std::uint64_t column_ = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// What the first lines say of the separator and the decimal comma.
struct Sample {
    int semicolonLines = 0;
    int tabLines = 0;
    bool commaBetweenDigits = false;
};

// Counts the lines that hold each separator, not the separators themselves, so one line with
// twenty tabs weighs no more than a line with one.
Sample sampleOf(std::string_view text)
{
    Sample sample;
    bool quoted = false, blank = true, semicolon = false, tab = false;
    int lines = 0;
    const auto endLine = [&] {
        if (!blank) {
            sample.semicolonLines += semicolon;
            sample.tabLines += tab;
            ++lines;
        }
        blank = true;
        semicolon = tab = false;
    };
    for (std::size_t i = 0; i < text.size() && lines < sampleLines; ++i) {
        const char c = text[i];
        // This looks inside quotes too, and 1,2,3 also sets it; start() heeds it only when the
        // separator is a semicolon.
        if (c == ',' && i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]))
            sample.commaBetweenDigits = true;
        if (c == '"') {
            quoted = !quoted;  // a doubled quote turns it twice
        } else if (!quoted && (c == '\n' || c == '\r')) {
            endLine();
            // The line end must not reach the blank test below, or the next line would start as
            // not blank. The LF of a CR LF then ends an empty line, which is not counted.
            continue;
        } else if (!quoted) {
            semicolon = semicolon || c == ';';
            tab = tab || c == '\t';
        }
        // A line of nothing but spaces and tabs stays blank, so its tabs do not speak for a tab
        // separator.
        blank = blank && (c == ' ' || c == '\t');
    }
    // Counts a last line without a line end, or one cut off by the end of the sample. After the
    // fiftieth line nothing is pending and this adds nothing.
    endLine();
    return sample;
}

struct Field {
    std::string text;
    bool quoted = false;
    std::uint64_t line = 0, column = 0;
    bool endsRecord = false;

    bool empty() const { return text.empty(); }
};

bool equalsIgnoringCase(std::string_view text, std::string_view word)
{
    // Only the text is folded to lower case, so the word must be given in lower case.
    if (text.size() != word.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != word[i])
            return false;
    }
    return true;
}

bool isMissingMark(std::string_view text)
{
    if (text.empty() || text == "-")
        return true;
    for (const std::string_view mark : {"na", "nan", "n/a", "null"})
        if (equalsIgnoringCase(text, mark))
            return true;
    return false;
}

bool isInfinity(std::string_view text)
{
    if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        text.remove_prefix(1);
    return equalsIgnoringCase(text, "inf") || equalsIgnoringCase(text, "infinity");
}

bool isWholeNumber(std::string_view text)
{
    const LeadingNumber n = leadingNumber(text);
    // In 12kg the leading number is 2 characters of 4, so the cell is text and not 12.
    return n.found && n.text.size() == text.size();
}

enum class CellKind { missing, number, text, pointNotComma, commaNotPoint, outOfRange };

struct Cell {
    CellKind kind = CellKind::missing;
    CsvNumber number;
};

Cell cellOf(std::string_view text, bool decimalComma)
{
    // The marks come first, so that NaN is missing and an infinity is out of range before either
    // is tried as a number.
    if (isMissingMark(text))
        return {CellKind::missing, {}};
    if (isInfinity(text))
        return {CellKind::outOfRange, {}};
    // Declared out here because text may be pointed at it below and is read until the end of the
    // function.
    std::string pointed;
    const std::size_t comma = text.find(',');
    if (comma != std::string_view::npos) {
        pointed = text;
        // Only the first comma is turned: 1,5 becomes 1.5, while 1,234,5 becomes 1.234,5, which is
        // no whole number and so counts as text.
        pointed[comma] = '.';
        if (!decimalComma)
            return {isWholeNumber(pointed) ? CellKind::commaNotPoint : CellKind::text, {}};
        text = pointed;
    } else if (decimalComma && text.find('.') != std::string_view::npos) {
        return {isWholeNumber(text) ? CellKind::pointNotComma : CellKind::text, {}};
    }
    if (!isWholeNumber(text))
        return {CellKind::text, {}};
    const std::optional<double> value = doubleInRange(text);
    constexpr double largest = std::numeric_limits<float>::max();
    // This is the smallest normal float, so 1E-40 is refused although a float could hold it with
    // fewer digits. Zero passes.
    constexpr double smallest = std::numeric_limits<float>::min();
    if (!value || std::fabs(*value) > largest || (*value != 0 && std::fabs(*value) < smallest))
        return {CellKind::outOfRange, {}};
    // The single is read from the text and not narrowed from the double, as rounding twice can end
    // on a different last bit.
    return {CellKind::number, {*value, singleFromText(text)}};
}

// The field's text as a message shows it: in quotes, on one line, cut
// after 40 characters, valid UTF-8.
std::string shown(std::string_view text)
{
    constexpr std::size_t longest = 40;
    std::string line;
    for (const char c : text.substr(0, longest))
        line += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return "\"" + shownText(line) + (text.size() > longest ? "...\"" : "\"");
}

std::string cellRefusal(CellKind kind, std::string_view text)
{
    switch (kind) {
    case CellKind::commaNotPoint:
        return shown(text) + " is no number with a decimal point (--decimal-comma reads 1,5 as 1.5)";
    case CellKind::pointNotComma:
        return shown(text) + " has a decimal point where the file's first lines write decimal commas";
    case CellKind::outOfRange:
        return shown(text) + " is beyond the numbers a datafile holds (single precision: 1.2E-38 to 3.4E+38 in size)";
    // Only other text gets here, since takeCell deals with numbers and missing cells before it
    // asks for a message.
    default:
        return shown(text) + " is no number; empty, NA, NaN, N/A, null and - are missing (--missing skip leaves out " +
               "any text)";
    }
}

class Reader {
public:
    Reader(FileReader& file, const CsvSourceRules& rules, CsvValueSink& sink) : in_(file), rules_(rules), sink_(sink) {}

    std::variant<CsvSourceSummary, CsvSourceRefusal> read()
    {
        // Both steps return false only after setting a refusal, so there is one to return here.
        if (!start() || !firstRecord())
            return *refusal_;
        while (!refusal_ && nextRecord()) {
        }
        if (refusal_)
            return *refusal_;
        return summary_;
    }

private:
    // The byte-order mark, the separator and the decimal comma.
    bool start()
    {
        const std::string_view sample = in_.ahead(sampleBytes);
        if (sample.starts_with("\xEF\xBB\xBF"))
            in_.skip(3);
        else if (sample.starts_with("\xFF\xFE") || sample.starts_with("\xFE\xFF"))
            return refuse(1, 1, "the file is UTF-16 text; save it as UTF-8 or as plain text");
        // The sample is taken afresh, because the skip moved its start and a further fill may have
        // moved the buffer under the first view.
        const Sample s = sampleOf(in_.ahead(sampleBytes));
        CsvSourceLayout& layout = summary_.layout;
        if (rules_.delimiter)
            layout.delimiter = *rules_.delimiter;
        else if (s.tabLines > 0 || s.semicolonLines > 0)
            layout.delimiter = s.tabLines >= s.semicolonLines ? '\t' : ';';
        // The separator in force decides, whether given or found. Under a comma separator 1,2 is
        // therefore two cells unless the rules say otherwise.
        layout.decimalComma = rules_.decimalComma.value_or(layout.delimiter == ';' && s.commaBetweenDigits);
        return true;
    }

    bool refuse(std::uint64_t line, std::uint64_t column, std::string reason)
    {
        // The first refusal stands. Returning false lets a caller refuse and stop in one
        // statement.
        if (!refusal_)
            refusal_ = CsvSourceRefusal{line, column, std::move(reason)};
        return false;
    }
    bool refuse(const Field& at, std::string reason) { return refuse(at.line, at.column, std::move(reason)); }

    // A tab that separates fields is no blank; trimming it would swallow empty cells.
    bool isBlank(int c) const { return (c == ' ' || c == '\t') && c != summary_.layout.delimiter; }

    // The next field into field_; false after a refusal.
    bool readField()
    {
        Field& f = field_;
        // Widened the same way as the bytes from peek, so that a separator above 127 still
        // compares equal and none equals the -1 of the file's end.
        const int delimiter = static_cast<unsigned char>(summary_.layout.delimiter);
        f.text.clear();
        f.quoted = false;
        while (isBlank(in_.peek()))
            in_.advance();
        // Taken after the leading blanks, so a message points at the field's first character.
        f.line = in_.line();
        f.column = in_.column();
        int c = in_.peek();
        if (c == '"') {
            f.quoted = true;
            in_.advance();
            for (;;) {
                c = in_.peek();
                if (c < 0)
                    return refuse(f, "a quoted field without its closing quote");
                if (c == '"') {
                    in_.advance();
                    // Two quotes in a row stand for one: "a""b" gives a"b. A single one closes the
                    // field.
                    if (in_.peek() != '"')
                        break;
                    f.text += '"';
                    in_.advance();
                } else if (c == '\r' || c == '\n') {
                    in_.passLineEnd(&f.text);
                } else {
                    f.text += static_cast<char>(c);
                    in_.advance();
                }
                // Tested as the text grows, so an open quote stops here and does not gather the
                // rest of the file.
                if (f.text.size() > longestField)
                    return refuse(f, "a quoted field longer than 65536 bytes (is its closing quote missing?)");
            }
            while (isBlank(in_.peek()))
                in_.advance();
            c = in_.peek();
            if (c >= 0 && c != delimiter && c != '\r' && c != '\n')
                return refuse(in_.line(), in_.column(),
                              "text after the closing quote of a field (a quote inside quotes is written twice)");
        } else {
            while ((c = in_.peek()) >= 0 && c != delimiter && c != '\r' && c != '\n') {
                f.text += static_cast<char>(c);
                in_.advance();
                if (f.text.size() > longestField)
                    return refuse(f, "a field longer than 65536 bytes");
            }
            // Only unquoted text is trimmed at its end; blanks inside quotes belong to the field.
            while (!f.text.empty() && isBlank(static_cast<unsigned char>(f.text.back())))
                f.text.pop_back();
        }
        // The end of the file ends a record too. For a file that is just 1, the first field does
        // not end the record, and the next call reads an empty one that does.
        f.endsRecord = c != delimiter;
        if (c == delimiter)
            in_.advance();
        else if (c >= 0)
            in_.passLineEnd(nullptr);
        return true;
    }

    // Past blank lines to the first field of the next record: false at the
    // end of the file (or after a refusal).
    bool recordStarts()
    {
        for (;;) {
            // Without this test the end of the file would read as one more empty field and the
            // loop would not stop.
            if (in_.peek() < 0 || !readField())
                return false;
            // A line with only a pair of quotes is a record with an empty cell, and so is a line
            // of bare separators; neither is blank.
            if (!(field_.endsRecord && field_.empty() && !field_.quoted))
                return true;
        }
    }

    // The first record: the header or the first data, and the columns.
    bool firstRecord()
    {
        CsvSourceLayout& layout = summary_.layout;
        if (!recordStarts()) {
            // A source without a record still begins the sink, with 0 columns, so the sink is set
            // up either way.
            if (!refusal_)
                sink_.begin(layout);
            return !refusal_;
        }
        // Kept: the fields that can be columns, and one more to point at.
        std::vector<Field> fields;
        std::size_t width = 0, count = 0;
        for (;;) {
            ++count;
            // The width is the place of the last filled field: 1,2,, has four fields and a width
            // of 2.
            if (!field_.empty())
                width = count;
            // At most six fields are kept unless the columns are named, so a very wide line is
            // read through without being stored.
            if (fields.size() <= datasetCount || rules_.namedColumns)
                fields.push_back(field_);
            if (field_.endsRecord)
                break;
            if (!readField())
                return false;
        }
        // Trailing empty fields are no columns, unless the line has nothing else.
        if (width == 0)
            width = count;
        if (rules_.namedColumns)
            return namedHeader(fields, width);
        if (!rules_.columns && width > datasetCount)
            return refuse(fields[datasetCount], "the first line has " + std::to_string(width) +
                                                    " fields; a datafile holds 5 datasets (--datasets N reads the " +
                                                    "first N)");
        layout.columns = rules_.columns.value_or(static_cast<int>(width));
        // When more columns are asked for than the line has, the fields stay fewer and the legends
        // beyond them stay empty.
        fields.resize(std::min(fields.size(), static_cast<std::size_t>(layout.columns)));

        layout.header = rules_.header.value_or(holdsTextAndNoNumber(fields));
        if (layout.header)
            for (std::size_t i = 0; i < fields.size(); ++i)
                layout.legends[i] = fields[i].text;
        sink_.begin(layout);
        if (layout.header)
            return true;
        // Raised before the cells are taken, as each number carries this count as its record, from
        // 1.
        ++summary_.records;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (!takeCell(static_cast<int>(i) + 1, fields[i]))
                return false;
        leaveOutCells(static_cast<int>(fields.size()) + 1);
        return true;
    }

    // The header of a table with named columns: every field to the sink.
    bool namedHeader(std::vector<Field>& fields, std::size_t width)
    {
        CsvSourceLayout& layout = summary_.layout;
        fields.resize(width);
        layout.columns = static_cast<int>(width);
        layout.header = true;
        // Sized to the header because takeCell and leaveOutCells index the counts by column
        // without a check; the five default entries remain in a narrower table.
        summary_.counts.resize(std::max<std::size_t>(width, datasetCount));
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // The layout has room for five legends; the names after them reach the sink only
            // through its text().
            if (i < datasetCount)
                layout.legends[i] = fields[i].text;
            if (!handText(static_cast<int>(i) + 1, fields[i], 0))
                return false;
        }
        sink_.begin(layout);
        return true;
    }

    bool handText(int column, const Field& f, std::uint64_t record)
    {
        // The sink gets a view of the field's text, and the next field read overwrites that
        // storage, so text to be kept must be copied.
        if (auto reason = sink_.text(column, {f.text, record, f.line, f.column}))
            return refuse(f, std::move(*reason));
        return true;
    }

    bool holdsTextAndNoNumber(const std::vector<Field>& fields) const
    {
        bool text = false;
        for (const Field& f : fields) {
            const CellKind kind = cellOf(f.text, summary_.layout.decimalComma).kind;
            // A number in the wrong notation or out of range counts as a number here, so the line
            // is taken as data and refused with its own message, not passed off as a header.
            if (kind != CellKind::missing && kind != CellKind::text)
                return false;  // a number, if one the reader refuses
            text = text || kind == CellKind::text;
        }
        return text;
    }

    // Counts the cells from column `from` on missing: a short record.
    void leaveOutCells(int from)
    {
        for (int k = from; k <= summary_.layout.columns; ++k)
            ++summary_.counts[static_cast<std::size_t>(k - 1)].missing;
    }

    bool takeCell(int column, const Field& f)
    {
        CsvColumnCount& count = summary_.counts[static_cast<std::size_t>(column - 1)];
        // The sink is asked only for tables with named columns; otherwise its answer would not
        // count.
        const CsvCellUse use = rules_.namedColumns ? sink_.use(column) : CsvCellUse::number;
        if (use == CsvCellUse::none)
            return true;
        if (use == CsvCellUse::text) {
            if (!isMissingMark(f.text))
                return handText(column, f, summary_.records);
            ++count.missing;
            return true;
        }
        const Cell cell = cellOf(f.text, summary_.layout.decimalComma);
        if (cell.kind == CellKind::number) {
            ++count.numbers;
            CsvNumber number = cell.number;
            number.record = summary_.records;
            sink_.value(column, number);
            return true;
        }
        // Skipping other text also covers a number with the wrong decimal sign, but one out of
        // range is still refused.
        if (cell.kind == CellKind::missing || (rules_.skipOtherText && cell.kind != CellKind::outOfRange)) {
            ++count.missing;
            return true;
        }
        return refuse(f, cellRefusal(cell.kind, f.text));
    }

    // A record of data; false at the end of the file or after a refusal.
    bool nextRecord()
    {
        if (!recordStarts())
            return false;
        // Blank lines were passed over before this, so they take no record number.
        ++summary_.records;
        const int columns = summary_.layout.columns;
        // The first field is already in field_ from recordStarts, so each turn uses a field and
        // then reads the next.
        for (int k = 1;; ++k) {
            if (k <= columns) {
                if (!takeCell(k, field_))
                    return false;
            } else if (!rules_.columns && !field_.empty()) {
                return refuse(field_, "a field beyond the " + std::to_string(columns) +
                                          " columns of the first line (--datasets N reads the first N)");
            }
            if (field_.endsRecord) {
                // With 4 columns and a record that ends at its second field, columns 3 and 4 are
                // counted missing. Past the last column this does nothing.
                leaveOutCells(k + 1);
                sink_.recordEnd(summary_.records);
                return true;
            }
            if (!readField())
                return false;
        }
    }

    Input in_;
    const CsvSourceRules& rules_;
    CsvValueSink& sink_;
    Field field_;
    CsvSourceSummary summary_;
    std::optional<CsvSourceRefusal> refusal_;
};

}  // namespace

std::optional<CsvNumber> csvNumberOf(std::string_view text, bool decimalComma)
{
    // Goes through the same classification as the reader, so both accept the same cells. The
    // record number stays 0, as the text belongs to no row here.
    const Cell cell = cellOf(text, decimalComma);
    if (cell.kind != CellKind::number)
        return std::nullopt;
    return cell.number;
}

std::string refusalLine(const std::string& file, const CsvSourceRefusal& refusal)
{
    return file + ":" + std::to_string(refusal.line) + ":" + std::to_string(refusal.column) + ": " + refusal.reason;
}

std::variant<CsvSourceSummary, CsvSourceRefusal> readCsvSource(FileReader& file, const CsvSourceRules& rules,
                                                               CsvValueSink& sink)
{
    return Reader(file, rules, sink).read();
}

}  // namespace zyl
