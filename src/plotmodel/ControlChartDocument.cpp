/*
 * Turns a computed control chart into the JSON object of a dataset. The limits are copied as they
 * stand, and the violations of both charts go into one list, those of the location chart first,
 * each marked with the chart it belongs to.
 */
#include "plotmodel/ControlChartDocument.h"

namespace zyl {

namespace {

using json = nlohmann::ordered_json;

json limitsObject(const ControlLimits& limits)
{
    return {{"centre", limits.centre}, {"lcl", limits.lcl}, {"ucl", limits.ucl}};
}

void addViolations(json& list, const std::vector<RuleViolation>& violations, const char* chart)
{
    for (const RuleViolation& v : violations) {
        json indices = json::array();
        // Stored indices count from 0, the document's from 1, so 0 and 4 become 1 and 5.
        for (const std::size_t i : v.indices)
            indices.push_back(i + 1);
        list.push_back({{"rule", v.rule}, {"chart", chart}, {"indices", indices}});
    }
}

}  // namespace

nlohmann::ordered_json controlObject(const ControlChart& chart)
{
    json violations = json::array();
    addViolations(violations, chart.locationViolations, "location");
    addViolations(violations, chart.spreadViolations, "spread");
    return {{"chart", controlChartName(chart.kind)},
            {"location", limitsObject(chart.locationLimits)},
            {"spread", limitsObject(chart.spreadLimits)},
            {"violations", violations}};
}

}  // namespace zyl
