/*
 * Turns a capability analysis into one ordered JSON object and derives the other forms from it:
 * flat columns, a single figure looked up by name, and text lines for reading. Because
 * capabilityColumns, capabilityFigure and most of capabilityLines read that object rather than the
 * analysis, its keys and their order decide the column names, the names a lookup accepts and what
 * the text can show. A figure that does not exist stays in place as null, so the set of fields
 * built here does not depend on the data. Fields of non-normal fits come from the
 * NonNormalDocument functions and are joined on at the end of each form. A table of notes
 * describes the fields in words.
 */
#include "plotmodel/CapabilityDocument.h"

#include <cstdio>

#include "plotmodel/NonNormalDocument.h"

namespace zyl {

namespace {

using json = nlohmann::ordered_json;

// An absent figure becomes null instead of dropping its key, which keeps the keys the same for
// every analysis and lets the readers below index them without asking first.
json number(const std::optional<double>& value) { return value ? json(*value) : json(nullptr); }

// Gives a two-element array, low before high, or null for the whole interval. flatten and
// intervalText rely on exactly this shape when they read elements 0 and 1.
json pair(const std::optional<Interval>& value)
{
    return value ? json::array({value->low, value->high}) : json(nullptr);
}

// Each tail is null on its own, so a side without a figure does not hide the other. The inner
// lists all start with a string, which is what makes the JSON library build an object here and not
// an array.
json tails(const TailPpm& ppm)
{
    return {{"below", number(ppm.below)}, {"above", number(ppm.above)}, {"total", number(ppm.total)}};
}

// The object's fields as columns: a nested object by its keys, an interval
// (every field of "intervals" but its level) as its _low and _high.
void flatten(const std::string& name, const json& value, bool interval,
             std::vector<std::pair<std::string, json>>& columns)
{
    // Objects add no column themselves; each key extends the name by an underscore. Starting from
    // "capability", the key "intervals" and then "cp" give capability_intervals_cp, which ends as
    // capability_intervals_cp_low and capability_intervals_cp_high, while "level" stays the single
    // column capability_intervals_level.
    if (value.is_object()) {
        // The ordered JSON type hands out keys in the order they were inserted, so columns follow
        // capabilityObject. Non-normal fields are passed over at the top level only, because
        // capabilityColumns appends their columns separately and they would otherwise appear
        // twice.
        for (const auto& [key, field] : value.items())
            if (name != "capability" || !isNonNormalField(key))
                flatten(name + "_" + key, field, name == "capability_intervals" && key != "level", columns);
        return;
    }
    // The flag comes from the caller because a null interval cannot be told from a null figure by
    // its value. A null interval still yields both columns, so the column count does not change
    // with the data.
    if (interval) {
        columns.emplace_back(name + "_low", value.is_null() ? json(nullptr) : value[0]);
        columns.emplace_back(name + "_high", value.is_null() ? json(nullptr) : value[1]);
        return;
    }
    columns.emplace_back(name, value);
}

// "name value" of each field of the object named, separated by blanks.
std::string namedFigures(const json& object, std::initializer_list<const char*> names)
{
    // The names must be keys of the object: it is const, and indexing a const JSON object by a key
    // it lacks is undefined behaviour. With cp 1.5 and cpk null the result is "cp 1.5  cpk -".
    std::string line;
    for (const char* name : names)
        line += std::string(line.empty() ? "" : "  ") + name + " " + figureText(object[name]);
    return line;
}

// Takes what pair produced: null gives a dash, and [1.1, 1.5] gives "1.1 to 1.5".
std::string intervalText(const json& interval)
{
    if (interval.is_null())
        return "-";
    return figureText(interval[0]) + " to " + figureText(interval[1]);
}

}  // namespace

// Accepts single values only; an object or array would reach get<double> and throw. Strings come
// out without the quotes that dump would put round them.
std::string figureText(const json& value)
{
    if (value.is_null())
        return "-";
    if (value.is_string())
        return value.get<std::string>();
    // Whole numbers are written before the %.6g below can round them: a count of 1234567 stays
    // 1234567 instead of becoming 1.23457e+06.
    if (value.is_number_integer() || value.is_number_unsigned())
        return value.dump();
    // Six significant digits with sign, point and exponent take far fewer than 32 characters, so
    // the text is never cut. 1.3333333 becomes 1.33333.
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value.get<double>());
    return text;
}

