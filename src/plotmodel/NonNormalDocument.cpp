/*
 * Turns the fitted distribution, the transformation and the identification table of a capability
 * analysis into JSON, comma-separated columns and lines of text. addNonNormalFields and fitsArray
 * build the JSON; the columns and the text are read back from it, so all forms show the same
 * figures. A key renamed in the builders must be renamed in the readers as well. A missing figure
 * is null in the JSON and "-" in the text.
 */
#include "plotmodel/NonNormalDocument.h"

#include <cstdio>

namespace zyl {

namespace {

using json = nlohmann::ordered_json;

json number(const std::optional<double>& value) { return value ? json(*value) : json(nullptr); }

// The object has the same keys with and without a fit; only the values turn to null. ordered_json
// keeps them in the order parametersOf gives, which is also the order in which the text and the
// comma-separated field show them.
json parameters(const FitFigures& f)
{
    json object = json::object();
    // A refused fit names the parameters it would have had.
    for (const auto& [name, value] : parametersOf(f.fit.value_or(Distribution{f.name})))
        object[name] = f.fit ? json(value) : json(nullptr);
    return object;
}

// A test may have a statistic but no p, so p can be null inside an object that is itself present.
json goodness(const std::optional<GoodnessOfFit>& g)
{
    if (!g)
        return nullptr;
    return {{"a2", g->a2}, {"p", number(g->p)}, {"method", g->method}};
}

// Has the same three keys as goodness(), so whoever reads anderson_darling need not know whether a
// fit or a transformation wrote it.
json normalityOf(const std::optional<NormalityTest>& t)
{
    if (!t)
        return nullptr;
    return {{"a2", t->statistic}, {"p", t->p}, {"method", "D'Agostino and Stephens 1986, table 4.9"}};
}

// Integers are taken before the general number case, so a rank prints with all its digits. Other
// numbers are cut to six significant digits: 1.234567 becomes 1.23457. The last step expects a
// number; an object or an array would throw there.
std::string text(const json& value)
{
    if (value.is_null())
        return "-";
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "yes" : "no";
    if (value.is_number_integer() || value.is_number_unsigned())
        return value.dump();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value.get<double>());
    return buffer;
}

// "shape 1.44 scale 2.8"
std::string parametersText(const json& p)
{
    std::string line;
    for (const auto& [name, value] : p.items())
        line += (line.empty() ? "" : " ") + name + " " + text(value);
    return line;
}

// "shape=1.44;scale=2.8" for a single comma-separated field.
json parametersField(const json& p)
{
    // A null object leaves the whole field empty, whereas null values inside an object keep their
    // names, as in "shape=;scale=". Unlike text(), dump() writes a number with enough digits to
    // read the same value back.
    if (p.is_null())
        return nullptr;
    std::string field;
    for (const auto& [name, value] : p.items())
        field += (field.empty() ? "" : ";") + name + "=" + (value.is_null() ? "" : value.dump());
    return field;
}

// Must name every key that addNonNormalFields can set, because isNonNormalField answers from this
// list alone.
const char* const fieldNames[] = {"distribution", "parameters", "log_likelihood", "anderson_darling",  "rule",
                                  "refusal",      "boxcox",     "johnson",        "transformed_limits"};

// The [] of a const object must not be used with a missing key, hence the contains test. Anything
// that is not an object also gives null, which lets the form with a part below look inside a
// missing parent.
json at(const json& object, const char* key)
{
    return object.is_object() && object.contains(key) ? object[key] : json(nullptr);
}

json at(const json& object, const char* key, const char* part) { return at(at(object, key), part); }

}  // namespace

