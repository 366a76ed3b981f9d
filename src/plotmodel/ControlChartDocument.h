#pragma once
// A control chart (stats/ControlChart.h) as the documents write it, the
// `control` object of a dataset:
//
//   chart       "I-MR", "Xbar-R" or "Xbar-S"
//   location    {centre, lcl, ucl} of the values' or the subgroup means' chart
//   spread      {centre, lcl, ucl} of the moving ranges', ranges' or S chart
//   violations  [{rule, chart: "location"|"spread", indices}], the points
//               that break each test, 1-based in time order: values for
//               I-MR (a moving range counts as the value it ends at),
//               subgroups otherwise
//
// The report's page prints the same figures from the same object.
#include <nlohmann/json.hpp>

#include "stats/ControlChart.h"

namespace zyl {

nlohmann::ordered_json controlObject(const ControlChart& chart);

}  // namespace zyl
