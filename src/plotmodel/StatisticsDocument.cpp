/*
 * Writes the statistics of a plot as a JSON document or as a CSV table. Both start from
 * datasetFields, one ordered list of names and values for each dataset: the JSON keeps nested
 * values as objects and arrays, while flatten spreads them over columns for the CSV. A figure that
 * does not exist is null in the JSON and an empty cell in the CSV, so it cannot be mistaken for 0.
 * Where datasets carry fits, the CSV becomes a table of those fits instead.
 */
#include "plotmodel/StatisticsDocument.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "datafile/TextEncoding.h"
#include "plotmodel/CapabilityDocument.h"
#include "plotmodel/ControlChartDocument.h"
#include "plotmodel/NonNormalDocument.h"

namespace zyl {

namespace {

// Fields in the order written here, not sorted by name.
using json = nlohmann::ordered_json;

// nlohmann writes every double in its own shortest round-trip form, so a
// single goes in as the double of its shortest form.
double asWritten(float value) { return shortestDouble(value); }

// A text of the datafile, in its code page 437, as the UTF-8 a JSON or CSV
// reader takes.
std::string text(const std::string& datafileText) { return utf8OfDatafileText(trim(datafileText)); }

template <typename T>
json optionalNumber(const std::optional<T>& value)
{
    if (!value)
        return nullptr;
    // Only singles need asWritten: put in directly, 0.1f would appear as 0.10000000149011612.
    // Other types go in unchanged.
    if constexpr (std::is_same_v<T, float>)
        return asWritten(*value);
    else
        return *value;
}

json interval(const std::optional<Interval>& value)
{
    if (!value)
        return nullptr;
    // The low bound must stay first, because flatten takes the two by position.
    return json::array({value->low, value->high});
}

// A count as a whole number; a total of frequencies that is none as it is.
json sampleSize(float n)
{
    // 25 is written as 25 and 12.5 as 12.5. The bound of 1E9 keeps the conversion to an integer
    // well within range; larger totals, and infinity, go on as numbers of their own form.
    if (n == std::floor(n) && std::fabs(n) < 1e9f)
        return static_cast<long long>(n);
    return asWritten(n);
}

json pair(float low, float high) { return json::array({asWritten(low), asWritten(high)}); }

// The name given for the statistic, "a2" or "w", becomes a key that flatten looks up again, so it
// has to match the parts listed there.
json normalityTest(const std::optional<NormalityTest>& test, const char* statistic)
{
    if (!test)
        return nullptr;
    return {{statistic, test->statistic}, {"p", test->p}};
}

// The per-dataset fields in the order of the document and the rows: the
// name and the value of each.
std::vector<std::pair<std::string, json>> datasetFields(const DatasetStatistics& s)
{
    // The order here is the order of both the JSON keys and the CSV columns. A new field with a
    // nested value also needs its own case in flatten, which otherwise passes the whole object on
    // as a single column.
    return {
        {"number", s.number},
        {"legend", text(s.legend)},
        {"frequency", s.frequency},
        {"n", sampleSize(s.n)},
        {"average", s.average},
        {"sd", s.sd},
        {"min", asWritten(s.minimum)},
        {"max", asWritten(s.maximum)},
        {"under_percent", optionalNumber(s.underPercent)},
        {"over_percent", optionalNumber(s.overPercent)},
        {"cp", optionalNumber(s.cp)},
        {"cpk", optionalNumber(s.cpk)},
        {"anderson_darling", normalityTest(s.andersonDarling, "a2")},
        {"shapiro_wilk", normalityTest(s.shapiroWilk, "w")},
        {"cp_interval", interval(s.cpInterval)},
        {"cpk_interval", interval(s.cpkInterval)},
        {"cpm", optionalNumber(s.cpm)},
        {"ppm",
         {{"observed_under", optionalNumber(s.ppm.observedUnder)},
          {"observed_over", optionalNumber(s.ppm.observedOver)},
          {"expected_under", optionalNumber(s.ppm.expectedUnder)},
          {"expected_over", optionalNumber(s.ppm.expectedOver)}}},
        // Last, so that the columns before them keep their places.
        {"missing", s.missing},
        {"capability", s.capability ? capabilityObject(*s.capability) : json(nullptr)},
        {"verdict", s.verdict ? json(verdictName(s.verdict->verdict)) : json(nullptr)},
    };
}

json intervalsOf(const PlotStatistics& statistics)
{
    if (!statistics.intervals)
        return nullptr;
    const IntervalBounds& b = *statistics.intervals;
    json intervals = {{"average", json::array({b.minAverage, b.maxAverage})},
                      {"sd", json::array({b.minSigma, b.maxSigma})}};
    // The bounds of the capability figures hold only where dataset #1's row
    // shows the figures themselves.
    const DatasetStatistics* first = nullptr;
    // Looked up by number, not by position. If dataset #1 is not in the list, first stays null and
    // the four capability fields below become null, while the intervals of average and sd are
    // still written.
    for (const DatasetStatistics& s : statistics.datasets)
        if (s.number == 1)
            first = &s;
    // The test is on the dataset's own figure, not on the bounds: with only an upper limit shown,
    // for instance, one of these fields can be null while its neighbour holds a pair.
    intervals["under_percent"] = first && first->underPercent ? pair(b.minUnder, b.maxUnder) : json(nullptr);
    intervals["over_percent"] = first && first->overPercent ? pair(b.minOver, b.maxOver) : json(nullptr);
    intervals["cp"] = first && first->cp ? pair(b.minCp, b.maxCp) : json(nullptr);
    intervals["cpk"] = first && first->cpk ? pair(b.minCpk, b.maxCpk) : json(nullptr);
    return intervals;
}

json comparisonOf(const PlotStatistics& statistics)
{
    if (!statistics.comparison)
        return nullptr;
    const ComparisonStatistics& c = *statistics.comparison;
    const ComparisonResult& r = c.result;
    // The F test has two degrees of freedom and so an array, the t test below a single number. A
    // confidence of exactly 0.95 already counts as a difference in both.
    const json variances = {{"test", "F"},
                            {"f", r.fRatio},
                            {"df", json::array({r.fDegrees1, r.fDegrees2})},
                            {"confidence", r.variancesConfidence},
                            {"differ_at_95", r.variancesConfidence >= 0.95},
                            {"statement", c.variancesLine}};
    const json averages = {{"test", r.pooled ? "pooled t" : "Welch t"},
                           {"t", r.t},
                           {"df", r.tDegrees},
                           {"confidence", r.averagesConfidence},
                           {"differ_at_95", r.averagesConfidence >= 0.95},
                           {"statement", c.averagesLine}};
    return {{"variances", variances}, {"averages", averages}};
}

json limitValue(const std::optional<float>& limit, const PlotLimits& limits)
{
    // The flag overrules the value: a limit that is present but switched off is written as null.
    if (!limit || !limits.limitsFlag)
        return nullptr;
    return asWritten(*limit);
}

// A nested field as columns of its own: "ppm" as ppm_observed_under, ...;
// an interval as its _low and _high.
void flatten(const std::string& name, const json& value, std::vector<std::pair<std::string, json>>& columns)
{
    // The parts are listed here rather than read from the value, because a null value has no keys.
    // A dataset without the test thus still gets its columns, and those after them stay in place.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> nested = {
        {"anderson_darling", {"a2", "p"}},
        {"shapiro_wilk", {"w", "p"}},
        {"ppm", {"observed_under", "observed_over", "expected_under", "expected_over"}},
    };
    for (const auto& [field, parts] : nested)
        if (field == name) {
            for (const std::string& part : parts)
                columns.emplace_back(name + "_" + part, value.is_null() ? json(nullptr) : value[part]);
            return;
        }
    // Null comes here too, for a dataset without a capability analysis and for the header's blank
    // dataset. The columns have to be the same in number and order either way, since cells and
    // names meet only by position.
    if (name == "capability") {
        for (auto& column : capabilityColumns(value))
            columns.push_back(std::move(column));
        return;
    }
    if (name == "cp_interval" || name == "cpk_interval") {
        // Cuts off "interval" but keeps the underscore: "cpk_interval" leaves "cpk_", which gives
        // cpk_low and cpk_high.
        const std::string stem = name.substr(0, name.size() - std::string("interval").size());
        columns.emplace_back(stem + "low", value.is_null() ? json(nullptr) : value[0]);
        columns.emplace_back(stem + "high", value.is_null() ? json(nullptr) : value[1]);
        return;
    }
    columns.emplace_back(name, value);
}

}  // namespace