// The key names are used again as literals in flatten and capabilityLines and, joined by
// underscores, as the names capabilityFigure accepts. Renaming or moving a key therefore changes
// the columns and lookups too, and a name missed in capabilityLines would index a key that is not
// there.
json capabilityObject(const CapabilityAnalysis& a)
{
    const SigmaWithin& w = a.sigmaWithin;
    const CapabilityIntervals& i = a.intervals;
    json object = {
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
    // Called once the fields above are in place, so it works on the complete object.
    addNonNormalFields(object, a);
    return object;
}

// A null object stands for a dataset without an analysis. It gets the columns of a default
// analysis, so that its row lines up with the others, and then loses all their values.
std::vector<std::pair<std::string, json>> capabilityColumns(const json& object)
{
    std::vector<std::pair<std::string, json>> columns;
    flatten("capability", object.is_null() ? capabilityObject(CapabilityAnalysis{}) : object, false, columns);
    for (auto& column : nonNormalColumns(object))
        columns.push_back(std::move(column));
    // Without this the default analysis would show through, for its count, method name and level
    // are not null.
    if (object.is_null())
        for (auto& column : columns)
            column.second = nullptr;
    return columns;
}

// Dots in the name are read as underscores, so "ppm_within.total" finds
// capability_ppm_within_total and "intervals.cpk.low" finds capability_intervals_cpk_low. An empty
// result has two meanings that known separates: false when no column with a figure has that name,
// true when the column exists but its value is null.
std::optional<double> capabilityFigure(const CapabilityAnalysis& analysis, std::string_view name, bool& known)
{
    std::string column = "capability_" + std::string(name);
    for (char& c : column)
        if (c == '.')
            c = '_';
    // Set before the search so that the caller's earlier value cannot survive a name that is not
    // found.
    known = false;
    // The columns hold their own copies of the values, so the temporary object they are built from
    // may end before the loop runs. A column holding a string, such as the method, counts as not
    // found, since it cannot be compared as a number.
    for (const auto& [columnName, value] : capabilityColumns(capabilityObject(analysis))) {
        if (columnName != column || value.is_string())
            continue;
        known = true;
        if (value.is_number())
            return value.get<double>();
    }
    return std::nullopt;
}

// Formats the figures from the same object the JSON form uses, so both show the same values, here
// cut to six digits. An empty legend leaves the heading at "CAPABILITY #1" without a trailing
// blank.
std::vector<std::string> capabilityLines(int number, const std::string& legend, const CapabilityAnalysis& analysis)
{
    const json a = capabilityObject(analysis);
    // These two refer into the local object above and are valid only as long as it is.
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
    // Every interval ends in a comma, the last one too, because the lower bounds follow on the
    // same line: "cpm -, cpk_lower 1.05  ppk_lower 1.01".
    std::string bounds = "  intervals " + figureText(i["level"]) + " %:";
    for (const char* name : {"cp", "cpk", "pp", "ppk", "cpm"})
        bounds += std::string(" ") + name + " " + intervalText(i[name]) + ",";
    lines.push_back(bounds + " " + namedFigures(a, {"cpk_lower", "ppk_lower"}));
    for (const char* tail : {"ppm_within", "ppm_overall", "ppm_observed"})
        lines.push_back("  " + std::string(tail) + " " + namedFigures(a[tail], {"below", "above", "total"}));
    // Works from the analysis itself, not from the object; the returned strings are temporary and
    // can be moved out.
    for (std::string& line : nonNormalLines(analysis))
        lines.push_back(std::move(line));
    return lines;
}

namespace {

// A name here is text for the reader and not always one key: "cpl, cpu" covers two fields with a
// single note, and some entries describe fields that stand beside the capability object. A changed
// formula or key needs its wording changed here by hand.
const CapabilityFieldNote fieldNotes[] = {
    {"n", "the values used: every number of the dataset (all of a CSV source's column, not only the 2000 a "
          "datafile keeps; a datafile's dataset; a frequency dataset's mid-points as often as their frequencies say)"},
    {"missing", "cells of the CSV column that held no number (empty, NA, ...) and, with --subgroup-column, numbers "
                "whose row has no subgroup; 0 for a datafile"},
    {"mean", "m = sum(x) / n"},
    {"sd_overall", "s = sqrt(sum((x - m)^2) / (n - 1)), by the corrected two-pass algorithm (Chan, Golub and "
                   "LeVeque 1983), so that no digits are lost to a large mean"},
    {"sigma_within",
     "{value, method, subgroup_size}: the sigma within subgroups, sw, by `method`: `mr` MR-bar / d2(2), MR-bar the "
     "mean of |x[i] - x[i-1]|, d2(2) = 2 / sqrt(pi) (the default for subgroups of 1); `mrmedian` the median moving "
     "range / 0.954; `pooled` sp / c4(d + 1), sp = sqrt(sum over the subgroups of sum((x - m_i)^2) / d), "
     "d = sum(n_i - 1) (the default for larger subgroups); `rbar` sum(f_i R_i / d2(n_i)) / sum(f_i), "
     "f_i = d2(n_i)^2 / d3(n_i)^2, which is R-bar / d2(n) for equal sizes (subgroups of up to 50); `sbar` "
     "sum(h_i s_i / c4(n_i)) / sum(h_i), h_i = c4(n_i)^2 / (1 - c4(n_i)^2), which is S-bar / c4(n) for equal sizes. "
     "Unequal sizes are weighted so (the minimum-variance weights of Minitab and qcc); subgroups of one value add "
     "nothing. d2(n) and d3(n) are the mean and sd of the range of n normal values, c4(n) = sqrt(2 / (n - 1)) "
     "Gamma(n / 2) / Gamma((n - 1) / 2). With --subgroup-column NAME a new subgroup begins at every row whose "
     "number in the CSV column NAME differs from the row before; that column itself has no capability. "
     "`subgroup_size` is N of --subgroup (1 without), null for subgroups of differing sizes; `value` is null for a "
     "frequency dataset, whose order says nothing of the process"},
    {"cp", "(USL - LSL) / (6 sw); null without both limits"},
    {"cpl, cpu", "(m - LSL) / (3 sw) and (USL - m) / (3 sw); null without that limit"},
    {"cpk", "the smaller of CPL and CPU, of the limits there are; never clamped (a Cpk of -0.105 is -0.105)"},
    {"pp, ppl, ppu, ppk", "the same four with s (`sd_overall`) for sw"},
    {"cpm", "min(T - LSL, USL - T) / (3 sqrt(sum((x - T)^2) / (n - 1))) with --target T (Chan, Cheng and Spiring "
            "1988, as Minitab writes it), the one limit there is when the other is NONE; null without a target"},
    {"stability", "s / sw"},
    {"z_bench_within, z_bench_overall",
     "Phi^-1(1 - p), p = Phi((LSL - m) / sigma) + Phi((m - USL) / sigma) of the limits there are, with sigma sw or s"},
    {"ppm_within, ppm_overall", "{below, above, total}: 1e6 Phi((LSL - m) / sigma), 1e6 Phi((m - USL) / sigma) and "
                                "their sum, with sigma sw or s; null for a missing limit"},
    {"ppm_observed", "{below, above, total}: 1e6 times the share of the values strictly below LSL, above USL, and "
                     "the sum"},
    {"intervals",
     "{level, cp, cpk, pp, ppk, cpm}: `level` 90, 95 or 99 of --confidence (95 without), a = 1 - level / 100; each "
     "interval [low, high] of a figure I, null where I is: Cp and Pp I sqrt(chi2(a/2, n - 1) / (n - 1)) to "
     "I sqrt(chi2(1 - a/2, n - 1) / (n - 1)) (Montgomery); Cpk and Ppk I -/+ z(1 - a/2) sqrt(1 / (9n) + "
     "I^2 / (2(n - 1))) (Bissell 1990); Cpm I sqrt(chi2(a/2, v) / v) to I sqrt(chi2(1 - a/2, v) / v), "
     "v = n (1 + d^2)^2 / (1 + 2 d^2), d = (m - T) / s (Boyles 1991)"},
    {"cpk_lower, ppk_lower", "I - z(1 - a) sqrt(1 / (9n) + I^2 / (2(n - 1))) of Cpk and Ppk: the one-sided lower "
                             "confidence bound a customer's requirement reads"},
    {"distribution, parameters",
     "with --distribution NAME (or best): the distribution fitted by maximum likelihood and its parameters by their "
     "usual names (normal: mean, sd with n; lognormal: meanlog, sdlog; weibull, gamma: shape, scale; exponential: "
     "scale; sev, lev, logistic, loglogistic: location, scale; the three-parameter fits and exponential2 add "
     "threshold). For any but the normal, pp, ppl, ppu, ppk are the percentile figures of ISO 22514-2, "
     "(USL - LSL) / (X0.99865 - X0.00135), (X0.5 - LSL) / (X0.5 - X0.00135), (USL - X0.5) / (X0.99865 - X0.5), "
     "of the fit's quantiles X, and ppm_overall the fit's 1e6 F(LSL) and 1e6 (1 - F(USL)); the figures within, "
     "the intervals and the lower bounds are null, as there is no sigma within for the fit"},
    {"log_likelihood", "the fit's log-likelihood, sum(log f(x))"},
    {"anderson_darling", "{a2, p, method}: A^2 of the values against the fitted distribution (or, with a "
                         "transformation, of the transformed values against the normal), and its p-value where "
                         "D'Agostino and Stephens (1986) give one for estimated parameters: normal and lognormal "
                         "table 4.9, weibull and sev table 4.17, exponential table 4.14; null elsewhere"},
    {"rule", "with --distribution best: how the fit was chosen, the smallest A^2 among the fits that converged"},
    {"refusal", "why the fit or the transformation could not be made (its figures are then null)"},
    {"boxcox", "{lambda, estimated, rounded} with --boxcox: every figure is of (x^lambda - 1) / lambda (log x at "
               "0), lambda by maximum likelihood over [-5, 5] (auto) or as given, rounded to the nearest 0.5"},
    {"johnson", "{family, gamma, eta, epsilon, lambda, z} with --johnson: every figure is of the Johnson "
                "transformed values (SU gamma + eta asinh((x - epsilon) / lambda), SB gamma + eta log((x - "
                "epsilon) / (epsilon + lambda - x)), SL gamma + eta log(x - epsilon)), fitted by Slifker and "
                "Shapiro's percentiles at z = 0.524, or at the z of 0.25 to 1.25 with the largest p where 0.524 "
                "leaves a value outside the family's bounds"},
    {"transformed_limits", "{lsl, usl, target} as the transformation takes them; null for one it cannot take (at "
                           "or below 0 for Box-Cox, outside a Johnson family's bounds), which no value can pass"},
    {"fits", "beside `capability`, with --fit-all: every distribution fitted, those that converged ranked by A^2, "
             "each {rank, distribution, parameters, log_likelihood, anderson_darling, pp, ppk, ppm}, then those "
             "refused with their refusal; with --csv the rows are this table, one a dataset and distribution"},
    {"verdict", "beside `capability`: `pass`, `fail` or `insufficient` with --require (null without): insufficient "
                "when n is below --min-n (25) or a required figure is null, fail when a requirement is not met"},
};

}  // namespace

// The span takes its length from the array, so a new note needs no count adjusted, and it stays
// valid for the whole run because the table has static storage.
std::span<const CapabilityFieldNote> capabilityFieldNotes() { return fieldNotes; }

}  // namespace zyl
