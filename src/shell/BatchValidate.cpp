/*
 * Checks the program's figures against reference cases and its installed files against recorded
 * checksums, then prints the outcome as lines or JSON, with a PDF report on request. Each case
 * runs in this process through the same command path as a typed `zyl stats - --json`, and its JSON
 * is then looked up field by field. Cases and installation append to one list of checks, from
 * which the summary, the report and the exit status are all made. A case that is refused becomes
 * failed checks and the run goes on.
 */
#include "shell/BatchValidate.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "output/DocumentInformation.h"
#include "output/ValidationReport.h"
#include "platform/ContentDigest.h"
#include "platform/InstalledFiles.h"
#include "platform/WallClock.h"
#include "shell/BatchJob.h"
#include "shell/BatchPictures.h"
#include "shell/BuildIdentity.h"
#include "shell/CommandLine.h"

namespace zyl {

namespace {

using json = nlohmann::ordered_json;

// One comparison and its outcome. The values are kept as text because pass is settled where the
// check is made; several places fill the fields by position, so their order matters.
struct Check {
    bool pass = false;
    std::string kase;
    std::string figure;
    std::string expected;
    std::string got;
    std::string tolerance;
};

std::string number(double value)
{
    // Fifteen significant digits survive the way from decimal to double and back, so 0.1 prints as
    // 0.1 without a binary tail. Checks compare the doubles themselves, so two values printed
    // alike may still differ.
    std::ostringstream text;
    text.precision(15);
    text << value;
    return text.str();
}

// A field of the document by its dotted path, a number standing for the
// place in an array ("datasets.0.capability.mean").
const json* fieldAt(const json& document, const std::string& path)
{
    // The result points into the document and is valid only as long as the document is.
    const json* at = &document;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '.');) {
        if (at->is_array()) {
            // A part that is not all digits gets the array's size as its index, which the bounds
            // test then rejects; std::stoul would throw on it instead.
            const std::size_t index = part.find_first_not_of("0123456789") == std::string::npos && !part.empty()
                                          ? std::stoul(part)
                                          : at->size();
            if (index >= at->size())
                return nullptr;
            at = &(*at)[index];
        } else if (at->is_object() && at->contains(part)) {
            at = &(*at)[part];
        } else {
            // Reached for a key the object lacks, and for a path that goes on below a plain value.
            return nullptr;
        }
    }
    return at;
}

// The document zyl stats --json makes of the case's source with its options.
std::optional<json> statsDocument(BatchRun& run, const std::string& source, const std::vector<std::string>& options,
                                  std::string& whyNot)
{
    // The case's bytes are fed in as standard input, so the name "-" has them read as
    // comma-separated text and nothing needs to lie in the working folder.
    std::vector<std::string> args = {"stats", "-", "--json"};
    args.insert(args.end(), options.begin(), options.end());
    std::istringstream in(source);
    std::ostringstream out;
    std::ostringstream err;
    // Shares the machine and documents but has streams of its own, which keeps a case's output out
    // of the validation's.
    BatchRun stats{run.machine, run.documents, out, err, in};
    const int status = runBatchCommand(stats, parseCommandLine(args));
    // Status 3 means that a dataset missed its requirements, yet the document was written whole
    // and can be checked.
    if (status != batchDone && status != 3) {
        whyNot = err.str().substr(0, err.str().find('\n'));
        return std::nullopt;
    }
    return json::parse(out.str());
}

// The cases of one file: "case NAME SOURCE OPTIONS..." then lines
// "FIELD EXPECTED TOLERANCE", the tolerance relative to the expected value.
void runCases(BatchRun& run, const std::string& folder, const std::string& file, std::vector<Check>& checks)
{
    const std::optional<std::string> text = hostFileBytes(file);
    std::istringstream lines(text.value_or(""));
    // These three outlast a line: a case line sets them, and the field lines after it are checked
    // against them until the next case line.
    std::optional<json> document;
    std::string kase;
    std::string whyNot;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        if (first == "case") {
            std::string source;
            words >> kase >> source;
            // Options are split at blanks, so a case cannot give one that contains a blank.
            std::vector<std::string> options;
            for (std::string option; words >> option;)
                options.push_back(option);
            const std::optional<std::string> bytes = hostFileBytes(folder + "/" + source);
            // Set before the run, as statsDocument replaces it with the first line of a refusal.
            whyNot = bytes ? "" : "cannot read " + source;
            document = bytes ? statsDocument(run, *bytes, options, whyNot) : std::nullopt;
            continue;
        }
        // A line that gives no tolerance leaves it at 0, which asks for exact equality.
        double expected = 0;
        double tolerance = 0;
        words >> expected >> tolerance;
        Check check{false, kase, first, number(expected), "", number(tolerance)};
        const json* field = document ? fieldAt(*document, first) : nullptr;
        // The document is tested first because field is also null without one, and the reason the
        // case did not run says more than "no such field".
        if (!document)
            check.got = whyNot;
        else if (!field || !field->is_number())
            check.got = field ? field->dump() : "no such field";
        else {
            const double got = field->get<double>();
            check.got = number(got);
            // With 2.5 expected and a tolerance of 0.001, got may be off by 0.0025. An expected 0
            // would allow nothing at all; the floor of 1e-300 allows next to nothing, so in
            // practice got must be 0 too.
            check.pass = std::fabs(got - expected) <= tolerance * std::max(std::fabs(expected), 1e-300);
        }
        checks.push_back(check);
    }
}

