/*
 * Runs four datafile commands from start to end, all on one pattern: names are resolved, refusals
 * are checked, the whole result is built in memory, and a single replaceFile call writes it. A
 * refusal returns batchRefused before that call, so the target stays as it was. Import and
 * transform end with the rows of printSummary, export and condense with one line of counts. The
 * formula options are stored while the command line is parsed; runBatchTransform turns m and b
 * into numbers later.
 */
#include "shell/BatchDatafile.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "datafile/Condense.h"
#include "datafile/ConfigurationFile.h"
#include "datafile/CsvFiles.h"
#include "datafile/DatafileFormat.h"
#include "datafile/DatafileIo.h"
#include "datafile/FieldText.h"
#include "datafile/FileChecks.h"
#include "datafile/NumberForm.h"
#include "datafile/Transform.h"
#include "shell/BatchJob.h"
#include "shell/CommandLine.h"
#include "stats/SummaryStatistics.h"
#include "ui/DatafileSummary.h"

namespace zyl {

namespace {

// A datafile name as the dialogs take it: upper case, ".ZYL" added unless
// it has an extension of its own.
std::string datafileFileName(const std::string& name) { return fileNameOf(upperCase(name)); }

// Shared by import and transform, the two commands whose target is a datafile.
constexpr const char* notADatafileName = "the target must be a datafile name of up to 8 characters, without extension";

// Returns the status so that a caller can refuse in a single return statement; parameter() uses
// only the printing and signals the refusal by an empty value.
int refuseBatch(std::ostream& err, const std::string& message)
{
    err << "zyl: " << message << '\n';
    return batchRefused;
}

// The summary rows the main menu shows under itself for the datafile, one
// line each, as drawn.
void printSummary(const Datafile& datafile, const std::string& name, bool c4Correction, std::ostream& out)
{
    // The standard deviations go into a second Datafile, so the caller's stays as it was parsed or
    // written.
    const auto summarised = std::make_unique<Datafile>(withStandardDeviations(datafile, c4Correction));
    for (const std::string& line : summaryLines(datafileSummary(*summarised, name, c4Correction)))
        out << line << '\n';
}

// 1 to 5.
int parseFormula(const std::string& value)
{
    // The length is tested first, so value[0] is not read from an empty text; "12" and "1.0" are
    // refused as well.
    if (value.size() != 1 || value[0] < '1' || value[0] > '5')
        throw std::invalid_argument("--formula must be 1 to 5, not \"" + value + "\"");
    return value[0] - '0';
}

}  // namespace

// Reads the source up to twice: once to count the columns when the number of datasets is not
// given, and once to import.
int runBatchImport(Machine& machine, const std::string& source, const std::string& target, const SourceOptions& options,
                   bool overwrite, std::ostream& out, std::ostream& err)
{
    // The upper-case name without extension also heads the summary rows, while targetFile is the
    // name on disk.
    const std::string name = upperCase(target);
    const std::optional<std::string> targetFile = datafileFileNamed(name);
    if (!targetFile)
        return refuseBatch(err, notADatafileName);
    if (!isReadableFile(machine.files, source))
        return refuseBatch(err, "no import file " + source + " in the working folder");
    if (!targetAllowed(machine.files.fileExists(*targetFile), *targetFile, overwrite, err))
        return batchRefused;
    // ZYL.CFG is read before anything is written: a damaged one fails
    // with no target left behind.
    const bool c4Correction = c4CorrectionOf(loadConfiguration(machine.files));
    auto datafile = std::make_unique<Datafile>();
    // The 0 is only a start value: without a given number the block below replaces it by the
    // counted width or by datasetCount.
    int datasets = options.datasets.value_or(0);
    if (!options.datasets) {
        // As many datasets as the first record has columns; a file without a
        // line of data imports as the dialog's default would.
        const auto first = machine.files.openForReading(source);
        ItemStream firstItems(*first, ByteOrderMark::skipped);
        datasets = recordWidth(firstItems, options.legend);
        // A first record wider than a datafile has datasets is refused here, before any number is
        // imported or the target touched.
        if (datasets > datasetCount)
            return refuseBatch(err, csvTooWideMessage(source, datasets));
        if (datasets == 0)
            datasets = datasetCount;
    }
    // Opened afresh, because recordWidth has already read from the first stream and the import
    // must start at the first record.
    const auto file = machine.files.openForReading(source);
    ItemStream items(*file, ByteOrderMark::skipped);
    const CsvImport imported = importCsv(items, datasets, options.legend, *datafile);
    machine.files.replaceFile(*targetFile, formatDatafile(*datafile));
    printSummary(*datafile, name, c4Correction, out);
    // Records left out do not change the status: the datafile has been written, and the message on
    // err is the only sign of the cut.
    if (imported.recordsLeftOut > 0)
        err << "zyl: " << importCutMessage(imported) << '\n';
    return batchDone;
}

int runBatchExport(Machine& machine, const std::string& name, const std::string& output, bool overwrite,
                   std::ostream& out, std::ostream& err)
{
    const std::string source = datafileFileName(name);
    if (!isReadableFile(machine.files, source))
        return refuseBatch(err, "no datafile " + source + " in the working folder");
    if (!targetAllowed(machine.files.fileExists(output), output, overwrite, err))
        return batchRefused;
    auto datafile = std::make_unique<Datafile>();
    if (!parseDatafile(machine.files.readFile(source), *datafile))
        return refuseBatch(err, "Datafile not in correct format");
    const std::string text = formatCsvExport(*datafile);
    machine.files.replaceFile(output, text);
    // The report gives the length of the longest dataset: counts of 5, 12 and 0 make 12 rows, and
    // a datafile without values makes 0. Datasets are numbered from 1.
    int rows = 0;
    for (int k = 1; k <= datasetCount; ++k)
        rows = std::max(rows, datafile->dataset(k).count);
    out << rows << " rows written to " << output << '\n';
    return batchDone;
}

// Condenses in two passes over the source. The first finds the range and the number of items, from
// which the classes are laid out; only then can the second count the items into them. Both must
// read with the same legend option, or they would not see the same items.
int runBatchCondense(Machine& machine, const std::string& source, const std::optional<std::string>& targetName,
                     const SourceOptions& options, bool overwrite, std::ostream& out, std::ostream& err)
{
    const std::string target = targetName.value_or(defaultCondenseTarget);
    if (!isReadableFile(machine.files, source))
        return refuseBatch(err, "no import file " + source + " in the working folder");
    if (!targetAllowed(machine.files.fileExists(target), target, overwrite, err))
        return batchRefused;
    const auto first = machine.files.openForReading(source);
    ItemStream scaling(*first, ByteOrderMark::skipped);
    const CondenseRange range = condenseRange(scaling, options.legend);
    // A null pointer means that the number of items is accepted; otherwise the pointer is the
    // message itself.
    if (const char* refusal = condenseSizeRefusal(range.items))
        return refuseBatch(err, refusal);
    CondenseClasses classes = condenseClasses(range);
    const auto second = machine.files.openForReading(source);
    ItemStream counting(*second, ByteOrderMark::skipped);
    countClasses(counting, options.legend, classes);
    // The legend was picked up in the first pass and goes into the file only when options.legend
    // is set; a null pointer stands for none.
    machine.files.replaceFile(target, formatCondensed(classes, options.legend ? &range.legend : nullptr));
    out << range.items << " items, " << classes.starts.size() << " classes written to " << target << '\n';
    return batchDone;
}

namespace {

// A parameter of the formula: required where the formula uses it, and a
// number (the dialog would take text as 0, which on a command line is
// more likely a slip).
std::optional<double> parameter(const std::optional<std::string>& text, const char* option, std::ostream& err)
{
    // An empty result means the refusal is already on err, so the caller only has to return
    // batchRefused.
    if (!text) {
        refuseBatch(err, std::string("this formula needs ") + option);
        return std::nullopt;
    }
    // Tested before the range, so that a text without a number gets its own message and an empty
    // result of doubleInRange can be reported as out of range.
    if (!leadingNumber(*text).found) {
        refuseBatch(err, std::string(option) + " needs a number, not \"" + *text + "\"");
        return std::nullopt;
    }
    const std::optional<double> value = doubleInRange(*text);
    if (!value)
        refuseBatch(err, std::string("ERROR!: Transformation aborted. (") + option + " " + *text +
                             " is beyond the range of the arithmetic; nothing was written)");
    return value;
}

}  // namespace

int runBatchTransform(Machine& machine, const std::string& sourceName, const std::string& targetName,
                      const FormulaOptions& options, bool overwrite, std::ostream& out, std::ostream& err)
{
    const std::string source = datafileFileName(sourceName);
    const std::optional<std::string> targetFile = datafileTargetFile(upperCase(targetName));
    if (!targetFile)
        return refuseBatch(err, notADatafileName);
    const std::string& target = *targetFile;
    // The length of the name without its extension, for the summary rows: with an extension of
    // four characters, PARTS.ZYL gives 9 - 4 = 5 and so PARTS.
    const std::size_t stem = target.size() - std::string_view(datafileExtension).size();
    if (!isReadableFile(machine.files, source))
        return refuseBatch(err, "no datafile " + source + " in the working folder");
    auto datafile = std::make_unique<Datafile>();
    // The source is read whole before the target is written, so with overwrite both names may be
    // the same datafile.
    if (!parseDatafile(machine.files.readFile(source), *datafile))
        return refuseBatch(err, "Datafile not in correct format");
    if (!targetAllowed(machine.files.fileExists(target), target, overwrite, err))
        return batchRefused;
    // Formulas 3 to 5 use neither parameter and formula 2 only m; what is not used stays 0, and a
    // text given for it is not looked at.
    double m = 0, b = 0;
    if (options.formula == 1 || options.formula == 2) {
        const auto given = parameter(options.m, "--m", err);
        if (!given)
            return batchRefused;
        m = *given;
    }
    if (options.formula == 1) {
        const auto given = parameter(options.b, "--b", err);
        if (!given)
            return batchRefused;
        b = *given;
    }
    // Loaded before the write for the same reason as in runBatchImport.
    const bool c4Correction = c4CorrectionOf(loadConfiguration(machine.files));
    // Works in place on the Datafile in memory; on failure that copy is dropped and no file has
    // been touched.
    if (!transformDatafile(*datafile, options.formula, m, b))
        return refuseBatch(err, "ERROR!: Transformation aborted. (a value has no finite single-precision result; "
                                "nothing was written)");
    const std::string text = formatDatafile(*datafile);
    machine.files.replaceFile(target, text);
    // Parsed back from the text just written, so that the summary shows the values as the file
    // holds them and not as they were before formatting.
    parseDatafile(text, *datafile);
    printSummary(*datafile, target.substr(0, stem), c4Correction, out);
    return batchDone;
}

// The group is built on the first call and kept. --m and --b are stored as typed, since which of
// them is needed depends on --formula, which may come later on the command line.
const OptionGroup& formulaOptions()
{
    static const OptionGroup group{
        "formula",
        "",
        "the formula of the transformation and its parameters",
        {
            valueOption("--formula", "N", "the formula: y = m*X+b (1), X^m (2), ln(X) (3), log10(X) (4) or e^X (5)",
                        [](CommandLine& cl, const std::string& v) { cl.formula.formula = parseFormula(v); },
                        {"1", "2", "3", "4", "5"}),
            valueOption("--m", "M", "m of formulas 1 and 2",
                        [](CommandLine& cl, const std::string& v) { cl.formula.m = v; }),
            valueOption("--b", "B", "b of formula 1", [](CommandLine& cl, const std::string& v) { cl.formula.b = v; }),
        }};
    return group;
}

}  // namespace zyl
