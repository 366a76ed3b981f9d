/*
 * Turns a report's header, capability results, control chart and requirements into labelled texts
 * ready for layout. The table is built from the JSON objects of the capability and statistics
 * documents, so the report reads its figures from the same fields as those documents. Verdicts and
 * warnings work on the dataset's structures directly instead. The functions share no state and can
 * be called in any order; the small helpers at the top supply the common wording.
 */
#include "plotmodel/ReportContent.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "datafile/FieldText.h"
#include "plotmodel/CapabilityDocument.h"
#include "plotmodel/StatisticsDocument.h"

namespace zyl {

namespace {

using json = nlohmann::ordered_json;

// Expects null or an array of two bounds. Null must be caught first, because indexing a null value
// throws.
std::string interval(const json& value)
{
    return value.is_null() ? "-" : figureText(value[0]) + " to " + figureText(value[1]);
}

std::string tails(const json& ppm)
{
    return figureText(ppm["below"]) + " / " + figureText(ppm["above"]) + " / " + figureText(ppm["total"]);
}

// The names a reader knows the figures by that requirements name most.
std::string figureLabel(const std::string& figure, int level)
{
    // The two lower bounds depend on the confidence level, so their labels are built here and not
    // held in the fixed table below: "cpk_lower" at level 95 gives "Cpk lower 95 % bound". A name
    // found in neither place is returned unchanged, so its line still says which figure was meant.
    const std::string bound = " lower " + std::to_string(level) + " % bound";
    if (figure == "cpk_lower")
        return "Cpk" + bound;
    if (figure == "ppk_lower")
        return "Ppk" + bound;
    static const char* const labels[][2] = {{"cp", "Cp"},   {"cpl", "CPL"}, {"cpu", "CPU"},
                                            {"cpk", "Cpk"}, {"pp", "Pp"},   {"ppl", "PPL"},
                                            {"ppu", "PPU"}, {"ppk", "Ppk"}, {"cpm", "Cpm"}};
    for (const auto& [name, label] : labels)
        if (figure == name)
            return label;
    return figure;
}

// Only the two signs with an equals part have a single-character form; others, such as ">", pass
// through as they are.
std::string comparisonSign(const std::string& comparison)
{
    if (comparison == ">=")
        return "\u2265";
    if (comparison == "<=")
        return "\u2264";
    return comparison;
}

// Indices count from 0 but readers count from 1, so 0 and 4 become "1, 5". An empty list gives an
// empty text.
std::string indexList(const std::vector<std::size_t>& indices)
{
    std::string text;
    for (const std::size_t i : indices)
        text += (text.empty() ? "" : ", ") + std::to_string(i + 1);
    return text;
}

}  // namespace

std::vector<std::string> reportHeaderLines(const ReportHeader& header)
{
    std::vector<std::string> lines;
    // Blank descriptions, headings and users drop out, so the header has between four and eight
    // lines. The four from "Run" onwards are always present, with a fixed text standing in for an
    // absent digest.
    for (const std::string* line : {&header.description1, &header.description2})
        if (!trim(*line).empty())
            lines.push_back(trim(*line));
    if (!trim(header.heading).empty())
        lines.push_back("Measurement: " + trim(header.heading));
    if (!trim(header.user).empty())
        lines.push_back("User: " + trim(header.user));
    lines.push_back("Run: " + header.runDate);
    lines.push_back("Source: " + header.source);
    lines.push_back("SHA-256: " + header.sha256.value_or("not available in this build"));
    lines.push_back("Program: " + header.program);
    return lines;
}

std::vector<ReportRow> reportTable(const ReportDataset& dataset)
{
    // The object must outlive the references taken into it below. As it is const, reading an
    // absent key with [] is undefined and does not add the key, so fields that are not in every
    // object are tested with contains() before they are read.
    const json c = capabilityObject(dataset.capability);
    const json& within = c["sigma_within"];
    const std::string level = std::to_string(dataset.capability.intervals.level) + " %";
    const json& intervals = c["intervals"];
    std::vector<ReportRow> rows = {
        {"n (missing)", figureText(c["n"]) + " (" + figureText(c["missing"]) + ")"},
        {"Mean", figureText(c["mean"])},
        {"Sigma within (" + within["method"].get<std::string>() + ")", figureText(within["value"])},
        {"Sigma overall (sd, n - 1)", figureText(c["sd_overall"])},
        {"Cp", figureText(c["cp"])},
        {"CPL", figureText(c["cpl"])},
        {"CPU", figureText(c["cpu"])},
        {"Cpk", figureText(c["cpk"])},
        {"Pp", figureText(c["pp"])},
        {"PPL", figureText(c["ppl"])},
        {"PPU", figureText(c["ppu"])},
        {"Ppk", figureText(c["ppk"])},
        {"Cpm", figureText(c["cpm"])},
        {"Cp " + level + " interval", interval(intervals["cp"])},
        {"Cpk " + level + " interval", interval(intervals["cpk"])},
        {"Pp " + level + " interval", interval(intervals["pp"])},
        {"Ppk " + level + " interval", interval(intervals["ppk"])},
        {"Cpm " + level + " interval", interval(intervals["cpm"])},
        {"Cpk lower " + level + " bound", figureText(c["cpk_lower"])},
        {"Ppk lower " + level + " bound", figureText(c["ppk_lower"])},
        {"PPM observed (below / above / total)", tails(c["ppm_observed"])},
        {"PPM expected within", tails(c["ppm_within"])},
        {"PPM expected overall", tails(c["ppm_overall"])},
        {"Anderson-Darling A\u00b2 / p", dataset.andersonDarling ? figureText(dataset.andersonDarling->statistic) +
                                                                       " / " + figureText(dataset.andersonDarling->p)
                                                                 : "-"},
        {"Z.bench within / overall", figureText(c["z_bench_within"]) + " / " + figureText(c["z_bench_overall"])},
        {"Stability (overall / within)", figureText(c["stability"])},
    };
    // The fit or transformation the figures above are of.
    if (c.contains("distribution")) {
        // Parameters appear in the order the object holds them, each as its name and figure, with
        // a comma before all but the first.
        std::string parameters;
        for (const auto& [name, value] : c["parameters"].items())
            parameters += (parameters.empty() ? "" : ", ") + name + " " + figureText(value);
        rows.push_back({"Distribution (" + c["distribution"].get<std::string>() + ")", parameters});
        rows.push_back({"Fit log-likelihood", figureText(c["log_likelihood"])});
    }
    if (c.contains("boxcox"))
        rows.push_back({"Box-Cox lambda (rounded)",
                        figureText(c["boxcox"]["lambda"]) + " (" + figureText(c["boxcox"]["rounded"]) + ")"});
    // The order of the two tests matters: the family may be read only once "johnson" is known to
    // exist. A null family leaves the row out altogether, where the interval rows show "-".
    if (c.contains("johnson") && !c["johnson"]["family"].is_null())
        rows.push_back({"Johnson " + c["johnson"]["family"].get<std::string>() + " gamma, eta, epsilon, lambda",
                        figureText(c["johnson"]["gamma"]) + ", " + figureText(c["johnson"]["eta"]) + ", " +
                            figureText(c["johnson"]["epsilon"]) + ", " + figureText(c["johnson"]["lambda"])});
    if (c.contains("anderson_darling") && !c["anderson_darling"].is_null())
        rows.push_back({"A\u00b2 / p of the fit",
                        figureText(c["anderson_darling"]["a2"]) + " / " + figureText(c["anderson_darling"]["p"])});
    if (c.contains("refusal"))
        rows.push_back({"Refused", c["refusal"].get<std::string>()});
    // The plot's own row, as the old program computes it.
    if (dataset.row) {
        // These rows repeat names such as Cp and Cpk with the plot's own figures, which can differ
        // from the capability figures above; the "Row" prefix tells them apart.
        const json r = datasetObject(*dataset.row);
        const auto two = [&](const char* a, const char* b) { return figureText(r[a]) + " / " + figureText(r[b]); };
        rows.push_back({"Row average / SD", two("average", "sd")});
        rows.push_back({"Row min / max", two("min", "max")});
        rows.push_back({"Row %UNDER / %OVER", two("under_percent", "over_percent")});
        rows.push_back({"Row Cp / Cpk", two("cp", "cpk")});
        rows.push_back({"Row Cp interval", interval(r["cp_interval"])});
        rows.push_back({"Row Cpk interval", interval(r["cpk_interval"])});
        rows.push_back({"Row Cpm", figureText(r["cpm"])});
        rows.push_back({"Row PPM observed under / over",
                        figureText(r["ppm"]["observed_under"]) + " / " + figureText(r["ppm"]["observed_over"])});
        rows.push_back({"Row PPM expected under / over",
                        figureText(r["ppm"]["expected_under"]) + " / " + figureText(r["ppm"]["expected_over"])});
        const json& w = r["shapiro_wilk"];
        // The conditional covers the whole joined text, so a test without a result shows one "-"
        // and not "- / -".
        rows.push_back({"Shapiro-Wilk W / p", w.is_null() ? "-" : figureText(w["w"]) + " / " + figureText(w["p"])});
    }
    return rows;
}

std::vector<std::string> reportControlLines(const ControlChart& chart)
{
    std::vector<std::string> lines;
    // Each violation gets its own line, even when the same test is broken more than once. The
    // chart's kind decides what the numbers refer to: single values on an individuals chart,
    // subgroups on the others. Location lines precede spread lines, and a chart without violations
    // gives no lines.
    const auto add = [&](const std::vector<RuleViolation>& violations, const char* name) {
        for (const RuleViolation& v : violations)
            lines.push_back("Test " + std::to_string(v.rule) + " (" + name + "): " +
                            (chart.kind == ControlChartKind::IndividualsMovingRange ? "values " : "subgroups ") +
                            indexList(v.indices));
    };
    add(chart.locationViolations, "location");
    add(chart.spreadViolations, "spread");
    return lines;
}

std::vector<std::string> reportVerdictLines(const ReportDataset& dataset)
{
    std::vector<std::string> lines;
    for (const CapabilityRequirement& r : dataset.requirements) {
        bool known = false;
        const std::optional<double> value = capabilityFigure(dataset.capability, r.figure, known);
        // The requirement is judged in a list of its own, so the verdict on this line belongs to
        // it alone and is not affected by the others.
        std::string verdict(verdictName(judgeCapability(dataset.capability, {r}, 0).verdict));
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (char& ch : verdict)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // A requirement whose figure has no value still gets its line, with "-" in place of the
        // number.
        lines.push_back(figureLabel(r.figure, dataset.capability.intervals.level) + " " +
                        (value ? figureText(*value) : std::string("-")) + " " + comparisonSign(r.comparison) + " " +
                        figureText(r.value) + ": " + verdict);
    }
    return lines;
}

std::vector<std::string> reportWarnings(const ReportDataset& dataset)
{
    std::vector<std::string> lines;
    const auto& control = dataset.control;
    // One violation on either part of the chart is enough. Without a control chart nothing is
    // known about stability, and no warning is given.
    if (control && (!control->locationViolations.empty() || !control->spreadViolations.empty()))
        lines.push_back("The process is not stable: capability figures describe no single process.");
    if (dataset.capability.n < defaultMinimumCount)
        lines.push_back("n = " + std::to_string(dataset.capability.n) + " is below " +
                        std::to_string(defaultMinimumCount) + ": the figures are uncertain.");
    // The set counts repeated values once, comparing them exactly without rounding. Values equal
    // to a limit count as inside, and an absent limit excludes nothing: with limits 1 and 3, the
    // values 1, 1, 2, 3, 4 give three distinct ones.
    std::set<double> distinct;
    for (const double v : dataset.values)
        if ((!dataset.limits.lower || v >= *dataset.limits.lower) &&
            (!dataset.limits.upper || v <= *dataset.limits.upper))
            distinct.insert(v);
    // Exactly ten distinct values pass without a warning. A small sample can bring both this
    // warning and the one about n, as the checks are independent.
    if (distinct.size() < 10)
        lines.push_back("The data's resolution is coarse: " + std::to_string(distinct.size()) +
                        " distinct values inside the limits (fewer than 10).");
    return lines;
}

}  // namespace zyl