// Every installed file against the checksum recorded when it was installed.
void checkInstallation(const ValidationFolder& folder, std::vector<Check>& checks)
{
    const std::string manifest = folder.path + "/installed.sha256";
    const std::optional<std::string> text = hostFileBytes(manifest);
    if (folder.prefix.empty() && !text)
        return;  // a build folder: nothing was installed
    if (!text) {
        checks.push_back({false, "installation", "installed.sha256", "present", "missing", "exact"});
        return;
    }
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // A line is 64 hex digits, two separating characters and a name of at least one, as
        // sha256sum writes it: 64 + 2 + 1 = 67. Shorter lines are passed over.
        if (line.size() < 67)
            continue;
        const std::string expected = line.substr(0, 64);
        const std::string name = line.substr(66);
        const std::optional<std::string> bytes = hostFileBytes(folder.prefix + "/" + name);
        // Neither "missing" nor "no digest" can equal a 64-character digest, so both fail. The
        // digests are compared as text, so the case of their letters counts.
        const std::string got = bytes ? sha256Hex(*bytes).value_or("no digest") : "missing";
        checks.push_back({got == expected, "installation", name, expected, got, "exact"});
        // A matching checksum does not show that the libraries a module depends on are present, so
        // each module gets a second check that loads it.
        if (name.starts_with("lib/velmaris/") && name.ends_with(".so")) {
            const std::optional<std::string> fault = moduleLoadFault(folder.prefix + "/" + name);
            checks.push_back({!fault, "installation", name, "loadable", fault.value_or("loaded"), "exact"});
        }
    }
}

std::string checkLine(const Check& c)
{
    return std::string(c.pass ? "PASS " : "FAIL ") + c.kase + ' ' + c.figure + " expected " + c.expected + " got " +
           c.got + " tolerance " + c.tolerance;
}

std::string report(BatchRun& run, const ValidateRequest& request, const ValidationFolder& folder,
                   const std::vector<Check>& checks, const std::string& summary)
{
    // Joined with blanks and without quotes, so an argument that contains a blank looks like two.
    std::string command = "zyl";
    for (const std::string& argument : request.arguments)
        command += " " + argument;
    // No single source or configuration stands behind the whole run, so these stay empty. The time
    // is always set here, and the sheet below relies on that when it dereferences it.
    const Provenance provenance{"zyl",
                                std::string(programVersion()),
                                std::string(buildIdentity()),
                                "",
                                {},
                                {},
                                Configuration{},
                                request.arguments,
                                utcTimestamp()};
    ValidationSheet sheet{{{"Program", provenanceProgram(provenance)},
                           {"Command", command},
                           {"Reference cases", folder.path},
                           {"Installation", folder.prefix.empty() ? "a build folder" : folder.prefix},
                           {"Machine", machineName()},
                           {"Run by", userName()},
                           {"When (UTC)", *provenance.timestamp}},
                          {},
                          summary};
    // The digests tie the report to the exact reference cases it was made with.
    for (const std::string& file : folder.caseFiles) {
        const std::optional<std::string> bytes = hostFileBytes(file);
        sheet.facts.emplace_back("Cases file", file);
        sheet.facts.emplace_back("  its SHA-256", bytes ? sha256Hex(*bytes).value_or("-") : "-");
    }
    // A checksum that holds is written once, so that the line fits the page.
    for (Check c : checks) {
        // c is a copy, so the shortening shows only on the page; the printed lines and the JSON
        // keep the full digest.
        if (c.got == c.expected && c.tolerance == "exact")
            c.got = "the same";
        sheet.checks.push_back(checkLine(c));
    }
    std::unique_ptr<VectorDocument> document = run.documents.create(VectorFormat::pdf);
    describeDocument(*document, {"Validation of zyl", userName(), "Validation report: " + summary}, provenance);
    drawValidationReport(*document, sheet);
    return document->finish();
}

}  // namespace

int runBatchValidate(BatchRun& run, const ValidateRequest& request)
{
    const std::optional<ValidationFolder> folder = validationFolder();
    if (!folder) {
        run.err << "zyl: no reference cases: neither validation/ beside the binary nor share/velmaris/validation of "
                   "its prefix is there\n";
        return batchFailed;
    }
    std::vector<Check> checks;
    for (const std::string& file : folder->caseFiles)
        runCases(run, folder->path, file, checks);
    checkInstallation(*folder, checks);
    const auto passed = std::count_if(checks.begin(), checks.end(), [](const Check& c) { return c.pass; });
    // An empty list counts as a failure, since a run that checked nothing has shown nothing.
    const bool allPass = passed == static_cast<long>(checks.size()) && !checks.empty();
    const std::string summary = std::to_string(passed) + " of " + std::to_string(checks.size()) + " checks passed";
    // The PDF is made and delivered before the results are printed, and goes with either form of
    // them.
    if (request.pdf)
        deliverPicture(run.machine.files, *request.pdf, report(run, request, *folder, checks, summary), run.out);
    if (request.json) {
        // Created as an array so that a run without checks prints [] and not null; ordered_json
        // keeps the keys in the order written here.
        json results = json::array();
        for (const Check& c : checks)
            results.push_back({{"result", c.pass ? "PASS" : "FAIL"},
                               {"case", c.kase},
                               {"figure", c.figure},
                               {"expected", c.expected},
                               {"got", c.got},
                               {"tolerance", c.tolerance}});
        run.out << json({{"folder", folder->path},
                         {"checks", results},
                         {"passed", passed},
                         {"failed", static_cast<long>(checks.size()) - passed}})
                       .dump(2)
                << '\n';
    } else {
        for (const Check& c : checks)
            run.out << checkLine(c) << '\n';
        run.out << "validate: " << summary << " (" << folder->path << ")\n";
    }
    return allPass ? batchDone : batchFailed;
}

}  // namespace zyl
