/*
 * Analyses many characteristics of one CSV source: it gathers a sample for each, works out the
 * figures against limits from a table or the command line, and judges them where requirements ask
 * for it. runBatchCharacteristics has analyseCharacteristics do this, writes the records and then
 * lets characteristicNotes report what did not pass. CharacteristicsAnalysis carries limits,
 * samples and results between these steps. Unsuitable option combinations throw
 * std::invalid_argument, while a refused table or source is a line on err and a status.
 */
#include "shell/BatchCharacteristics.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "datafile/CsvCharacteristics.h"
#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "datafile/TextEncoding.h"
#include "plotmodel/CharacteristicLimits.h"
#include "plotmodel/CharacteristicsDocument.h"
#include "shell/BatchJob.h"
#include "shell/CommandLine.h"
#include "shell/CsvSourceFile.h"

namespace zyl {

namespace {

// A limit of the command line: a number, or NONE for none.
std::optional<double> limitOption(const std::optional<std::string>& text, const char* option)
{
    // An option left out and NONE, in any case and with blanks around it, come to the same: no
    // limit. The exception for other text is turned into a refusal by analyseCharacteristics.
    if (!text || upperCase(trim(*text)) == "NONE")
        return std::nullopt;
    if (const auto value = doubleInRange(*text))
        return value;
    throw std::invalid_argument(std::string(option) + " must be a number or NONE, not \"" + *text + "\"");
}

// The progress of a long read on a terminal: the rows read so far, once
// the run has taken a second, on one line that is cleared at the end.
class ProgressLine {
public:
    ProgressLine(Clock& clock, std::ostream& err, bool shown) : clock_(clock), err_(err), shown_(shown)
    {
        start_ = clock_.seconds();
    }
    ~ProgressLine()
    {
        // Overwrites the line with as many blanks as the longest one shown and returns to its
        // start, so that the next message does not run into old text. Nothing is written if no
        // progress was shown.
        if (written_)
            err_ << '\r' << std::string(written_, ' ') << '\r' << std::flush;
    }
    void rows(std::uint64_t rows)
    {
        // start_ is not moved on after the first line, so a read of under a second shows nothing
        // and a longer one is updated at every call.
        if (!shown_ || clock_.seconds() - start_ < 1)
            return;
        const std::string line = "zyl: " + std::to_string(rows) + " rows read";
        err_ << '\r' << line << std::flush;
        written_ = std::max(written_, line.size());
    }

private:
    Clock& clock_;
    std::ostream& err_;
    bool shown_;
    double start_ = 0;
    std::size_t written_ = 0;
};

// Only the delimiter and the decimal comma are carried over. The other rules stay at their
// defaults, so whatever else given asks for has no effect on the limits table or the source.
CsvSourceRules namedRules(const CsvSourceRules& given)
{
    CsvSourceRules rules;
    rules.delimiter = given.delimiter;
    rules.decimalComma = given.decimalComma;
    rules.namedColumns = true;
    return rules;
}

// The table of limits, or nothing after the refusal's line on err.
std::optional<std::map<std::string, CharacteristicLimits>> readLimits(Machine& machine, const std::string& name,
                                                                      const CsvSourceRules& rules, std::ostream& err)
{
    const std::unique_ptr<FileReader> file = openCsvSource(machine, name, nullptr, err);
    if (!file)
        return std::nullopt;
    CharacteristicLimitsTable table;
    const auto read = readCsvSource(*file, namedRules(rules), table);
    const CsvSourceRefusal* refusal = std::get_if<CsvSourceRefusal>(&read);
    if (!refusal && table.problem())
        refusal = &*table.problem();
    if (refusal) {
        err << "zyl: " << refusalLine(name, *refusal) << '\n';
        return std::nullopt;
    }
    return table.rows();
}

CharacteristicResult analysed(CharacteristicSample& sample, const CharacteristicLimits* row,
                              const CapabilityLimits& fallback, const CharacteristicsRequest& request, bool table)
{
    CharacteristicResult result;
    result.name = sample.name;
    // A row replaces both limits of the command line even where it leaves one blank; only a
    // missing target falls back. With --lsl 1 --usl 9 and a row giving just usl 5, there is no
    // lower limit and the upper one is 5.
    result.limits = row ? CapabilityLimits{row->lsl, row->usl, row->target ? row->target : request.target} : fallback;
    const CapabilityOptions options = characteristicCapabilityOptions(request.capability, row);
    // The sizes are moved out, so a sample kept for the caller can no longer be relied on for its
    // subgroupSizes.
    Subgrouping subgroups{options.subgroup.value_or(1), std::move(sample.subgroupSizes)};
    const CapabilityRequest capability{result.limits, std::move(subgroups), options.within, options.confidence, true};
    result.capability = capabilityAnalysis(sample.values, sample.missing, capability);
    const bool noLimits = !result.limits.lower && !result.limits.upper;
    // This verdict is given even when no requirement was asked for. If the command line has a
    // limit, a characteristic without a row is judged against that instead, like the others.
    if (table && !row && noLimits)
        result.verdict = Judgement{Verdict::insufficient,
                                   "no limits: " + request.characteristics.limits.value_or("") + " has no row for it"};
    else if (!options.requirements.empty())
        result.verdict = judgeCapability(*result.capability, options.requirements, options.minimumCount);
    if (!request.keepValues)
        sample.values = {};
    return result;
}

void writeRecords(std::ostream& out, const CharacteristicsRequest& request, const CharacteristicsAnalysis& analysis)
{
    const std::vector<CharacteristicResult>& results = analysis.results;
    switch (request.form) {
    case FiguresForm::json:
        writeCharacteristicsJson(out, {request.source, *request.characteristics.by, analysis.valueName}, results);
        return;
    case FiguresForm::csv: writeCharacteristicsCsv(out, results); return;
    default: writeCharacteristicsText(out, results);
    }
}

}  // namespace

const OptionGroup& characteristicOptions()
{
    static const OptionGroup group{
        "characteristics",
        "",
        "many characteristics of a long comma-separated SOURCE",
        {
            valueOption("--by", "COLUMN", "one analysis for each value of COLUMN (the characteristic)",
                        [](CommandLine& cl, const std::string& v) { cl.characteristics.by = v; }),
            valueOption("--value", "COLUMN", "the column of the values (default: the only column of numbers left)",
                        [](CommandLine& cl, const std::string& v) { cl.characteristics.value = v; }),
            valueOption("--order", "COLUMN", "the values of each characteristic in the order of COLUMN",
                        [](CommandLine& cl, const std::string& v) { cl.characteristics.order = v; }),
            valueOption("--limits", "FILE",
                        "a table of limits: characteristic, lsl, usl and optionally target, subgroup, "
                        "distribution, require",
                        [](CommandLine& cl, const std::string& v) { cl.characteristics.limits = v; }, {"FILE"}),
            valueOption("--sort", "FIGURE", "the characteristics by FIGURE, worst first, or by characteristic",
                        [](CommandLine& cl, const std::string& v) {
                            // The other options store their text as typed; this one is checked at
                            // once, so that an unsortable figure does not get as far as
                            // sortCharacteristics.
                            if (!sortableFigure(v))
                                throw std::invalid_argument("--sort takes a figure of the capability object or "
                                                            "characteristic, not \"" +
                                                            v + "\"");
                            cl.characteristics.sort = v;
                        }),
        }};
    return group;
}

void checkCharacteristicOptions(const CharacteristicOptions& options, bool csvSource, bool datasetOptions,
                                bool nonNormal)
{
    if (!options.by) {
        if (options.value || options.order || options.limits || options.sort)
            throw std::invalid_argument("--value, --order, --limits and --sort go with --by COLUMN");
        return;
    }
    if (!csvSource)
        throw std::invalid_argument("--by belongs to a comma-separated SOURCE (.csv or -)");
    if (datasetOptions)
        throw std::invalid_argument("--legend, --datasets and --no-header have no place with --by: the header "
                                    "names the columns");
    if (nonNormal)
        throw std::invalid_argument("--distribution, --fit-all, --boxcox and --johnson do not go with --by: each "
                                    "characteristic is analysed as normal");
}

// Used both for the check of the table and for the analysis, so each row is checked with the very
// options it is analysed with. A row's requirements replace those of the command line as a whole
// and are not added to them; a blank field keeps the command line's.
CapabilityOptions characteristicCapabilityOptions(const CapabilityOptions& given, const CharacteristicLimits* row)
{
    CapabilityOptions options = given;
    if (row && row->subgroup)
        options.subgroup = row->subgroup;
    if (row && !row->requirements.empty())
        options.requirements = row->requirements;
    return options;
}

// The quick refusals come first: the command line's limits, the table, then each row's options.
// Only then is the source opened, so that a long read is not spent on a run refused anyway. After
// a refusal, into may already hold the table.
int analyseCharacteristics(Machine& machine, const CharacteristicsRequest& request, std::istream& in, std::ostream& err,
                           CharacteristicsAnalysis& into)
{
    CapabilityLimits fallback;
    try {
        fallback = {limitOption(request.lsl, "--lsl"), limitOption(request.usl, "--usl"), request.target};
        if (fallback.lower && fallback.upper && *fallback.lower > *fallback.upper)
            throw std::invalid_argument("--lsl is above --usl");
    } catch (const std::invalid_argument& e) {
        err << "zyl: " << e.what() << '\n';
        return batchRefused;
    }
    std::optional<std::map<std::string, CharacteristicLimits>>& limits = into.limits;
    if (request.characteristics.limits) {
        limits = readLimits(machine, *request.characteristics.limits, request.rules, err);
        if (!limits)
            return batchRefused;
        for (const auto& [name, row] : *limits) {
            try {
                // A row can break options that went together on the command line: a subgroup of 5
                // in the row clashes with a --within method for single values, and any subgroup in
                // the row clashes with --subgroup-column.
                checkCapabilityOptions(characteristicCapabilityOptions(request.capability, &row));
            } catch (const std::invalid_argument& e) {
                err << "zyl: " << *request.characteristics.limits << ":" << row.line << ": the subgroup of \""
                    << shownText(name) << "\": " << e.what() << '\n';
                return batchRefused;
            }
        }
    }

    const std::unique_ptr<FileReader> file = openCsvSource(machine, request.source, &in, err);
    if (!file)
        return batchRefused;
    // The conditional makes a new string, which the const reference keeps alive to the end of the
    // function.
    const std::string& name = request.source == "-" ? std::string("standard input") : request.source;
    CsvCharacteristics source({*request.characteristics.by, request.characteristics.value,
                               request.capability.subgroupColumn, request.characteristics.order});
    std::vector<CharacteristicSample>& samples = into.samples;
    {
        // The callback refers to progress, which ends with this block, so source must not be fed
        // rows afterwards. Leaving the block also clears the progress line ahead of the messages
        // further down.
        ProgressLine progress(machine.clock, err, request.progress);
        source.onProgress([&](std::uint64_t rows) { progress.rows(rows); });
        const auto read = readCsvSource(*file, namedRules(request.rules), source);
        if (const auto* refusal = std::get_if<CsvSourceRefusal>(&read)) {
            err << "zyl: " << refusalLine(name, *refusal) << '\n';
            return batchRefused;
        }
        samples = source.take();
    }
    // Asked after take(), so that a problem noted in the reading or in the taking stops the run
    // before results are made.
    if (source.problem()) {
        err << "zyl: " << name << ": " << *source.problem() << '\n';
        return batchRefused;
    }

    into.sourceName = name;
    into.valueName = source.valueName();
    into.withoutCharacteristic = source.rowsWithoutCharacteristic();
    std::vector<CharacteristicResult>& results = into.results;
    results.reserve(samples.size());
    std::map<std::string, bool> seen;
    for (CharacteristicSample& sample : samples) {
        // Stays null when there is no table or the table lacks this name; analysed tells the two
        // apart by its last argument.
        const CharacteristicLimits* row = nullptr;
        if (limits) {
            if (const auto at = limits->find(sample.name); at != limits->end())
                row = &at->second;
        }
        results.push_back(analysed(sample, row, fallback, request, limits.has_value()));
        seen[results.back().name] = true;
    }
    if (limits) {
        // The rows without values, in the order of the table.
        std::vector<const std::pair<const std::string, CharacteristicLimits>*> unseen;
        for (const auto& entry : *limits)
            if (!seen.contains(entry.first))
                unseen.push_back(&entry);
        std::sort(unseen.begin(), unseen.end(), [](auto* a, auto* b) { return a->second.line < b->second.line; });
        for (const auto* entry : unseen) {
            const CharacteristicLimits& row = entry->second;
            // Such a result has a verdict but no capability, so readers of the results must test
            // for the figures first. As the verdict is not a pass, characteristicNotes returns
            // batchRequirementsUnmet even when no requirement was asked for.
            results.push_back({entry->first,
                               {row.lsl, row.usl, row.target ? row.target : request.target},
                               std::nullopt,
                               Judgement{Verdict::insufficient, "no values in " + name}});
        }
    }
    // Sorted last, so that rows without values take part. Afterwards a result can be matched to
    // its sample by name but not by position.
    if (request.characteristics.sort)
        sortCharacteristics(results, *request.characteristics.sort);

    return batchDone;
}

// Rows left out for want of a characteristic are noted without touching the status; only a verdict
// other than pass changes it.
int characteristicNotes(const CharacteristicsRequest& request, const CharacteristicsAnalysis& analysis,
                        std::ostream& err)
{
    int status = batchDone;
    if (const std::uint64_t without = analysis.withoutCharacteristic; without > 0)
        err << "zyl: " << without << (without == 1 ? " row of " : " rows of ") << analysis.sourceName << " without a "
            << shownText(*request.characteristics.by) << (without == 1 ? " was" : " were") << " left out\n";
    for (const CharacteristicResult& r : analysis.results) {
        if (!r.verdict || r.verdict->verdict == Verdict::pass)
            continue;
        err << "zyl: " << shownText(r.name) << ": " << verdictName(r.verdict->verdict) << ": " << r.verdict->reason
            << '\n';
        status = batchRequirementsUnmet;
    }
    return status;
}

int runBatchCharacteristics(Machine& machine, const CharacteristicsRequest& request, std::istream& in,
                            std::ostream& out, std::ostream& err)
{
    CharacteristicsAnalysis analysis;
    // Relies on batchDone being 0: another status ends the run before anything is written to out.
    if (const int status = analyseCharacteristics(machine, request, in, err, analysis))
        return status;
    // The writers work from the results alone, so the samples, with any values kept, are dropped
    // before the writing starts.
    analysis.samples = {};
    // Every refusal is behind: the records go out as they are written.
    writeRecords(out, request, analysis);
    // After a failed write the run reports it in place of the notes.
    if (!out.flush())
        return batchDone;
    return characteristicNotes(request, analysis, err);
}

}  // namespace zyl
