/*
 * Turns one Provenance record into the forms documents carry: short texts for readers and a JSON
 * object for programs. The footer is assembled from the program and source texts, and the comment
 * line is the JSON object dumped behind a prefix. The object also embeds a table of computing
 * methods, which is the same for every record.
 */
#include "plotmodel/ProvenanceDocument.h"

#include "datafile/TextEncoding.h"
#include "plotmodel/CapabilityDocument.h"

namespace zyl {

namespace {

using json = nlohmann::ordered_json;

// How each figure of a dataset beside its capability object is computed,
// by its field name in the document; the capability object's own come from
// its field notes, prefixed "capability.".
const std::pair<const char*, const char*> figureMethods[] = {
    {"n", "the values of the dataset (a frequency dataset: the sum of its frequencies)"},
    {"average", "sum(x) / n in double precision"},
    {"sd", "sample, n - 1: sqrt(sum((x - m)^2) / (n - 1)); divided by c4(n) when ZYL.CFG asks for the c4 correction"},
    {"min, max", "the smallest and the largest value"},
    {"under_percent, over_percent", "100 Phi((LSL - m) / sd) and 100 (1 - Phi((USL - m) / sd)) of the fitted normal"},
    {"cp, cpk", "(USL - LSL) / (6 sd) and min(m - LSL, USL - m) / (3 sd), sd the plot's"},
    {"anderson_darling.a2", "A^2 = -n - (1/n) sum (2i - 1) [ln Phi(z_(i)) + ln(1 - Phi(z_(n+1-i)))], z by m and sd"},
    {"anderson_darling.p", "D'Agostino and Stephens 1986, table 4.9, of A^2 (1 + 0.75/n + 2.25/n^2)"},
    {"shapiro_wilk.w, shapiro_wilk.p", "Royston 1995, algorithm AS R94"},
    {"cp_interval", "Cp sqrt(chi2(a/2, n - 1) / (n - 1)) to Cp sqrt(chi2(1 - a/2, n - 1) / (n - 1)) (Montgomery)"},
    {"cpk_interval", "Cpk -/+ z(1 - a/2) sqrt(1 / (9n) + Cpk^2 / (2(n - 1))) (Bissell 1990)"},
    {"cpm", "min(T - LSL, USL - T) / (3 sqrt(sd^2 + (m - T)^2)) (Chan, Cheng and Spiring 1988)"},
    {"ppm.observed_under, ppm.observed_over", "1e6 times the share of the values below LSL, above USL"},
    {"ppm.expected_under, ppm.expected_over", "1e6 Phi((LSL - m) / sd), 1e6 (1 - Phi((USL - m) / sd))"},
};

json methods()
{
    // The ordered JSON type keeps insertion order, so the dataset's own figures come first, in
    // table order, followed by the capability notes. A key such as "min, max" stands for two
    // fields that share one method.
    json object = json::object();
    for (const auto& [field, method] : figureMethods)
        object[field] = method;
    // The prefix keeps capability fields apart from dataset fields of the same name: a note for
    // "cpk" would become "capability.cpk" and could not overwrite an entry added above.
    for (const CapabilityFieldNote& note : capabilityFieldNotes())
        object["capability." + std::string(note.field)] = std::string(note.meaning);
    return object;
}

}  // namespace

std::string provenanceProgram(const Provenance& provenance)
{
    return "Velmaris " + provenance.program + " " + provenance.version + " (build " + provenance.build + ")";
}

std::string provenanceSource(const Provenance& provenance, std::size_t digestLength)
{
    // A source name of "-" is spelled out for readers here, while provenanceObject keeps the "-"
    // as its name.
    std::string text = shownText(provenance.sourceName == "-" ? "standard input" : provenance.sourceName);
    if (provenance.sourceSize)
        text += ", " + std::to_string(*provenance.sourceSize) + " bytes";
    // With a digest of 64 digits, a digestLength of 16 gives the first 16 and "...", while 64
    // gives the whole digest without dots. A length beyond the digest is harmless, since substr
    // stops at its end.
    if (provenance.sourceSha256)
        text += ", SHA-256 " + provenance.sourceSha256->substr(0, digestLength) +
                (digestLength < provenance.sourceSha256->size() ? "..." : "");
    return text;
}

std::string provenanceFooter(const Provenance& provenance)
{
    std::string command = provenance.program;
    for (const std::string& argument : provenance.arguments)
        command += " " + shownText(argument);
    return provenanceProgram(provenance) + " | " + provenanceSource(provenance, 16) + " | " + command;
}

json provenanceObject(const Provenance& provenance)
{
    // Slots count from 1 to cfg::slots inclusive, and their numbers become string keys "1", "2"
    // and so on. The texts are converted to UTF-8 first because dump() throws on invalid UTF-8.
    json settings = json::object();
    for (int slot = 1; slot <= cfg::slots; ++slot)
        settings[std::to_string(slot)] = utf8OfDatafileText(provenance.configuration[slot]);
    json object;
    object["program"] = provenance.program;
    object["version"] = provenance.version;
    object["build"] = provenance.build;
    // Size and digest stay in the object as null when they are absent, so a reader finds the same
    // three keys for every source. The timestamp below is left out instead.
    object["source"] = {{"name", shownText(provenance.sourceName)},
                        {"size", provenance.sourceSize ? json(*provenance.sourceSize) : json(nullptr)},
                        {"sha256", provenance.sourceSha256 ? json(*provenance.sourceSha256) : json(nullptr)}};
    object["configuration"] = settings;
    json arguments = json::array();
    for (const std::string& argument : provenance.arguments)
        arguments.push_back(shownText(argument));
    object["options"] = arguments;
    if (provenance.timestamp)
        object["timestamp"] = *provenance.timestamp;
    object["methods"] = methods();
    return object;
}

std::string provenanceComment(const Provenance& provenance)
{
    // dump() without an indent writes no line breaks and escapes those inside strings, so the
    // single "# " at the front comments out the whole object.
    return "# provenance: " + provenanceObject(provenance).dump() + "\n";
}

}  // namespace zyl