// Quotes are added only around a text holding a comma, a quote or a line break, and quotes inside
// are doubled: 5" pipe, long becomes "5"" pipe, long". Null gives an empty cell.
std::string csvField(const nlohmann::ordered_json& value)
{
    if (value.is_null())
        return "";
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.find_first_of(",\"\r\n") == std::string::npos)
            return text;
        std::string quoted = "\"";
        for (const char c : text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }
    // Numbers take the same form as in the JSON, so both outputs show the same digits.
    return value.dump();
}

json datasetObject(const DatasetStatistics& s)
{
    json dataset = json::object();
    // The ordered json keeps keys as inserted, so the object follows the list, and what
    // statisticsJson adds afterwards comes behind it.
    for (const auto& [name, value] : datasetFields(s))
        dataset[name] = value;
    return dataset;
}

std::string statisticsJson(const StatisticsHeader& header, const PlotStatistics& statistics, const json& provenance)
{
    const PlotHeader& lines = header.header;
    json document;
    // Without provenance the key is left out altogether, not written as null; with it, it leads
    // the document.
    if (!provenance.is_null())
        document["provenance"] = provenance;
    document["datafile"] = shownText(header.datafile);
    document["title"] = text(lines.title);
    document["description"] = json::array({text(lines.description1), text(lines.description2)});
    document["heading"] = text(lines.scaleHeading);
    document["user"] = text(lines.userId);
    document["lsl"] = limitValue(lines.lsl, header.limits);
    document["usl"] = limitValue(lines.usl, header.limits);
    // Unlike the two limits, the target does not depend on the limits flag.
    document["target"] = lines.target ? json(*lines.target) : json(nullptr);
    document["scale"] = {{"type", trim(lines.scaleTypeText)},
                         {"min", asWritten(lines.scaleMinimum)},
                         {"max", asWritten(lines.scaleMaximum)},
                         {"label_format", lines.labelFormat}};
    document["sigma"] = header.sigmaScale;
    document["c4_correction"] = header.c4Correction;
    document["confidence"] = statistics.confidence;
    json datasets = json::array();
    for (const DatasetStatistics& s : statistics.datasets) {
        json dataset = datasetObject(s);
        // Not among the fields of the rows: the chart's lists have no columns.
        dataset["control"] = s.control ? controlObject(*s.control) : json(nullptr);
        // The key appears only when there are fits, whereas "control" is present for every dataset
        // and null without a chart.
        if (s.capability && !s.capability->fits.empty())
            dataset["fits"] = fitsArray(s.capability->fits);
        datasets.push_back(std::move(dataset));
    }
    document["datasets"] = std::move(datasets);
    // The configured flags decide whether the key exists at all. Present but null means that the
    // part was configured and gave no result.
    if (statistics.intervalsConfigured)
        document["intervals"] = intervalsOf(statistics);
    if (statistics.comparisonConfigured)
        document["comparison"] = comparisonOf(statistics);
    // With its default settings dump throws on a string that is not valid UTF-8, so a text still
    // in code page 437 has to be converted before it gets this far.
    return document.dump(2) + "\n";
}

