#pragma once
// The table of limits of many characteristics, read by the CSV source
// reader as a table with named columns (datafile/CsvSource.h): its header
// names the columns characteristic, lsl and usl, and may name target,
// subgroup (the size of consecutive subgroups), distribution and require
// (requirements as --require takes them, several apart by blanks, e.g.
// "cpk_lower>=1.33 ppm_overall_total<=100"), in any order and any case. A
// cell left empty gives nothing. Refused, at the field: a column of
// another name or named twice, a row without a characteristic or of one
// that has a row already, a number that is none, LSL above USL, a subgroup
// size that is no whole number of 1 or more, a distribution other than
// normal, a requirement that is none.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "datafile/CsvSource.h"
#include "plotmodel/CapabilityVerdict.h"

namespace zyl {

struct CharacteristicLimits {
    std::uint64_t line = 0;  // of its row
    std::optional<double> lsl, usl, target;
    std::optional<std::size_t> subgroup;
    std::vector<CapabilityRequirement> requirements;  // empty: those of the command line
};

class CharacteristicLimitsTable : public CsvValueSink {
public:
    void begin(const CsvSourceLayout& layout) override;
    void value(int, const CsvNumber&) override {}
    CsvCellUse use(int /*column*/) const override { return CsvCellUse::text; }
    std::optional<std::string> text(int column, const CsvText& cell) override;
    void recordEnd(std::uint64_t record) override;

    // What the reader could not refuse at a field of its own: a header
    // without a column it needs, a row without a characteristic. The rest
    // is then not read.
    const std::optional<CsvSourceRefusal>& problem() const { return problem_; }
    // By characteristic, once read.
    const std::map<std::string, CharacteristicLimits>& rows() const { return rows_; }

private:
    enum class Column { characteristic, lsl, usl, target, subgroup, distribution, require };
    std::optional<std::string> headerField(const CsvText& cell);
    std::optional<std::string> cellOf(Column column, const CsvText& cell);
    std::optional<std::string> checkLimits() const;

    bool decimalComma_ = false;
    std::vector<Column> columns_;
    std::optional<CsvSourceRefusal> problem_;
    std::map<std::string, CharacteristicLimits> rows_;
    // The row being read.
    std::optional<std::string> name_;
    CharacteristicLimits row_;
};

}  // namespace zyl
