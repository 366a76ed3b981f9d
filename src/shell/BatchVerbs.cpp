#include "shell/BatchVerbs.h"

#include <stdexcept>

#include "printers/Paper.h"
#include "shell/BatchDatafile.h"
#include "shell/BatchHardcopy.h"
#include "shell/BatchListing.h"
#include "shell/BatchPlot.h"
#include "shell/BatchRender.h"
#include "shell/BatchStats.h"

namespace zyl {

namespace {

Paper paperOf(const CommandLine& cl) { return paperNamed(cl.paper).value_or(a4Paper); }

PictureFiles picturesOf(const CommandLine& cl) { return {cl.pngFile, cl.pdfFile, cl.svgFile}; }

RowLayout layoutOf(bool terminal) { return terminal ? RowLayout::columns : RowLayout::tabs; }

BatchDatafileOptions datafileOptionsOf(const CommandLine& cl)
{
    return {cl.legend, cl.overwrite, cl.datasets, cl.formula, cl.m, cl.b};
}

PlotSource sourceOf(BatchRun& run, const CommandLine& cl)
{
    return {cl.batchFiles[0], cl.header, cl.legend, cl.datasets, &run.in};
}

// A plot verb's own options and those of its SOURCE: its header for the
// run, and how a comma-separated one is read.
std::vector<std::string_view> withSourceOptions(std::initializer_list<std::string_view> own)
{
    std::vector<std::string_view> options(own);
    for (const std::string_view option : {"--title", "--description", "--heading", "--user", "--lsl", "--usl", "--min",
                                          "--max", "--decimals", "--scale", "--legend", "--datasets"})
        options.push_back(option);
    return options;
}

void checkSource(const CommandLine& cl)
{
    if ((cl.legend || cl.datasets) && !isCsvSource(cl.batchFiles[0]))
        throw std::invalid_argument("--legend and --datasets belong to a comma-separated SOURCE (.csv or -)");
}

void checkPlot(const CommandLine& cl)
{
    checkSource(cl);
    const int toOutput = (cl.pngFile == "-") + (cl.pdfFile == "-") + (cl.svgFile == "-");
    if (toOutput > 1)
        throw std::invalid_argument("only one of --png, --pdf and --svg can write to standard output (-)");
}

int plot(BatchRun& run, const CommandLine& cl)
{
    return runBatchPlot(run.machine, sourceOf(run, cl), {picturesOf(cl), paperOf(cl), run.documents}, run.out, run.err,
                        {layoutOf(run.outIsTerminal), layoutOf(run.errIsTerminal)});
}

void checkStats(const CommandLine& cl)
{
    checkSource(cl);
    if (cl.json && cl.csv)
        throw std::invalid_argument("zyl stats takes one of --json and --csv");
    if (cl.capability.subgroupColumn && !isCsvSource(cl.batchFiles[0]))
        throw std::invalid_argument("--subgroup-column belongs to a comma-separated SOURCE (.csv or -)");
    checkCapabilityOptions(cl.capability);
}

int stats(BatchRun& run, const CommandLine& cl)
{
    const FiguresForm form = cl.json             ? FiguresForm::json
                             : cl.csv            ? FiguresForm::csv
                             : run.outIsTerminal ? FiguresForm::columns
                                                 : FiguresForm::rows;
    return runBatchStats(run.machine, sourceOf(run, cl), {form, cl.target, cl.capability}, run.out, run.err);
}

int hardcopy(BatchRun& run, const CommandLine& cl)
{
    return runBatchHardcopy(run.machine, sourceOf(run, cl), cl.device, {cl.outFile, cl.overwrite, "", false}, run.out,
                            run.err);
}

int listing(BatchRun& run, const CommandLine& cl)
{
    return runBatchListing(run.machine, cl.batchFiles[0], {cl.outFile, cl.overwrite, "LPT1", false}, run.out, run.err);
}

void checkRender(const CommandLine& cl)
{
    if (!cl.pngFile && !cl.pdfFile && !cl.svgFile)
        throw std::invalid_argument("zyl render needs --png OUT, --pdf OUT or --svg OUT");
}

int render(BatchRun& run, const CommandLine& cl)
{
    return runBatchRender(run.machine.files, cl.batchFiles[0], picturesOf(cl), cl.streamKind, paperOf(cl),
                          run.documents, run.out, run.err);
}

int import(BatchRun& run, const CommandLine& cl)
{
    return runBatchImport(run.machine, cl.batchFiles[0], cl.batchFiles[1], datafileOptionsOf(cl), run.out, run.err);
}

int exportCsv(BatchRun& run, const CommandLine& cl)
{
    return runBatchExport(run.machine, cl.batchFiles[0], cl.batchFiles[1], datafileOptionsOf(cl), run.out, run.err);
}

int condense(BatchRun& run, const CommandLine& cl)
{
    const std::optional<std::string> target = cl.batchFiles.size() > 1 ? std::optional(cl.batchFiles[1]) : std::nullopt;
    return runBatchCondense(run.machine, cl.batchFiles[0], target, datafileOptionsOf(cl), run.out, run.err);
}

void checkTransform(const CommandLine& cl)
{
    if (cl.formula == 0)
        throw std::invalid_argument("zyl transform needs --formula 1 to 5");
}

int transform(BatchRun& run, const CommandLine& cl)
{
    return runBatchTransform(run.machine, cl.batchFiles[0], cl.batchFiles[1], datafileOptionsOf(cl), run.out, run.err);
}

const std::vector<BatchVerb> verbs = {
    {"plot", "SOURCE [--png FILE] [--pdf FILE] [--svg FILE] [HEADER] [--legend] [--datasets N]",
     "plots SOURCE (NAME.ZYL of the working folder, a FILE.csv of numbers or - for standard input) to a PNG "
     "(NAME.png unless --pdf or --svg is given), as PDF or SVG the way the HP-GL plotter draws it, and prints the "
     "statistics block (to standard error when a picture goes to -). HEADER, for this run only: --title, "
     "--description (up to twice), --heading, --user, --lsl, --usl, --min, --max, --decimals, --scale lin|sqr|log; "
     "a scale left blank is worked out from the numbers",
     withSourceOptions({"--png", "--pdf", "--svg"}), 1, 1, "exactly one SOURCE: a datafile name, a .csv file or -",
     checkPlot, plot},
    {"stats",
     "SOURCE [--json | --csv] [HEADER] [--target T] [--subgroup N | --subgroup-column NAME] [--within METHOD] "
     "[--confidence 90|95|99] [--require FIGURE>=VALUE ...] [--min-n N] [--legend] [--datasets N]",
     "the figures of the plot of SOURCE as zyl plot computes them: its statistics rows, one JSON document, or a "
     "header line and a row per dataset; with the normality tests, Cp and Cpk intervals, Cpm against T and parts "
     "per million; and the capability analysis of every value: sigma within by METHOD (mr, mrmedian, pooled, "
     "rbar, sbar), Cp/Cpk from it, Pp/Ppk overall. Status 3 when a --require is not met or n is below N (25)",
     withSourceOptions({"--json", "--csv", "--target", "--subgroup", "--subgroup-column", "--within", "--confidence",
                        "--require", "--min-n"}),
     1, 1, "exactly one SOURCE: a datafile name, a .csv file or -", checkStats, stats},
    {"hardcopy", "SOURCE [--device N] [--out FILE [--overwrite]] [HEADER] [--legend] [--datasets N]",
     "the hard copy of the plot of SOURCE (as zyl plot takes it), as key 1 of the plot's options box makes it, for "
     "the configured output device or N, to the configured port or to FILE",
     withSourceOptions({"--device", "--out", "--overwrite"}), 1, 1,
     "exactly one SOURCE: a datafile name, a .csv file or -", checkSource, hardcopy},
    {"listing",
     "NAME [--out FILE [--overwrite]]",
     "the printed listing of NAME.ZYL, to FILE or to LPT1 (see Printer ports)",
     {"--out", "--overwrite"},
     1,
     1,
     "exactly one datafile name",
     nullptr,
     listing},
    {"render",
     "FILE [--png OUT] [--pdf OUT] [--svg OUT] [--as hpgl|pcl|escp|oki]",
     "the page a printer would print from a captured stream (the kind is told from its first commands)",
     {"--png", "--pdf", "--svg", "--as"},
     1,
     1,
     "exactly one stream file",
     checkRender,
     render},
    {"import",
     "SOURCE TARGET [--legend] [--datasets N] [--overwrite]",
     "a comma-separated file into TARGET.ZYL (datasets 1 to N, by default as many as its first record has items; "
     "--legend: the first record holds the legends; up to 2000 records, it says how many were left out) and prints "
     "its summary",
     {"--legend", "--datasets", "--overwrite"},
     2,
     2,
     "a source file and a target datafile name",
     nullptr,
     import},
    {"export",
     "NAME OUTPUT [--overwrite]",
     "the numbers of NAME.ZYL as a comma-separated file",
     {"--overwrite"},
     2,
     2,
     "a datafile name and an output file",
     nullptr,
     exportCsv},
    {"condense",
     "SOURCE [TARGET] [--legend] [--overwrite]",
     "50 to 999,999 numbers as class mid-points and frequencies in TARGET (default CONDENSE)",
     {"--legend", "--overwrite"},
     1,
     2,
     "a source file and at most one target file",
     nullptr,
     condense},
    {"transform",
     "SOURCE TARGET --formula N [--m M] [--b B] [--overwrite]",
     "a datafile through formula N: y = m*X+b (1), X^m (2), ln(X) (3), log10(X) (4) or e^X (5)",
     {"--formula", "--m", "--b", "--overwrite"},
     2,
     2,
     "a source and a target datafile name",
     checkTransform,
     transform},
};

}  // namespace

std::span<const BatchVerb> batchVerbs() { return verbs; }

const BatchVerb* batchVerbNamed(std::string_view name)
{
    for (const BatchVerb& verb : verbs)
        if (verb.name == name)
            return &verb;
    return nullptr;
}

}  // namespace zyl