std::string statisticsCsv(const PlotStatistics& statistics)
{
    // With --fit-all, the identification table of every dataset.
    std::vector<DatasetFits> fits;
    // Each entry points at the fits inside the statistics, which therefore must stay alive and
    // unchanged until fitsRows is done. The loop has to run by reference, or the pointers would
    // lead into a copy that is gone.
    for (const DatasetStatistics& s : statistics.datasets)
        if (s.capability && !s.capability->fits.empty())
            fits.push_back({s.number, text(s.legend), &s.capability->fits});
    // A single dataset with fits is enough to switch the whole output to this table; datasets
    // without any are then not handed to fitsRows.
    if (!fits.empty()) {
        std::string text;
        for (const std::string& name : fitsColumnNames())
            text += (text.empty() ? "" : ",") + name;
        text += "\n";
        for (const auto& row : fitsRows(fits)) {
            for (std::size_t i = 0; i < row.size(); ++i)
                text += (i ? "," : "") + csvField(row[i]);
            text += "\n";
        }
        return text;
    }
    std::vector<std::vector<std::pair<std::string, json>>> rows;
    for (const DatasetStatistics& s : statistics.datasets) {
        std::vector<std::pair<std::string, json>> columns;
        for (const auto& [name, value] : datasetFields(s))
            flatten(name, value, columns);
        rows.push_back(columns);
    }
    // The header comes from the fields themselves, so the two never part.
    std::vector<std::pair<std::string, json>> names;
    // A blank dataset supplies the names, so the header line is written even when there are no
    // datasets. This rests on flatten giving null values the same columns as filled ones.
    for (const auto& [name, value] : datasetFields(DatasetStatistics{}))
        flatten(name, value, names);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i ? "," : "") + names[i].first;
    text += "\n";
    for (const auto& columns : rows) {
        // Cells are written by position alone; their names are not compared with the header again.
        for (std::size_t i = 0; i < columns.size(); ++i)
            text += (i ? "," : "") + csvField(columns[i].second);
        text += "\n";
    }
    return text;
}

}  // namespace zyl
