/*
 * Collects the numbers of a table by column and, with a subgroup column, the subgroup sizes within
 * each. Without one, value appends straight to the column; with one, a row's cells wait in cells_
 * until the record number changes, as the subgroup may come after the values it belongs to. finish
 * must follow the last value, or the last row is never stored.
 */
#include "datafile/CsvColumnValues.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

namespace zyl {

namespace {
// Past a megabyte, 64 MiB and a page: above the largest size a C library
// keeps in its heap (glibc's threshold, also as the program sets it).
constexpr std::size_t smallColumn = (std::size_t{1} << 20) / sizeof(double);
constexpr std::size_t mappedColumn = ((std::size_t{64} << 20) + 4096) / sizeof(double);
}  // namespace

NumberColumn::NumberColumn(NumberColumn&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0))
{}

NumberColumn& NumberColumn::operator=(NumberColumn&& other) noexcept
{
    // Without this test, assigning a column to itself would free the block it goes on using.
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

NumberColumn::~NumberColumn() { std::free(data_); }

void NumberColumn::push(double value)
{
    if (size_ == capacity_) {
        // Capacities run from 1024 by doubling to 131072 values (1 MiB), jump to 8389120, then
        // double again. When realloc fails the old block stays valid, so the column keeps its
        // values as bad_alloc leaves.
        const std::size_t grown = capacity_ == 0             ? 1024
                                  : capacity_ < smallColumn  ? 2 * capacity_
                                  : capacity_ < mappedColumn ? mappedColumn
                                                             : 2 * capacity_;
        void* moved = std::realloc(data_, grown * sizeof(double));
        if (!moved)
            throw std::bad_alloc();
        data_ = static_cast<double*>(moved);
        capacity_ = grown;
    }
    data_[size_++] = value;
}

CsvColumnValues::CsvColumnValues(std::optional<std::string> subgroupColumn) : subgroupName_(std::move(subgroupColumn))
{}

void CsvColumnValues::begin(const CsvSourceLayout& layout)
{
    if (!subgroupName_)
        return;
    for (int k = 1; k <= layout.columns; ++k)
        if (layout.legends[static_cast<std::size_t>(k - 1)] == *subgroupName_)
            subgroupColumn_ = k;
}

void CsvColumnValues::value(int column, const CsvNumber& number)
{
    if (!subgroupColumn_) {
        values_[static_cast<std::size_t>(column - 1)].push(number.value);
        return;
    }
    if (number.record != row_) {
        endRow();
        row_ = number.record;
    }
    if (column == subgroupColumn_)
        rowId_ = number.value;
    else
        cells_.push_back({column, number.value});
}

void CsvColumnValues::finish() { endRow(); }

void CsvColumnValues::endRow()
{
    for (const Cell& cell : cells_) {
        const auto k = static_cast<std::size_t>(cell.column - 1);
        if (!rowId_) {
            ++leftOut_[k];
            continue;
        }
        // Runs are told per column, so a row without a number in column k doesn't touch its run:
        // ids 7, 7, 8 give sizes 2 and 1.
        if (lastId_[k] != rowId_)
            sizes_[k].push_back(0);
        ++sizes_[k].back();
        lastId_[k] = rowId_;
        values_[k].push(cell.value);
    }
    cells_.clear();
    rowId_.reset();
}

NumberColumn CsvColumnValues::take(int column) { return std::move(values_[static_cast<std::size_t>(column - 1)]); }

}  // namespace zyl
