#include "datafile/DatafileFormat.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "datafile/DatasetSums.h"
#include "datafile/NumberForm.h"
#include "platform/Failure.h"

namespace zyl {

namespace {

// The empty first entry lets the description line number serve directly as the index.
constexpr std::array<std::string_view, descriptionCount + 1> labelTexts{
    "",         "PLOT TITLE:", "DESCRIPTION #1:", "DESCRIPTION #2:", "SCALE HEADING:", "USER ID:",   "LSL:",
    "USL:",     "LEGEND #1:",  "LEGEND #2:",      "LEGEND #3:",      "LEGEND #4:",     "LEGEND #5:", "NOT USED",
    "NOT USED", "SCALE MIN:",  "SCALE MAX:",      "SCALE DEC PTS:",  "SCALE TYPE:",    "NOT USED"};

constexpr std::string_view crlf = "\r\n";
constexpr std::string_view sampleSizeText = "= SAMPLE SIZE";

std::string datasetLine(int k, const std::string& legend)
{
    std::string line = "DATASET #" + std::to_string(k) + ":";
    line.resize(labelWidth, ' ');
    return line + legend;
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
// A blank, a line end or a comma, by one test of a set of bits.
bool endsItem(char c)
{
    constexpr std::uint64_t ends = 1ull << ' ' | 1ull << '\t' | 1ull << '\r' | 1ull << '\n' | 1ull << ',';
    const auto code = static_cast<unsigned char>(c);
    return code < 64 && ((ends >> code) & 1) != 0;
}

// Reads lines and number items from the text, as the old sequential file
// input did: a line read takes everything up to the line end and the line
// end itself; a number item skips blanks and line ends before it, ends at a
// blank, comma or line end, and takes its separator with it.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }

    bool onlyBlanksLeft() const
    {
        for (std::size_t i = pos_; i < text_.size(); ++i)
            if (!isBlank(text_[i]) && !isLineEnd(text_[i]))
                return false;
        return true;
    }

    std::string_view readLine()
    {
        if (atEnd())
            throw Failure(FailureCode::InputPastEndOfFile);
        const std::size_t start = pos_;
        while (!atEnd() && !isLineEnd(text_[pos_]))
            ++pos_;
        const std::string_view line = text_.substr(start, pos_ - start);
        skipLineEnd();
        return line;
    }

    // Works on copies of the text and the position: a store to a member
    // could change the characters as far as the compiler knows, and the
    // loops would load both again at every character.
    std::string_view readItem()
    {
        const char* const t = text_.data();
        const std::size_t n = text_.size();
        std::size_t i = pos_;
        while (i < n && (isBlank(t[i]) || isLineEnd(t[i])))
            ++i;
        if (i >= n) {
            pos_ = i;
            throw Failure(FailureCode::InputPastEndOfFile);
        }
        const std::size_t start = i;
        while (i < n && !endsItem(t[i]))
            ++i;
        const std::string_view item = text_.substr(start, i - start);
        while (i < n && isBlank(t[i]))
            ++i;
        pos_ = i;
        if (!atEnd() && t[pos_] == ',')
            ++pos_;
        else
            skipLineEnd();
        return item;
    }

private:
    // Takes one line end at most, with CR LF as a single one, so an empty line that follows is
    // still read as a line.
    void skipLineEnd()
    {
        if (!atEnd() && text_[pos_] == '\r')
            ++pos_;
        if (!atEnd() && text_[pos_] == '\n')
            ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// One number item; false when the item is text that is no number.
bool readNumber(TextCursor& in, float& value)
{
    const std::string_view item = in.readItem();
    if (item.empty()) {
        value = 0;
        return true;
    }
    return singleFromItem(item, value);
}

int readCount(TextCursor& in)
{
    // Only the number at the start of the line matters, so the words after it are ignored. The
    // range is checked after rounding and before any number is stored, which keeps the indices
    // inside the array.
    const double announced = std::nearbyint(doubleFromText(in.readLine()));
    if (announced < 0 || announced > maxDatasetValues)
        throw Failure(FailureCode::SubscriptOutOfRange);
    return static_cast<int>(announced);
}

bool readDataset(TextCursor& in, Dataset& d, bool frequency)
{
    in.readLine();  // "DATASET #k:": the legend comes from the description
    d.count = readCount(in);
    if (!frequency) {
        for (int i = 1; i <= d.count; ++i)
            if (!readNumber(in, d.value(i)))
                return false;
    } else {
        for (int i = 1; i <= d.count - 1; i += 2) {
            if (!readNumber(in, d.value(i)))
                return false;
            d.value(i + 1) = 0;
            if (!in.onlyBlanksLeft() && !readNumber(in, d.value(i + 1)))
                return false;
        }
        // The unpaired last number of an odd count is still read so that
        // the lines after it keep their places.
        if (d.count % 2 == 1 && !in.onlyBlanksLeft() && !readNumber(in, d.value(d.count)))
            return false;
    }
    loadedStatistics(d, frequency);
    return true;
}

}  // namespace

std::string descriptionLabel(int i)
{
    std::string label(labelTexts[static_cast<std::size_t>(i)]);
    label.resize(labelWidth, ' ');
    return label;
}

bool hasDatafileHeader(std::string_view text)
{
    TextCursor in(text);
    // An empty text is caught here because reading a line at the end throws, and this check should
    // answer false instead.
    const std::string_view first = in.atEnd() ? std::string_view{} : in.readLine();
    return first.substr(0, 3) == "ZYL" && !in.atEnd();
}

// The model is filled in place, so after a false result or a failure it may hold part of the text
// and should be discarded.
bool parseDatafile(std::string_view text, Datafile& into)
{
    if (!hasDatafileHeader(text))
        return false;
    TextCursor in(text);
    in.readLine();
    for (int i = 1; i <= descriptionCount; ++i) {
        const std::string_view line = in.readLine();
        // The text starts at character 20, whatever the label says; a line of 19 characters or
        // fewer gives an empty text.
        into.text(i) = line.size() > labelWidth ? std::string(line.substr(labelWidth)) : std::string();
    }
    for (int k = 1; k <= datasetCount; ++k)
        if (!readDataset(in, into.dataset(k), into.isFrequency(k)))
            return false;
    return true;
}

std::string formatDatafile(const Datafile& datafile)
{
    std::string out;
    out.reserve(64 * 1024);
    out.append(datafileHeader).append(crlf);
    for (int i = 1; i <= descriptionCount; ++i)
        out.append(descriptionLabel(i)).append(datafile.text(i)).append(crlf);
    for (int k = 1; k <= datasetCount; ++k) {
        const Dataset& d = datafile.dataset(k);
        // The legend is repeated here for the reader of the text; parsing skips this line and
        // takes the legend from the description.
        out.append(datasetLine(k, datafile.legend(k))).append(crlf);
        out.append(numberFormInteger(d.count)).append(sampleSizeText).append(crlf);
        for (int i = 1; i <= d.count; ++i)
            out.append(numberFormSingle(d.value(i))).append(crlf);
    }
    return out;
}

}  // namespace zyl