// Adds to the caller's object and leaves its other keys alone. The transformation is written
// second and shares anderson_darling and refusal with the distribution, so where both parts set
// one of these keys, the value of the transformation stands.
void addNonNormalFields(json& object, const CapabilityAnalysis& a)
{
    if (a.distribution) {
        const FitFigures& f = *a.distribution;
        object["distribution"] = distributionText(f.name);
        object["parameters"] = parameters(f);
        object["log_likelihood"] = f.fit ? json(f.logLikelihood) : json(nullptr);
        object["anderson_darling"] = goodness(f.goodness);
        // The rule and the refusal are left out when empty, while the figures above are written as
        // null. Readers therefore test whether these two keys exist, but may index the others
        // directly.
        if (!a.distributionRule.empty())
            object["rule"] = a.distributionRule;
        if (!f.refusal.empty())
            object["refusal"] = f.refusal;
    }
    if (a.transform) {
        const TransformFigures& t = *a.transform;
        if (t.kind == TransformKind::boxCox) {
            // A lambda can be present without an estimate: with boxCox empty and no refusal,
            // lambda is written, estimated is false and rounded is null.
            object["boxcox"] = {{"lambda", t.refusal.empty() ? json(t.lambda) : json(nullptr)},
                                {"estimated", t.boxCox.has_value()},
                                {"rounded", t.boxCox ? json(t.boxCox->rounded) : json(nullptr)}};
        } else {
            const auto& j = t.johnson;
            // Without a fitted curve the family and its four parameters are null, but z is written
            // in either case.
            object["johnson"] = {{"family", j ? json(johnsonFamilyName(j->family)) : json(nullptr)},
                                 {"gamma", j ? json(j->gamma) : json(nullptr)},
                                 {"eta", j ? json(j->eta) : json(nullptr)},
                                 {"epsilon", j ? json(j->epsilon) : json(nullptr)},
                                 {"lambda", j ? json(j->lambda) : json(nullptr)},
                                 {"z", t.johnsonZ}};
        }
        object["transformed_limits"] = {
            {"lsl", number(t.lower)}, {"usl", number(t.upper)}, {"target", number(t.target)}};
        object["anderson_darling"] = normalityOf(t.normality);
        if (!t.refusal.empty())
            object["refusal"] = t.refusal;
    }
}

bool isNonNormalField(std::string_view key)
{
    for (const char* name : fieldNames)
        if (key == name)
            return true;
    return false;
}

// Gives the same 18 columns in the same order for any analysis; even a null object gives 18 nulls.
// The keys estimated and z of the two transformations have no column.
std::vector<std::pair<std::string, json>> nonNormalColumns(const json& object)
{
    return {
        {"capability_distribution", at(object, "distribution")},
        {"capability_parameters", parametersField(at(object, "parameters"))},
        {"capability_log_likelihood", at(object, "log_likelihood")},
        {"capability_anderson_darling_a2", at(object, "anderson_darling", "a2")},
        {"capability_anderson_darling_p", at(object, "anderson_darling", "p")},
        {"capability_anderson_darling_method", at(object, "anderson_darling", "method")},
        {"capability_rule", at(object, "rule")},
        {"capability_refusal", at(object, "refusal")},
        {"capability_boxcox_lambda", at(object, "boxcox", "lambda")},
        {"capability_boxcox_rounded", at(object, "boxcox", "rounded")},
        {"capability_johnson_family", at(object, "johnson", "family")},
        {"capability_johnson_gamma", at(object, "johnson", "gamma")},
        {"capability_johnson_eta", at(object, "johnson", "eta")},
        {"capability_johnson_epsilon", at(object, "johnson", "epsilon")},
        {"capability_johnson_lambda", at(object, "johnson", "lambda")},
        {"capability_transformed_lsl", at(object, "transformed_limits", "lsl")},
        {"capability_transformed_usl", at(object, "transformed_limits", "usl")},
        {"capability_transformed_target", at(object, "transformed_limits", "target")},
    };
}

