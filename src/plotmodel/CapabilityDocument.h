#pragma once
// A capability analysis (stats/ProcessCapability.h) as the documents write
// it: the `capability` object of a dataset in the JSON document, the same
// figures as `capability_...` columns of the comma-separated rows, the block
// of lines of zyl stats, and the figures by name for the requirements of a
// verdict. The object's names are a contract for pipelines:
//
//   n, missing, mean, sd_overall,
//   sigma_within {value, method, subgroup_size},
//   cp, cpl, cpu, cpk, pp, ppl, ppu, ppk, cpm, stability,
//   z_bench_within, z_bench_overall,
//   ppm_within, ppm_overall, ppm_observed {below, above, total},
//   intervals {level, cp, cpk, pp, ppk, cpm: [low, high]},
//   cpk_lower, ppk_lower
//
// A column is the path of its field joined by "_" (capability_sigma_within_
// value, capability_ppm_overall_total, capability_intervals_cpk_low); a
// figure that is not there is null in the object and an empty field in the
// rows. Every number is written in full double precision.
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stats/ProcessCapability.h"

namespace zyl {

nlohmann::ordered_json capabilityObject(const CapabilityAnalysis& analysis);

// The columns of an object capabilityObject made, prefixed "capability_",
// in its order; for null the same names with every field empty.
std::vector<std::pair<std::string, nlohmann::ordered_json>> capabilityColumns(const nlohmann::ordered_json& object);

// A number of the object by its column name without the prefix ("cpk",
// "ppm_overall_total"; a "." may stand for "_", as in "ppm_overall.total").
// Nothing when the figure is null; false in `known` when no number of the
// object has that name.
std::optional<double> capabilityFigure(const CapabilityAnalysis& analysis, std::string_view name, bool& known);

// The lines zyl stats prints for the analysis of one dataset (number and
// legend as its row shows them), each figure by its name in the object and
// to six significant digits, "-" where there is none.
std::vector<std::string> capabilityLines(int number, const std::string& legend, const CapabilityAnalysis& analysis);

// A figure of the object as the lines print it: six significant digits, a
// count whole, "-" for null.
std::string figureText(const nlohmann::ordered_json& value);

// What each field of the object holds and how it is computed, in the
// object's order (and the verdict beside it): the README's table and the
// manual page's list are made from these, and a test holds every field of
// the object to a note.
struct CapabilityFieldNote {
    std::string_view field;    // "sigma_within", "cpl, cpu", ...
    std::string_view meaning;  // plain text with its formula
};
std::span<const CapabilityFieldNote> capabilityFieldNotes();

}  // namespace zyl
