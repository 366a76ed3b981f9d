#include "datafile/CsvColumnValues.h"

#include <algorithm>
#include <memory>

namespace zyl {

namespace {
constexpr std::size_t blockSize = std::size_t{1} << 16;
}

void CsvColumnValues::Blocks::push(double value)
{
    if (size_ % blockSize == 0)
        // Left uninitialised, as each number is written before it is read
        // (new double[] rather than make_unique_for_overwrite, which the
        // browser build's library lacks).
        blocks_.push_back(std::unique_ptr<double[]>(new double[blockSize]));
    blocks_.back()[size_ % blockSize] = value;
    ++size_;
}

std::vector<double> CsvColumnValues::Blocks::take()
{
    // The vector's pages are touched only as they are filled, and each block
    // goes once copied.
    std::vector<double> all;
    all.reserve(size_);
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        const std::size_t count = std::min(blockSize, size_ - b * blockSize);
        all.insert(all.end(), blocks_[b].get(), blocks_[b].get() + count);
        blocks_[b].reset();
    }
    blocks_.clear();
    size_ = 0;
    return all;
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
        if (lastId_[k] != rowId_)
            sizes_[k].push_back(0);
        ++sizes_[k].back();
        lastId_[k] = rowId_;
        values_[k].push(cell.value);
    }
    cells_.clear();
    rowId_.reset();
}

std::vector<double> CsvColumnValues::take(int column) { return values_[static_cast<std::size_t>(column - 1)].take(); }

}  // namespace zyl