json fitsArray(const std::vector<FitFigures>& fits)
{
    json rows = json::array();
    int rank = 0;
    for (const FitFigures& f : fits) {
        const PercentileCapability& c = f.capability;
        // Ranks follow the order of the list, which must arrive sorted. A refused fit gets none
        // and uses none up: fitted, refused, fitted gives 1, null, 2. The refusal key is present
        // in every row, null when there is none, unlike in the capability object.
        json row = {
            {"rank", f.fit ? json(++rank) : json(nullptr)},
            {"distribution", distributionText(f.name)},
            {"parameters", parameters(f)},
            {"log_likelihood", f.fit ? json(f.logLikelihood) : json(nullptr)},
            {"anderson_darling", goodness(f.goodness)},
            {"pp", number(c.pp)},
            {"ppk", number(c.ppk)},
            {"ppm", {{"below", number(c.ppmBelow)}, {"above", number(c.ppmAbove)}, {"total", number(c.ppmTotal)}}},
            {"refusal", f.refusal.empty() ? json(nullptr) : json(f.refusal)}};
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> nonNormalLines(const CapabilityAnalysis& a)
{
    json object = json::object();
    addNonNormalFields(object, a);
    std::vector<std::string> lines;
    const json ad = at(object, "anderson_darling");
    // Ends the distribution line or the transformation line, whichever is built below, and is
    // empty when no test was made.
    const std::string goodnessText =
        ad.is_null() ? "" : "  anderson_darling " + text(ad["a2"]) + " (p " + text(ad["p"]) + ")";
    if (a.distribution)
        lines.push_back("  distribution " + text(object["distribution"]) + "  " + parametersText(object["parameters"]) +
                        "  log_likelihood " + text(object["log_likelihood"]) + goodnessText);
    if (a.transform) {
        const json limits = object["transformed_limits"];
        // addNonNormalFields writes exactly one of boxcox and johnson for a transformation, so
        // without boxcox the johnson keys are there to read.
        const std::string kind = object.contains("boxcox")
                                     ? "boxcox lambda " + text(object["boxcox"]["lambda"]) + " (rounded " +
                                           text(object["boxcox"]["rounded"]) + ")"
                                     : "johnson " + text(object["johnson"]["family"]) + " gamma " +
                                           text(object["johnson"]["gamma"]) + " eta " + text(object["johnson"]["eta"]) +
                                           " epsilon " + text(object["johnson"]["epsilon"]) + " lambda " +
                                           text(object["johnson"]["lambda"]);
        lines.push_back("  " + kind + "  transformed lsl " + text(limits["lsl"]) + " usl " + text(limits["usl"]) +
                        goodnessText);
    }
    if (object.contains("rule"))
        lines.push_back("  chosen by " + text(object["rule"]));
    if (object.contains("refusal"))
        lines.push_back("  refused: " + text(object["refusal"]));
    if (!a.fits.empty()) {
        lines.push_back("  fits (ranked by Anderson-Darling):");
        for (const json& row : fitsArray(a.fits)) {
            // Null for a row without a goodness of fit. Using [] on a const null throws, so a2 and
            // p are read only after a test for null.
            const json& g = row["anderson_darling"];
            std::string line = "    " + text(row["rank"]) + " " + text(row["distribution"]) + "  ";
            // A refused row shows its reason in place of the figures.
            if (!row["refusal"].is_null()) {
                lines.push_back(line + "refused: " + text(row["refusal"]));
                continue;
            }
            lines.push_back(line + parametersText(row["parameters"]) + "  log_likelihood " +
                            text(row["log_likelihood"]) + "  a2 " + text(g.is_null() ? json(nullptr) : g["a2"]) +
                            " p " + text(g.is_null() ? json(nullptr) : g["p"]) + "  pp " + text(row["pp"]) + " ppk " +
                            text(row["ppk"]) + "  ppm_total " + text(row["ppm"]["total"]));
        }
    }
    return lines;
}

// These 14 names must match, in number and order, the cells that fitsRows puts into each row.
std::vector<std::string> fitsColumnNames()
{
    return {"number",
            "legend",
            "rank",
            "distribution",
            "parameters",
            "log_likelihood",
            "anderson_darling_a2",
            "anderson_darling_p",
            "pp",
            "ppk",
            "ppm_below",
            "ppm_above",
            "ppm_total",
            "refusal"};
}

// Gives one row for each fit, repeating the number and legend of its dataset. The fits are only
// pointed to, so their owner must keep them alive during the call. A dataset with a null pointer
// or an empty list adds no row.
std::vector<std::vector<json>> fitsRows(const std::vector<DatasetFits>& datasets)
{
    std::vector<std::vector<json>> rows;
    for (const DatasetFits& d : datasets) {
        if (!d.fits)
            continue;
        // The loop keeps the returned array alive until it ends, so row and g may refer into it.
        for (const json& row : fitsArray(*d.fits)) {
            const json& g = row["anderson_darling"];
            rows.push_back({d.number, d.legend, row["rank"], row["distribution"], parametersField(row["parameters"]),
                            row["log_likelihood"], g.is_null() ? json(nullptr) : g["a2"],
                            g.is_null() ? json(nullptr) : g["p"], row["pp"], row["ppk"], row["ppm"]["below"],
                            row["ppm"]["above"], row["ppm"]["total"], row["refusal"]});
        }
    }
    return rows;
}

}  // namespace zyl
