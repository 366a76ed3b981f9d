/*
 * Turns a parsed batch command line into one call. A static table ties each verb to its option
 * groups, its word counts, an optional check and a run function. The parser applies the options,
 * counts the words and then calls the check, which reads the CommandLine and refuses by throwing;
 * runBatchCommand later calls the run function. The run functions compute little themselves: they
 * pack fields of the CommandLine into request structs and pass them on with the machine and
 * streams of BatchRun. Because the words are counted first, checks and run functions index
 * batchFiles without testing its size.
 */
#include "shell/BatchVerbs.h"

#include <stdexcept>

#include "shell/AnalysisJob.h"
#include "shell/BatchDatafile.h"
#include "shell/BatchDistribution.h"
#include "shell/BatchHardcopy.h"
#include "shell/BatchJob.h"
#include "shell/BatchListing.h"
#include "shell/BatchPictures.h"
#include "shell/BatchPlot.h"
#include "shell/BatchRender.h"
#include "shell/BatchReport.h"
#include "shell/BatchStats.h"
#include "shell/BatchValidate.h"

namespace zyl {

namespace {

// Asked once per stream, so figures redirected to a file get tabs while text still going to the
// terminal gets columns.
RowLayout layoutOf(bool terminal) { return terminal ? RowLayout::columns : RowLayout::tabs; }

// Names where plot, stats, report and hardcopy read their numbers. The result holds the address of
// run.in, for a SOURCE of "-", so it must not outlive the BatchRun.
PlotSource sourceOf(BatchRun& run, const CommandLine& cl)
{
    return {cl.batchFiles[0], cl.header, cl.source, nullptr, &run.in};
}

// Refuses options that make sense for comma-separated text alone, before the source is opened.
// Taking batchFiles[0] untested is sound here because the verbs using this check need exactly one
// word.
void checkSource(const CommandLine& cl)
{
    const CsvSourceRules& csv = cl.source.csv;
    // csv.header counts as soon as it was given, whether as --header or as --no-header; a line
    // with neither leaves it unset, and a plain datafile then passes.
    const bool csvOptions =
        cl.source.legend || cl.source.datasets || csv.delimiter || csv.decimalComma || csv.header || csv.skipOtherText;
    if (csvOptions && !isCsvSource(cl.batchFiles[0]))
        throw std::invalid_argument("--legend, --datasets, --delimiter, --decimal-comma, --header, --no-header and "
                                    "--missing belong to a comma-separated SOURCE (.csv or -)");
    // An unset header is not equal to false, so this matches an explicit --no-header and lets
    // --legend alone through.
    if (cl.source.legend && csv.header == false)
        throw std::invalid_argument("--legend takes the first line as the legends, --no-header as numbers");
}

// Adds two limits of its own to those of the source: at most one picture on standard output, and a
// distribution that is named outright.
void checkPlot(const CommandLine& cl)
{
    checkSource(cl);
    const PictureFiles& files = cl.pictures;
    // Each comparison adds 0 or 1, and a picture not asked for is unequal to "-". So --png - with
    // --svg - gives 2 and is refused, as two pictures would run together in one stream; --png -
    // with --pdf a.pdf gives 1 and passes.
    const int toOutput = (files.png == "-") + (files.pdf == "-") + (files.svg == "-");
    if (toOutput > 1)
        throw std::invalid_argument("only one of --png, --pdf and --svg can write to standard output (-)");
    const NonNormalChoice& choice = cl.analysis.capability.nonNormal;
    // plot() passes on just the distribution of this choice, so these other settings would be
    // dropped in silence if they were accepted.
    if (choice.best || choice.fitAll || choice.boxCox || choice.johnson)
        throw std::invalid_argument("zyl plot takes --distribution NAME alone: best, --fit-all, --boxcox and "
                                    "--johnson belong to zyl stats");
}

// Passes one layout for out and one for err, because the statistics block moves to err when a
// picture takes standard output.
int plot(BatchRun& run, const CommandLine& cl)
{
    return runBatchPlot(run.machine, sourceOf(run, cl),
                        {cl.pictures, cl.frontEnd.paper, cl.destination.overwrite, run.documents, cl.arguments},
                        run.out, run.err, {layoutOf(run.outIsTerminal), layoutOf(run.errIsTerminal)},
                        cl.analysis.capability.nonNormal.distribution);
}

// Builds the request of a --by run for both stats and report, which differ in the form they ask
// for. Of the header only the two limits go along. The fields are positional and must keep the
// order of CharacteristicsRequest.
CharacteristicsRequest characteristicsOf(BatchRun& run, const CommandLine& cl, FiguresForm form)
{
    return {cl.batchFiles[0],       cl.source.csv, cl.characteristics, cl.header.lsl, cl.header.usl, cl.analysis.target,
            cl.analysis.capability, form,          run.errIsTerminal};
}

// Shared by the stats and report entries, so a refusal added here applies to both. The tests run
// in order, and the first to throw supplies the message the user sees.
void checkStats(const CommandLine& cl)
{
    checkSource(cl);
    if (cl.analysis.capability.subgroupColumn && !isCsvSource(cl.batchFiles[0]))
        throw std::invalid_argument("--subgroup-column belongs to a comma-separated SOURCE (.csv or -)");
    checkCapabilityOptions(cl.analysis.capability);
    checkNonNormalChoice(cl.analysis.capability.nonNormal);
    // The last two flags sum up options given elsewhere on the line: the first of them is true for
    // --legend, --datasets or an explicit --no-header, the other when any non-normal choice was
    // made.
    checkCharacteristicOptions(cl.characteristics, isCsvSource(cl.batchFiles[0]),
                               cl.source.legend || cl.source.datasets || cl.source.csv.header == false,
                               cl.analysis.capability.nonNormal.any());
}

// The terminal changes the rows form alone; JSON or CSV stays as asked, so a script gets the same
// form wherever it runs.
int stats(BatchRun& run, const CommandLine& cl)
{
    // Rows in columns for a terminal.
    const FiguresForm form = cl.figures == FiguresForm::rows && run.outIsTerminal ? FiguresForm::columns : cl.figures;
    // A --by run is a different analysis with its own request, and it takes run.in directly
    // instead of through a PlotSource.
    if (cl.characteristics.by)
        return runBatchCharacteristics(run.machine, characteristicsOf(run, cl, form), run.in, run.out, run.err);
    return runBatchStats(run.machine, sourceOf(run, cl),
                         {form, cl.provenance, cl.arguments, cl.analysis.target, cl.analysis.capability}, run.out,
                         run.err);
}

// Asks for the rows form outright, since the report entry does not list the figures' option group
// and the user cannot choose another form.
int report(BatchRun& run, const CommandLine& cl)
{
    // Filled by position, so the order must follow ReportRequest. Both calls below use it, which
    // keeps a report with --by and one without on the same pictures, paper and overwrite rule.
    const ReportRequest request{
        {FiguresForm::rows, cl.provenance, cl.arguments, cl.analysis.target, cl.analysis.capability},
        cl.pictures,
        cl.reportHtml,
        cl.frontEnd.paper,
        cl.destination.overwrite};
    if (cl.characteristics.by)
        return runCharacteristicsReport(run.machine, run.documents, characteristicsOf(run, cl, FiguresForm::rows),
                                        request, run.in, run.out, run.err);
    return runBatchReport(run.machine, run.documents, sourceOf(run, cl), request, run.out, run.err);
}

// Without --device, cl.device is unset and is handed on that way; no default is put in here.
int hardcopy(BatchRun& run, const CommandLine& cl)
{
    return runBatchHardcopy(run.machine, sourceOf(run, cl), cl.device, {cl.destination, "", false}, run.out, run.err);
}

// LPT1 goes along as the port for a listing that is not sent to a file.
int listing(BatchRun& run, const CommandLine& cl)
{
    return runBatchListing(run.machine, cl.batchFiles[0], {cl.destination, "LPT1", false}, run.out, run.err);
}

// plot and report fall back to a picture named after the source, but render has no such default,
// so a line naming no output is refused.
void checkRender(const CommandLine& cl)
{
    if (!cl.pictures.png && !cl.pictures.pdf && !cl.pictures.svg)
        throw std::invalid_argument("zyl render needs --png OUT, --pdf OUT or --svg OUT");
}

// Needs the files of the machine and nothing else of it. An unset streamKind leaves the kind to be
// told from the stream's first commands.
int render(BatchRun& run, const CommandLine& cl)
{
    return runBatchRender(run.machine.files, cl.batchFiles[0],
                          {cl.pictures, cl.frontEnd.paper, cl.destination.overwrite, run.documents, {}}, cl.streamKind,
                          run.out, run.err);
}

// The second word is present because the entry asks for exactly two; lowering fewestWords would
// make this read past the end of batchFiles.
int import(BatchRun& run, const CommandLine& cl)
{
    return runBatchImport(run.machine, cl.batchFiles[0], cl.batchFiles[1], cl.source, cl.destination.overwrite, run.out,
                          run.err);
}

// Not named after its verb because export is a reserved word in C++.
int exportCsv(BatchRun& run, const CommandLine& cl)
{
    return runBatchExport(run.machine, cl.batchFiles[0], cl.batchFiles[1], cl.destination.overwrite, run.out, run.err);
}

int condense(BatchRun& run, const CommandLine& cl)
{
    // TARGET may be left out, so the size is tested here: "zyl condense A" gives no target, "zyl
    // condense A B" gives B. The default name CONDENSE is left to the callee.
    const std::optional<std::string> target = cl.batchFiles.size() > 1 ? std::optional(cl.batchFiles[1]) : std::nullopt;
    return runBatchCondense(run.machine, cl.batchFiles[0], target, cl.source, cl.destination.overwrite, run.out,
                            run.err);
}

// Formula 0 means that no --formula was given. The word counts cannot catch that, as the formula
// is an option and not a word.
void checkTransform(const CommandLine& cl)
{
    if (cl.formula.formula == 0)
        throw std::invalid_argument("zyl transform needs --formula 1 to 5");
}

int transform(BatchRun& run, const CommandLine& cl)
{
    return runBatchTransform(run.machine, cl.batchFiles[0], cl.batchFiles[1], cl.formula, cl.destination.overwrite,
                             run.out, run.err);
}

// validate borrows whole option groups from the other verbs, so the parser accepts options it has
// no use for. They are refused here instead of being ignored.
void checkValidate(const CommandLine& cl)
{
    if (cl.figures == FiguresForm::csv || cl.provenance.timestamp || cl.provenance.csvComment)
        throw std::invalid_argument("zyl validate takes --json alone of the figures' options");
    if (cl.pictures.png || cl.pictures.svg)
        throw std::invalid_argument("zyl validate writes its report as --pdf FILE only");
}

// Reducing the form to a yes or no for JSON loses nothing, since checkValidate has already refused
// CSV; the default rows form becomes false.
int validate(BatchRun& run, const CommandLine& cl)
{
    return runBatchValidate(run, {cl.figures == FiguresForm::json, cl.pictures.pdf, cl.arguments});
}

// The table is built on the first call and lives until the program ends, so pointers to its
// entries, such as CommandLine::verb, stay valid. The option group functions run during that first
// call and must not call batchVerbs() themselves, which would re-enter the initialisation.
const std::vector<BatchVerb>& verbs()
{
    // Entries are positional, in the field order of BatchVerb. Groups are later compared by
    // address, so each group function must return the same object every time. The order of the
    // entries is visible to users: it sets the order of the option groups and of the verbs listed
    // in a refusal, and decides between two equally near suggestions.
    static const std::vector<BatchVerb> table = {
        {"plot",
         "SOURCE",
         "plots SOURCE (NAME.ZYL of the working folder, a FILE.csv of numbers or - for standard input) to a PNG "
         "(NAME.png unless --pdf or --svg is given), as PDF or SVG the way the HP-GL plotter draws it, and prints "
         "the statistics block (to standard error when a picture goes to -); with HEADER for this run only, a "
         "scale left blank worked out from the numbers",
         {&pictureOptions(), &overwriteOptions(), &headerOptions(), &sourceOptions(), &datasetOptions(),
          &csvSourceOptions(), &distributionOptions()},
         1,
         1,
         "exactly one SOURCE: a datafile name, a .csv file or -",
         checkPlot,
         plot},
        {"stats",
         "SOURCE",
         "the figures of the plot of SOURCE as zyl plot computes them: its statistics rows, one JSON document, or a "
         "header line and a row per dataset; with the normality tests, Cp and Cpk intervals, Cpm against T and "
         "parts per million; and the capability analysis of every value: sigma within by the --within "
         "method, Cp/Cpk from it, Pp/Ppk overall. Status 3 when a --require is not met or n is below "
         "N (25). With --by COLUMN a long table: one analysis for each characteristic of COLUMN, against its "
         "row of the --limits table",
         {&figuresOptions(), &analysisOptions(), &distributionOptions(), &characteristicOptions(), &headerOptions(),
          &sourceOptions(), &datasetOptions(), &csvSourceOptions()},
         1,
         1,
         "exactly one SOURCE: a datafile name, a .csv file or -",
         checkStats,
         stats},
        {"report",
         "SOURCE",
         "the capability report of SOURCE (as zyl stats takes it), a page a dataset on the --paper: the header "
         "with the source's SHA-256, the control chart of the values in time order (I-MR, X-bar-R, or X-bar-S "
         "above 8) with the points breaking the --rules marked, the histogram with the limits and the normal "
         "curves, the probability plot, the figures of zyl stats, the verdicts and warnings; as PDF (NAME.pdf "
         "unless another is given), SVG, PNG at 150 dpi or one HTML file. Status 3 as zyl stats. With --by "
         "COLUMN a long table: a page summing up the characteristics, worst Cpk first, then a page each",
         {&pictureOptions(), &reportOptions(), &overwriteOptions(), &analysisOptions(), &distributionOptions(),
          &characteristicOptions(), &headerOptions(), &sourceOptions(), &datasetOptions(), &csvSourceOptions()},
         1,
         1,
         "exactly one SOURCE: a datafile name, a .csv file or -",
         checkStats,
         report},
        {"hardcopy",
         "SOURCE",
         "the hard copy of the plot of SOURCE (as zyl plot takes it), as key 1 of the plot's options box makes it, "
         "for the configured output device or N, to the configured port or to FILE",
         {&deviceOptions(), &destinationOptions(), &overwriteOptions(), &headerOptions(), &sourceOptions(),
          &datasetOptions(), &csvSourceOptions()},
         1,
         1,
         "exactly one SOURCE: a datafile name, a .csv file or -",
         checkSource,
         hardcopy},
        {"listing",
         "NAME",
         "the printed listing of NAME.ZYL, to FILE or to LPT1 (see Printer ports)",
         {&destinationOptions(), &overwriteOptions()},
         1,
         1,
         "exactly one datafile name",
         nullptr,
         listing},
        {"render",
         "FILE",
         "the page a printer would print from a captured stream (the kind is told from its first commands)",
         {&pictureOptions(), &streamOptions(), &overwriteOptions()},
         1,
         1,
         "exactly one stream file",
         checkRender,
         render},
        {"import",
         "SOURCE TARGET",
         "a comma-separated file into TARGET.ZYL (datasets 1 to N, by default as many as its first record has "
         "items; --legend: the first record holds the legends; up to 2000 records, it says how many were left out) "
         "and prints its summary",
         {&sourceOptions(), &datasetOptions(), &overwriteOptions()},
         2,
         2,
         "a source file and a target datafile name",
         nullptr,
         import},
        {"export",
         "NAME OUTPUT",
         "the numbers of NAME.ZYL as a comma-separated file",
         {&overwriteOptions()},
         2,
         2,
         "a datafile name and an output file",
         nullptr,
         exportCsv},
        {"condense",
         "SOURCE [TARGET]",
         "50 to 999,999 numbers as class mid-points and frequencies in TARGET (default CONDENSE)",
         {&sourceOptions(), &overwriteOptions()},
         1,
         2,
         "a source file and at most one target file",
         nullptr,
         condense},
        {"transform",
         "SOURCE TARGET --formula N",
         "a datafile through formula N: y = m*X+b (1), X^m (2), ln(X) (3), log10(X) (4) or e^X (5)",
         {&formulaOptions(), &overwriteOptions()},
         2,
         2,
         "a source and a target datafile name",
         checkTransform,
         transform},
        {"validate",
         "",
         "runs the reference cases shipped with the program (NIST's reference datasets, figures computed in R) "
         "through zyl stats --json and checks every installed file against its checksum; one line per check "
         "(PASS or FAIL, figure, expected, got, tolerance), then a summary, or with --json one document; --pdf FILE "
         "the validation report to file. Status 0 only when every check passes",
         {&figuresOptions(), &pictureOptions()},
         0,
         0,
         "no words",
         checkValidate,
         validate},
    };
    return table;
}

}  // namespace

std::span<const BatchVerb> batchVerbs() { return verbs(); }

// Compares the whole name in exact case, so "Plot" and "plo" both give null. The parser takes null
// to mean that the line is for the interactive program.
const BatchVerb* batchVerbNamed(std::string_view name)
{
    for (const BatchVerb& verb : verbs())
        if (verb.name == name)
            return &verb;
    return nullptr;
}

// cl.verb must be set, as it is for Mode::Batch; in the other modes it can be null. Running the
// verb inside runBatchVerb turns an unexpected exception into a status and a line on err.
int runBatchCommand(BatchRun& run, const CommandLine& cl)
{
    return runBatchVerb(run.err, [&] { return cl.verb->run(run, cl); });
}

}  // namespace zyl
