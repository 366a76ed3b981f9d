/*
 * Turns the stored text of a datafile into the pieces of a printed listing. The text is read once,
 * front to back, into a description and the datasets that have values; the page functions then
 * work from that result alone and return finished strings. They keep nothing between calls, so the
 * caller supplies the page number, the block start and the row. Headers and rows are set out by
 * column through the same line builder, which keeps the frame and the five value columns aligned.
 */
#include "datafile/DatafileListing.h"

#include <cmath>

#include "datafile/DatafileFormat.h"
#include "datafile/NumberForm.h"
#include "datafile/PrinterText.h"
#include "platform/Failure.h"

namespace zyl {

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr char formFeed = '\f';

// Splits a stored text into its lines: CR LF, a lone LF or a lone CR ends one.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool atEnd() const { return pos_ >= text_.size(); }
    std::string next()
    {
        if (atEnd())
            throw Failure(FailureCode::InputPastEndOfFile, "the datafile ends before its values");
        const std::size_t end = text_.find_first_of("\r\n", pos_);
        const std::string line(text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_));
        pos_ = end == std::string_view::npos ? text_.size() : end + 1;
        // The LF of a CR LF pair is skipped here; otherwise each such line would be followed by an
        // empty one and every later read would be a line off.
        if (end != std::string_view::npos && text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
        return line;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A line being laid out: each piece starts at its 1-based column. A piece
// that finds the line already past its column follows after one blank, so
// that an overlong text never runs into the next piece unseen.
class Line {
public:
    Line& at(int column, std::string_view piece)
    {
        const auto start = static_cast<std::size_t>(column - 1);
        // A line of exactly column - 1 characters needs no filling. For column 41, 40 characters
        // let the piece start in place, while 41 get a blank and the piece starts at column 43.
        if (text_.size() <= start)
            text_.resize(start, ' ');
        else
            text_ += ' ';
        text_ += piece;
        return *this;
    }
    std::string end() const { return text_ + std::string(lineEnd); }

private:
    std::string text_;
};

// The number form without its trailing blank: a blank or "-", then the digits.
std::string listedValue(float value)
{
    std::string text = numberFormSingle(value);
    text.pop_back();
    return text;
}

std::string rightAligned(int value, std::size_t width)
{
    const std::string digits = std::to_string(value);
    return digits.size() >= width ? digits : std::string(width - digits.size(), ' ') + digits;
}

// The corners fall at columns 5, 41 and 75, the same columns where the header lines put their
// bars; change them together.
std::string separator() { return Line().at(5, "+" + std::string(35, '-') + "+" + std::string(33, '-') + "+").end(); }

std::string rowSeparator() { return " " + std::string(77, '-') + std::string(lineEnd); }

}  // namespace

std::optional<ListedDatafile> readListedDatafile(std::string_view text)
{
    LineReader lines(text);
    // The atEnd test must come first, because next() throws on an empty text instead of returning
    // nothing.
    if (lines.atEnd() || lines.next().rfind("ZYL", 0) != 0)
        return std::nullopt;
    ListedDatafile listed;
    for (int i = 1; i <= descriptionCount; ++i) {
        const std::string line = lines.next();
        listed.description[static_cast<std::size_t>(i)] =
            line.size() > labelWidth ? printerText(std::string_view(line).substr(labelWidth)) : "";
    }
    for (int d = 1; d <= datasetCount; ++d) {
        lines.next();  // the dataset's title line
        const auto n = static_cast<long long>(std::nearbyint(singleFromText(lines.next())));
        // A dataset without values has no value lines, so the next line read is already the title
        // of the following dataset.
        if (n < 1)
            continue;
        ListedDataset dataset;
        // Empty datasets are left out, so the place in the vector does not give the number: with
        // dataset 2 empty, dataset 3 is at index 1.
        dataset.number = d;
        dataset.legend = listed.description[static_cast<std::size_t>(line::legend1 + d - 1)];
        for (long long i = 0; i < n; ++i)
            dataset.values.push_back(singleFromText(lines.next()));
        listed.datasets.push_back(std::move(dataset));
    }
    return listed;
}

std::string listingPageHeader(const ListedDatafile& datafile, const ListedDataset& dataset, const ListingStamp& stamp,
                              int page)
{
    const auto text = [&](int i) -> const std::string& { return datafile.description[static_cast<std::size_t>(i)]; };
    std::string header = separator();
    header += Line().at(5, "| " + text(line::title)).at(41, "| " + text(line::description1)).at(75, "|").end();
    header += Line().at(5, "| " + text(line::scaleHeading)).at(41, "| " + text(line::description2)).at(75, "|").end();
    header += separator();
    header += Line().at(5, "| DATE: " + stamp.date).at(41, "| LSL: " + text(line::lsl)).at(75, "|").end();
    header += Line().at(5, "| TIME: " + stamp.time).at(41, "| USL: " + text(line::usl)).at(75, "|").end();
    // A two-digit page number fills columns 67 to 74 exactly, so the closing bar still lands on
    // 75.
    header += Line()
                  .at(5, "| DATAFILE: " + stamp.fileName)
                  .at(41, "|  ID: " + text(line::userId))
                  .at(67, "PAGE " + std::to_string(page) + " ")
                  .at(75, "|")
                  .end();
    header += separator();
    header += lineEnd;
    header += " DATASET #" + std::to_string(dataset.number) + ": " + dataset.legend + std::string(lineEnd);
    header += lineEnd;
    header += "  N   DATA        N   DATA        N   DATA        N   DATA        N   DATA";
    header += lineEnd;
    header += " ---  --------   ---  --------   ---  --------   ---  --------   ---  --------";
    header += lineEnd;
    return header;
}

std::string listingRow(const ListedDataset& dataset, int blockStart, int k)
{
    Line row;
    const auto n = static_cast<int>(dataset.values.size());
    for (int c = 0; c < 5; ++c) {
        // Indices run down the columns: block start 201, row 3, third column (c = 2) gives 201 + 3
        // - 1 + 80 = 283. The index is printed even past the last value; only the value is left
        // out.
        const int i = blockStart + k - 1 + listingRowsPerBlock * c;
        row.at(1 + 16 * c, rightAligned(i, 4));
        if (i <= n)
            row.at(7 + 16 * c, listedValue(dataset.values[static_cast<std::size_t>(i - 1)]));
    }
    std::string text = row.end();
    if ((blockStart + k - 1) % 5 == 0)
        text += rowSeparator();
    // With block starts of 1, 201 and so on, row 40 also meets the test for every fifth row, so a
    // block closes with two rules.
    if (k == listingRowsPerBlock)
        text += rowSeparator();
    return text;
}

std::string listingPageLeadIn(int page)
{
    std::string leadIn(lineEnd);
    if (page > 1)
        leadIn += formFeed;
    return leadIn;
}

}  // namespace zyl
