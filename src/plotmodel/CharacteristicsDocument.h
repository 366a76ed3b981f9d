#pragma once
// The capability of many characteristics as the documents write it: one
// JSON document with an array "characteristics", a comma-separated row per
// characteristic, or a table of text. Each record names its characteristic
// and its limits, holds the capability object of one dataset
// (plotmodel/CapabilityDocument.h, null when it has no value) and the
// verdict with its reason (null without requirements).
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plotmodel/CapabilityVerdict.h"
#include "stats/ProcessCapability.h"

namespace zyl {

struct CharacteristicResult {
    std::string name;  // the bytes of its cells
    CapabilityLimits limits;
    std::optional<CapabilityAnalysis> capability;
    std::optional<Judgement> verdict;
};

// What the records were read from.
struct CharacteristicsSource {
    std::string file;
    std::string by, value;  // the columns
};

// Puts the records in order of a figure of the capability object, worst
// first (the smallest index, the largest parts per million or spread),
// those without it last, or by name for "characteristic"; records that tie
// keep their order. False when no figure has that name.
bool sortCharacteristics(std::vector<CharacteristicResult>& results, std::string_view figure);
// Whether sortCharacteristics knows the name.
bool sortableFigure(std::string_view figure);

// Written record by record, so that thousands of them need no more memory
// than one: the JSON document as a whole would be written with an indent of 2.
void writeCharacteristicsJson(std::ostream& out, const CharacteristicsSource& source,
                              const std::vector<CharacteristicResult>& results);
void writeCharacteristicsCsv(std::ostream& out, const std::vector<CharacteristicResult>& results);
// The header's cells and a row per characteristic: its name, n, mean,
// sigmas, Cpk, Ppk, verdict ("-" where it has none).
std::vector<std::vector<std::string>> characteristicsTable(std::span<const CharacteristicResult> results);
// A header line and a line per characteristic: n, mean, sigmas, Cpk, Ppk,
// verdict, in columns as wide as their longest entry.
void writeCharacteristicsText(std::ostream& out, const std::vector<CharacteristicResult>& results);

}  // namespace zyl
