/*
 * Computes the figures and the capability analysis of one source and prints them as rows, CSV or
 * JSON. analyseSource works in a fixed order: it reads the source while collecting every CSV
 * number, takes the samples, builds the plot's figures, and adds capability to the statistics
 * drawn from them. runBatchStats shapes that result into one string, writes it and takes its
 * status from the verdicts. Provenance is made separately, by reading the source file's bytes
 * again for their digest.
 */
#include "shell/BatchStats.h"

#include <memory>
#include <stdexcept>

#include "platform/ContentDigest.h"
#include "platform/WallClock.h"
#include "plotmodel/CapabilityDocument.h"
#include "plotmodel/ProvenanceDocument.h"
#include "plotmodel/StatisticsBlock.h"
#include "plotmodel/StatisticsDocument.h"
#include "shell/BatchJob.h"
#include "shell/BuildIdentity.h"
#include "shell/CommandLine.h"

namespace zyl {

namespace {

// The statistics rows as zyl plot prints them, then after a blank line
// the capability block of each dataset with a row.
std::string rowsOf(const PlotInput& input, const PlotStatistics& statistics, RowLayout layout)
{
    // The rows are worked out afresh from the input, with records of their own; `statistics`
    // serves only the capability blocks below.
    PlotRecords records;
    std::string text;
    for (const std::string& line : statisticsLines(statisticsBlockOf(input, records), layout))
        text += line + '\n';
    for (const DatasetStatistics& s : statistics.datasets) {
        // The test comes before the blank line is added, so a skipped dataset leaves no gap.
        if (!s.capability)
            continue;
        text += '\n';
        for (const std::string& line : capabilityLines(s.number, s.legend, *s.capability))
            text += line + '\n';
        if (s.verdict)
            text += "  verdict " + std::string(verdictName(s.verdict->verdict)) +
                    (s.verdict->reason.empty() ? "" : ": " + s.verdict->reason) + '\n';
    }
    return text;
}

}  // namespace

Provenance provenanceOf(Machine& machine, const PlotSource& source, const AnalysisJob& job, const StatsRequest& request)
{
    // The fields are filled by position, so a change in the order of Provenance must be followed
    // here. The empty optionals are the size, the digest and the time, set below where they apply.
    Provenance provenance{"zyl",
                          std::string(programVersion()),
                          std::string(buildIdentity()),
                          source.name,
                          std::nullopt,
                          std::nullopt,
                          job.configuration,
                          request.arguments,
                          std::nullopt};
    // Standard input was used up by the analysis and cannot be read a second time, so its size and
    // digest stay unset.
    if (source.name != "-") {
        // The same choice of name as in readPlotSource, so that the digest belongs to the file the
        // figures came from.
        const std::string file = isCsvSource(source.name) ? source.name : fileNameOf(source.name);
        const std::unique_ptr<FileReader> reader = machine.files.openForReading(file);
        const StreamDigest digest = sha256HexOf(*reader);
        provenance.sourceSize = digest.size;
        provenance.sourceSha256 = digest.sha256;
    }
    if (request.provenance.timestamp)
        provenance.timestamp = utcTimestamp();
    return provenance;
}

namespace {

// The one form of the figures: a second of --json and --csv is refused.
void chooseForm(CommandLine& cl, FiguresForm form)
{
    // `rows` stands for no choice made yet. Giving --json twice passes, while --csv after --json
    // throws.
    if (cl.figures != FiguresForm::rows && cl.figures != form)
        throw std::invalid_argument("zyl stats takes one of --json and --csv");
    cl.figures = form;
}

}  // namespace

const OptionGroup& figuresOptions()
{
    // The last two switches only set flags. runBatchStats makes no provenance for rows, and for
    // --csv only with --csv-provenance, so a timestamp reaches CSV output only when both are
    // given.
    static const OptionGroup group{
        "figures",
        "",
        "the form of the figures",
        {
            switchOption("--json", "one JSON document",
                         [](CommandLine& cl, const std::string&) { chooseForm(cl, FiguresForm::json); }),
            switchOption("--csv", "a header line and a row per dataset",
                         [](CommandLine& cl, const std::string&) { chooseForm(cl, FiguresForm::csv); }),
            switchOption("--timestamp", "the time of the run in the provenance of --json or --csv",
                         [](CommandLine& cl, const std::string&) { cl.provenance.timestamp = true; }),
            switchOption("--csv-provenance", "with --csv: the provenance as one \"# \" comment line before the header",
                         [](CommandLine& cl, const std::string&) { cl.provenance.csvComment = true; }),
        }};
    return group;
}

int analyseSource(Machine& machine, const PlotSource& source, const StatsRequest& request, std::ostream& err,
                  AnalysedJob& into)
{
    // Every number of a CSV source for the capability analysis, beside the
    // plot's datafile.
    CsvColumnValues everyValue(request.capability.subgroupColumn);
    // A copy, because the collector has to be attached and the caller's source is const. It points
    // to a local, so `read` must not outlive this call.
    PlotSource read = source;
    const bool csv = isCsvSource(source.name);
    if (csv)
        read.everyValue = &everyValue;
    PreparedJob prepared = prepareAnalysisJob(machine, read, err);
    if (prepared.status != batchDone)
        return prepared.status;
    // The job now belongs to the caller's struct, also if the column test below refuses; callers
    // must go by the status, not by whether into.job is set.
    into.job = std::move(prepared.job);
    const AnalysisJob& job = *into.job;
    // Must follow the reading of the whole source and come before the column or the samples are
    // asked for.
    everyValue.finish();
    if (request.capability.subgroupColumn && !everyValue.subgroupColumn()) {
        err << "zyl: --subgroup-column " << *request.capability.subgroupColumn << ": " << shownSourceName(source.name)
            << " has no column of that name in its header\n";
        return batchRefused;
    }
    // The values in the order measured, before the plot's walk sorts them.
    into.samples = csv ? capabilitySamples(job.datafile, everyValue, job.csv.missing) : capabilitySamples(job.datafile);
    PlotInput input = plotInputOf(job);
    // The target has to be in the header before the figures are built, since capabilityLimits
    // below reads the header back from them.
    input.header.target = request.target;
    // The figures hold into.records, so both live in one AnalysedJob, where records is declared
    // first and therefore destroyed later.
    into.figures = std::make_unique<PlotFigures>(input, into.records);
    into.statistics = collectPlotStatistics(*into.figures);
    // Dataset numbers start at 1 and the counts at index 0: dataset 3 takes missing[2].
    for (DatasetStatistics& s : into.statistics.datasets)
        s.missing = job.csv.missing[static_cast<std::size_t>(s.number - 1)];
    addCapability(into.statistics, into.samples, capabilityLimits(job.datafile, into.figures->input.header),
                  request.capability);
    return batchDone;
}

int runBatchStats(Machine& machine, const PlotSource& source, const StatsRequest& request, std::ostream& out,
                  std::ostream& err)
{
    AnalysedJob analysed;
    if (const int status = analyseSource(machine, source, request, err, analysed))
        return status;
    const AnalysisJob& job = *analysed.job;
    const PlotFigures& figures = *analysed.figures;
    const PlotStatistics& statistics = analysed.statistics;
    // The figures hold no value of the samples: their memory goes before the
    // document of the figures (as large as the file, for a chart whose tests
    // break at many points) is made.
    analysed.samples = {};

    std::string text;
    if (request.form == FiguresForm::rows || request.form == FiguresForm::columns) {
        text = rowsOf(plotInputOf(job), statistics,
                      request.form == FiguresForm::columns ? RowLayout::columns : RowLayout::tabs);
    } else if (request.form == FiguresForm::csv) {
        // The source is read again for its digest only if the comment line was asked for.
        text = (request.provenance.csvComment ? provenanceComment(provenanceOf(machine, source, job, request)) : "") +
               statisticsCsv(statistics);
    } else {
        const StatisticsHeader header{job.name, figures.input.header, figures.limits, figures.sigmaScale(),
                                      job.c4Correction};
        text = statisticsJson(header, statistics, provenanceObject(provenanceOf(machine, source, job, request)));
    }
    out << text;
    tellNotes(job, out, err);
    // The verdicts are judged after the figures are out, so a dataset that misses its requirements
    // still has its figures printed.
    return reportVerdicts(statistics, err);
}

}  // namespace zyl
