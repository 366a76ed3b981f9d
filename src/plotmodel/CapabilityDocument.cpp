#include "plotmodel/CapabilityDocument.h"

#include <cstdio>

namespace zyl {

namespace {

using json = nlohmann::ordered_json;

json number(const std::optional<double>& value) { return value ? json(*value) : json(nullptr); }

json pair(const std::optional<Interval>& value)
{
    return value ? json::array({value->low, value->high}) : json(nullptr);
}

json tails(const TailPpm& ppm)
{
    return {{"below", number(ppm.below)}, {"above", number(ppm.above)}, {"total", number(ppm.total)}};
}

// The object's fields as columns: a nested object by its keys, an interval
// (every field of "intervals" but its level) as its _low and _high.
void flatten(const std::string& name, const json& value, bool interval,
             std::vector<std::pair<std::string, json>>& columns)
{
    if (value.is_object()) {
        for (const auto& [key, field] : value.items())
            flatten(name + "_" + key, field, name == "capability_intervals" && key != "level", columns);
        return;
    }
    if (interval) {
        columns.emplace_back(name + "_low", value.is_null() ? json(nullptr) : value[0]);
        columns.emplace_back(name + "_high", value.is_null() ? json(nullptr) : value[1]);
        return;
    }
    columns.emplace_back(name, value);
}

std::string figureText(const json& value)
{
    if (value.is_null())
        return "-";
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer() || value.is_number_unsigned())
        return value.dump();
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value.get<double>());
    return text;
}

// "name value" of each field of the object named, separated by blanks.
std::string namedFigures(const json& object, std::initializer_list<const char*> names)
{
    std::string line;
    for (const char* name : names)
        line += std::string(line.empty() ? "" : "  ") + name + " " + figureText(object[name]);
    return line;
}

std::string intervalText(const json& interval)
{
    if (interval.is_null())
        return "-";
    return figureText(interval[0]) + " to " + figureText(interval[1]);
}

}  // namespace

json capabilityObject(const CapabilityAnalysis& a)
{
    const SigmaWithin& w = a.sigmaWithin;
    const CapabilityIntervals& i = a.intervals;
    return {
        {"n", a.n},
        {"missing", a.missing},
        {"mean", number(a.mean)},
        {"sd_overall", number(a.sdOverall)},
        {"sigma_within",
         {{"value", number(w.value)},
          {"method", withinMethodName(w.method)},
          {"subgroup_size", w.subgroupSize ? json(*w.subgroupSize) : json(nullptr)}}},
        {"cp", number(a.cp)},
        {"cpl", number(a.cpl)},
        {"cpu", number(a.cpu)},
        {"cpk", number(a.cpk)},
        {"pp", number(a.pp)},
        {"ppl", number(a.ppl)},
        {"ppu", number(a.ppu)},
        {"ppk", number(a.ppk)},
        {"cpm", number(a.cpm)},
        {"stability", number(a.stability)},
        {"z_bench_within", number(a.zBenchWithin)},
        {"z_bench_overall", number(a.zBenchOverall)},
        {"ppm_within", tails(a.ppmWithin)},
        {"ppm_overall", tails(a.ppmOverall)},
        {"ppm_observed", tails(a.ppmObserved)},
        {"intervals",
         {{"level", i.level},
          {"cp", pair(i.cp)},
          {"cpk", pair(i.cpk)},
          {"pp", pair(i.pp)},
          {"ppk", pair(i.ppk)},
          {"cpm", pair(i.cpm)}}},
        {"cpk_lower", number(a.cpkLower)},
        {"ppk_lower", number(a.ppkLower)},
    };
}

std::vector<std::pair<std::string, json>> capabilityColumns(const json& object)
{
    std::vector<std::pair<std::string, json>> columns;
    flatten("capability", object.is_null() ? capabilityObject(CapabilityAnalysis{}) : object, false, columns);
    if (object.is_null())
        for (auto& column : columns)
            column.second = nullptr;
    return columns;
}

std::optional<double> capabilityFigure(const CapabilityAnalysis& analysis, std::string_view name, bool& known)
{
    std::string column = "capability_" + std::string(name);
    for (char& c : column)
        if (c == '.')
            c = '_';
    known = false;
    for (const auto& [columnName, value] : capabilityColumns(capabilityObject(analysis))) {
        if (columnName != column || value.is_string())
            continue;
        known = true;
        if (value.is_number())
            return value.get<double>();
    }
    return std::nullopt;
}

std::vector<std::string> capabilityLines(int number, const std::string& legend, const CapabilityAnalysis& analysis)
{
    const json a = capabilityObject(analysis);
    const json& w = a["sigma_within"];
    const json& i = a["intervals"];
    const std::string size =
        w["subgroup_size"].is_null() ? "unequal subgroups" : "subgroups of " + figureText(w["subgroup_size"]);
    std::vector<std::string> lines = {
        "CAPABILITY #" + std::to_string(number) + (legend.empty() ? "" : " " + legend),
        "  " + namedFigures(a, {"n", "missing", "mean", "sd_overall"}),
        "  sigma_within " + figureText(w["value"]) + " (" + figureText(w["method"]) + ", " + size + ")  " +
            namedFigures(a, {"stability"}),
        "  " + namedFigures(a, {"cp", "cpl", "cpu", "cpk", "z_bench_within"}),
        "  " + namedFigures(a, {"pp", "ppl", "ppu", "ppk", "z_bench_overall"}),
        "  " + namedFigures(a, {"cpm"}),
    };
    std::string bounds = "  intervals " + figureText(i["level"]) + " %:";
    for (const char* name : {"cp", "cpk", "pp", "ppk", "cpm"})
        bounds += std::string(" ") + name + " " + intervalText(i[name]) + ",";
    lines.push_back(bounds + " " + namedFigures(a, {"cpk_lower", "ppk_lower"}));
    for (const char* tail : {"ppm_within", "ppm_overall", "ppm_observed"})
        lines.push_back("  " + std::string(tail) + " " + namedFigures(a[tail], {"below", "above", "total"}));
    return lines;
}

}  // namespace zyl
