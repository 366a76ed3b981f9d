#pragma once
// The datafile a plot draws from a CSV source: the header's legends in the
// datafile's character set, the first 2000 numbers of each column as its
// dataset, the numbers after them counted. A column whose legend begins
// with "%" is a frequency dataset, its numbers mid-point and frequency in
// turn, as zyl import stores such a file and a datafile read back has it.
#include <array>
#include <cstdint>

#include "datafile/CsvSource.h"
#include "datafile/Datafile.h"

namespace zyl {

class CsvDatafile : public CsvValueSink {
public:
    explicit CsvDatafile(Datafile& into) : into_(into) {}

    // A fresh model: every description text empty but the legends.
    void begin(const CsvSourceLayout& layout) override;
    void value(int column, const CsvNumber& number) override;
    // The loaded statistics of every dataset, after the last number.
    void finish();
    // The numbers of the column after the first 2000.
    std::uint64_t leftOut(int column) const { return leftOut_[static_cast<std::size_t>(column - 1)]; }

private:
    Datafile& into_;
    std::array<std::uint64_t, datasetCount> leftOut_{};
};

}  // namespace zyl
