#pragma once
// Every number of each column of a CSV source, in the order of the rows and
// at double precision, for the figures that read all of them (the
// capability analysis) while the plot's datafile keeps its 2000: 8 bytes a
// number, the column never twice in memory.
//
// With a subgroup column named (its legend in the header), the numbers of
// each other column fall into subgroups: a new one begins at every row
// whose number in that column differs from the row before (consecutive
// rows of one lot, as Minitab reads an ID column). A number whose row has
// none there belongs to no subgroup: it is left out and counted.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "datafile/CsvSource.h"

namespace zyl {

// The numbers of one column in one block of memory. Past a megabyte the
// block is made as large as the C library maps on its own (64 MiB, its
// pages untouched until written), so that std::realloc moves its pages
// instead of copying them as it grows: the column never stands in memory
// twice, as it would while a vector grows or a heap keeps what was freed.
class NumberColumn {
public:
    NumberColumn() = default;
    NumberColumn(NumberColumn&& other) noexcept;
    NumberColumn& operator=(NumberColumn&& other) noexcept;
    NumberColumn(const NumberColumn&) = delete;
    NumberColumn& operator=(const NumberColumn&) = delete;
    ~NumberColumn();

    // std::bad_alloc when the memory runs out.
    void push(double value);
    std::span<const double> numbers() const { return {data_, size_}; }

private:
    double* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

class CsvColumnValues : public CsvValueSink {
public:
    explicit CsvColumnValues(std::optional<std::string> subgroupColumn = std::nullopt);

    void begin(const CsvSourceLayout& layout) override;
    void value(int column, const CsvNumber& number) override;
    // After the last number: the last row's numbers into their columns.
    void finish();

    // The subgroup column (1 to 5), or 0 when none was named or the header
    // has no column of that legend.
    int subgroupColumn() const { return subgroupColumn_; }
    // Every number of the column kept, in order; once.
    NumberColumn take(int column);
    // The sizes of its consecutive subgroups; empty without a subgroup column.
    const std::vector<std::size_t>& subgroupSizes(int column) const { return of(sizes_, column); }
    // Its numbers left out for want of a subgroup.
    std::uint64_t leftOut(int column) const { return of(leftOut_, column); }

private:
    struct Cell {
        int column;
        double value;
    };

    template <typename T>
    static const T& of(const std::array<T, datasetCount>& byColumn, int column)
    {
        return byColumn[static_cast<std::size_t>(column - 1)];
    }
    void endRow();

    std::optional<std::string> subgroupName_;
    int subgroupColumn_ = 0;
    std::array<NumberColumn, datasetCount> values_;
    std::array<std::vector<std::size_t>, datasetCount> sizes_;
    std::array<std::optional<double>, datasetCount> lastId_;
    std::array<std::uint64_t, datasetCount> leftOut_{};
    // The row being read, while a subgroup column decides where it goes.
    std::uint64_t row_ = 0;
    std::vector<Cell> cells_;
    std::optional<double> rowId_;
};

}  // namespace zyl
