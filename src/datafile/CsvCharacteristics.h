#pragma once
// The values of a long table (one row per measurement: the characteristic,
// its value, and often a subgroup and a time) grouped by characteristic as
// the CSV source reader hands them over (datafile/CsvSource.h, a table with
// named columns). The rows need not be sorted: each characteristic keeps
// its values in the order of the rows (or of the order column), 8 bytes a
// value, and a small record of its own; the characteristics stand in the
// order they first appear.
//
// The column of values is the one named, else the only column besides the
// others named, else the only one of those whose first row holds a number.
// With a subgroup column, a new subgroup of a characteristic begins at each
// of its rows whose subgroup differs from its row before (as for one
// dataset); a value without a subgroup is left out and counted missing.
// With an order column the values of each characteristic are put in its
// order (numbers before text, numbers by size, text byte by byte, rows of
// the same order as they came) before their subgroups are told.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "datafile/CsvSource.h"

namespace zyl {

// The columns of the long table by their names in its header.
struct LongTableColumns {
    std::string by;
    std::optional<std::string> value, subgroup, order;
};

struct CharacteristicSample {
    std::string name;  // the bytes of its cells
    std::vector<double> values;
    std::size_t missing = 0;                 // rows of it without a value (or without a subgroup)
    std::vector<std::size_t> subgroupSizes;  // empty without a subgroup column
};

class CsvCharacteristics : public CsvValueSink {
public:
    explicit CsvCharacteristics(LongTableColumns columns);

    void begin(const CsvSourceLayout& layout) override;
    void value(int column, const CsvNumber& number) override;
    CsvCellUse use(int column) const override;
    std::optional<std::string> text(int column, const CsvText& cell) override;
    void recordEnd(std::uint64_t record) override;

    // Called every 65536 rows with the rows read so far.
    void onProgress(std::function<void(std::uint64_t rows)> progress) { progress_ = std::move(progress); }

    // Why the columns cannot be read ("no column \"part\" in the header
    // ..."), once the header or the first row has said so; the rest is then
    // not read.
    const std::optional<std::string>& problem() const { return problem_; }
    // The name of the column of values (once the first row has been read).
    const std::string& valueName() const { return valueName_; }
    // Rows without a characteristic, left out.
    std::uint64_t rowsWithoutCharacteristic() const { return withoutCharacteristic_; }

    // After the last row: the characteristics in the order of first
    // appearance, each put in order and told in subgroups; once.
    std::vector<CharacteristicSample> take();

private:
    struct OrderKey {
        bool text = false;
        double number = 0;
        std::string word;
        bool operator<(const OrderKey& other) const;
    };
    struct Kept {
        CharacteristicSample sample;
        std::optional<std::string> lastSubgroup;
        std::vector<OrderKey> order;       // with an order column: one a value
        std::vector<std::string> groupOf;  // with an order and a subgroup column: one a value
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    void chooseValueColumn();
    void keep(Kept& kept);
    static void putInOrder(Kept& kept);
    static std::vector<std::size_t> sizesOf(const std::vector<std::string>& groups);

    LongTableColumns columns_;
    std::vector<std::string> names_;  // of the header
    bool decimalComma_ = false;
    int by_ = 0, value_ = 0, subgroup_ = 0, order_ = 0;
    std::vector<int> candidates_;  // for the column of values, until the first row
    std::vector<std::optional<CsvNumber>> firstRow_;
    std::string valueName_;
    std::optional<std::string> problem_;
    std::function<void(std::uint64_t)> progress_;

    // The row being read.
    std::string rowBy_, rowSubgroup_, rowOrder_;
    bool hasBy_ = false, hasSubgroup_ = false, hasOrder_ = false;
    std::optional<double> rowValue_;

    std::vector<Kept> kept_;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
    std::uint64_t withoutCharacteristic_ = 0;
};

}  // namespace zyl
