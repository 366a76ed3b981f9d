#pragma once
// The non-normal part of a capability analysis (stats/NonNormalCapability.h)
// as the documents write it. In the `capability` object:
//   distribution, parameters {by their usual names}, log_likelihood,
//   anderson_darling {a2, p, method}, rule (of --distribution best),
//   refusal (why there is no fit or transformation);
//   boxcox {lambda, estimated, rounded} or johnson {family, gamma, eta,
//   epsilon, lambda, z}, with transformed_limits {lsl, usl, target} and the
//   anderson_darling of the transformed values;
// and beside it, in the dataset's object, `fits`: the identification table
// of --fit-all, each row {rank, distribution, parameters, log_likelihood,
// anderson_darling, pp, ppk, ppm {below, above, total}, refusal}.
// In the comma-separated rows these are columns of a fixed shape, empty
// where an analysis has none, so that every row has the header's columns;
// with --fit-all the rows are the identification table instead, one row a
// dataset and distribution.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stats/ProcessCapability.h"

namespace zyl {

void addNonNormalFields(nlohmann::ordered_json& object, const CapabilityAnalysis& analysis);
bool isNonNormalField(std::string_view key);
std::vector<std::pair<std::string, nlohmann::ordered_json>> nonNormalColumns(const nlohmann::ordered_json& object);

nlohmann::ordered_json fitsArray(const std::vector<FitFigures>& fits);

// The lines of the text block: the fit or transformation, and the table.
std::vector<std::string> nonNormalLines(const CapabilityAnalysis& analysis);

// The identification table of every dataset, as comma-separated rows.
struct DatasetFits {
    int number = 0;
    std::string legend;
    const std::vector<FitFigures>* fits = nullptr;
};
std::vector<std::string> fitsColumnNames();
std::vector<std::vector<nlohmann::ordered_json>> fitsRows(const std::vector<DatasetFits>& datasets);

}  // namespace zyl
