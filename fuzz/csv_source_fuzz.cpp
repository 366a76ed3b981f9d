// The reader of the CSV sources of the batch verbs on any bytes. Whether it
// reads the file whole or in pieces of any size, it hands on the same
// numbers and comes to the same summary or the same refusal; every number
// is one a datafile holds, the counts are those of the numbers handed on,
// and a refusal names a line and a column of the text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "datafile/CsvSource.h"
#include "support/PieceReader.h"

namespace {

class Kept : public zyl::CsvValueSink {
public:
    void begin(const zyl::CsvSourceLayout& layout) override { columns = layout.columns; }
    void value(int column, const zyl::CsvNumber& number) override
    {
        if (column < 1 || column > columns || !(std::fabs(number.value) <= std::numeric_limits<float>::max()))
            std::abort();
        values.emplace_back(column, number.value);
    }
    int columns = 0;
    std::vector<std::pair<int, double>> values;
};

struct Read {
    Kept kept;
    std::variant<zyl::CsvSourceSummary, zyl::CsvSourceRefusal> result;
};

Read readIn(const std::string& text, std::size_t piece, const zyl::CsvSourceRules& rules)
{
    Read read;
    zyl::test::PieceReader file(text, piece);
    read.result = zyl::readCsvSource(file, rules, read.kept);
    return read;
}

std::uint64_t lines(const std::string& text)
{
    std::uint64_t n = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        n += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first byte: the size of the pieces; the second: the rules.
    const std::size_t piece = 1 + data[0] % 64;
    zyl::CsvSourceRules rules;
    if (data[1] & 1)
        rules.header = (data[1] & 2) != 0;
    if (data[1] & 4)
        rules.columns = 1 + (data[1] >> 3) % 5;
    rules.skipOtherText = (data[1] & 128) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const Read whole = readIn(text, text.size() + 1, rules);
    const Read pieces = readIn(text, piece, rules);
    if (whole.kept.values != pieces.kept.values || whole.result.index() != pieces.result.index())
        std::abort();
    if (const auto* refusal = std::get_if<zyl::CsvSourceRefusal>(&whole.result)) {
        const auto& other = std::get<zyl::CsvSourceRefusal>(pieces.result);
        if (refusal->line != other.line || refusal->column != other.column || refusal->reason != other.reason ||
            refusal->line < 1 || refusal->line > lines(text) || refusal->column < 1)
            std::abort();
        return 0;
    }
    const auto& summary = std::get<zyl::CsvSourceSummary>(whole.result);
    std::uint64_t numbers = 0;
    for (const zyl::CsvColumnCount& count : summary.counts)
        numbers += count.numbers;
    if (numbers != whole.kept.values.size() || summary.layout.columns > 5)
        std::abort();
    return 0;
}
