/*
 * Decides by name alone whether a source is comma-separated text or a datafile, and loads either
 * kind into the caller's Datafile. The option groups carry callbacks that store parsed values in
 * the command line's source options, and csvRulesOf later folds these into the rules handed to the
 * CSV reader. A bad option value is thrown as std::invalid_argument, whereas a datafile that
 * cannot be read ends in one line on err and a returned status. Each group is a function-local
 * static, built on the first call and shared by reference afterwards.
 */
#include "shell/BatchSource.h"

#include <stdexcept>

#include "datafile/DatafileFormat.h"
#include "datafile/DatafileIo.h"
#include "datafile/FieldText.h"
#include "datafile/FileChecks.h"
#include "shell/BatchJob.h"
#include "shell/CommandLine.h"

namespace zyl {

namespace {

int refuse(std::ostream& err, const std::string& message)
{
    err << message << '\n';
    return batchRefused;
}

bool endsWithCsv(const std::string& name)
{
    constexpr std::string_view extension = ".csv";
    // A name that is nothing but ".csv" does not count, and the test keeps the subtraction below
    // from wrapping around on a shorter name.
    if (name.size() <= extension.size())
        return false;
    std::string tail = name.substr(name.size() - extension.size());
    // The cast matters for names outside ASCII: std::tolower is undefined for a negative char.
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == extension;
}

CsvSourceRules csvRulesOf(const SourceOptions& options)
{
    CsvSourceRules rules = options.csv;
    // --legend can only turn the header on, so it wins over --no-header in whatever order the two
    // were given.
    if (options.legend)
        rules.header = true;
    rules.columns = options.datasets;
    return rules;
}

// "1" to "5".
int parseDatasets(const std::string& value)
{
    // Just one digit is taken, so "05" and "+3" are refused. The upper bound is a character, '0' +
    // datasetCount, which holds only while datasetCount is a single digit.
    if (value.size() != 1 || value[0] < '1' || value[0] > '0' + datasetCount)
        throw std::invalid_argument("--datasets must be 1 to " + std::to_string(datasetCount) + ", not \"" + value +
                                    "\"");
    return value[0] - '0';
}

// --delimiter: one character, or "tab".
char parseDelimiter(const std::string& value)
{
    // The second spelling is a backslash and the letter t, as a shell may pass it on; a real tab
    // character gets through the test below.
    if (value == "tab" || value == "\\t")
        return '\t';
    // A character of a number, a blank or a quote would split what a field holds.
    const std::string_view unfit = "\" .+-0123456789eEdD\r\n";
    if (value.size() != 1 || unfit.find(value[0]) != std::string_view::npos)
        throw std::invalid_argument("--delimiter must be one character such as , ; | or the word tab, not \"" + value +
                                    "\"");
    return value[0];
}

// --missing: "skip" leaves out text that is no number, "refuse" refuses it.
bool parseMissing(const std::string& value)
{
    if (value != "skip" && value != "refuse")
        throw std::invalid_argument("--missing must be skip or refuse, not \"" + value + "\"");
    return value == "skip";
}

}  // namespace

const OptionGroup& sourceOptions()
{
    static const OptionGroup group{
        "source",
        "",
        "how a comma-separated file is read",
        {
            switchOption("--legend", "the first record of a comma-separated SOURCE holds the legends",
                         [](CommandLine& cl, const std::string&) { cl.source.legend = true; }),
        }};
    return group;
}

const OptionGroup& datasetOptions()
{
    static const OptionGroup group{
        "datasets",
        "",
        "how many datasets a comma-separated file fills",
        {
            valueOption(
                "--datasets", "N",
                "the datasets a comma-separated SOURCE fills, 1 to N (by default as many as its first record has "
                "items)",
                [](CommandLine& cl, const std::string& v) { cl.source.datasets = parseDatasets(v); },
                {"1", "2", "3", "4", "5"}),
        }};
    return group;
}

const OptionGroup& csvSourceOptions()
{
    // --header and --no-header write the same field, so the callback that runs last decides.
    static const OptionGroup group{
        "csv",
        "",
        "how the cells of a comma-separated SOURCE are read (without them, as its first lines show)",
        {
            valueOption("--delimiter", "C", "the separator: one character, or tab",
                        [](CommandLine& cl, const std::string& v) { cl.source.csv.delimiter = parseDelimiter(v); },
                        {",", ";", "tab", "|"}),
            switchOption("--decimal-comma", "numbers are written 1,5 for 1.5",
                         [](CommandLine& cl, const std::string&) { cl.source.csv.decimalComma = true; }),
            switchOption("--header", "the first record holds the legends (as --legend)",
                         [](CommandLine& cl, const std::string&) { cl.source.csv.header = true; }),
            switchOption("--no-header", "the first record holds numbers",
                         [](CommandLine& cl, const std::string&) { cl.source.csv.header = false; }),
            valueOption("--missing", "skip|refuse",
                        "text that is no number: left out and counted as missing, or refused (the default)",
                        [](CommandLine& cl, const std::string& v) { cl.source.csv.skipOtherText = parseMissing(v); },
                        {"skip", "refuse"}),
        }};
    return group;
}

bool isCsvSource(const std::string& name) { return name == "-" || endsWithCsv(name); }

int readPlotSource(Machine& machine, const PlotSource& source, Datafile& datafile, CsvSourceFacts& facts,
                   std::ostream& err)
{
    // Only this branch hands on facts; for a datafile they stay as the caller made them.
    if (isCsvSource(source.name))
        return readCsvSourceFile(machine, source.name, source.standardInput, csvRulesOf(source.options), datafile,
                                 facts, err, source.everyValue);
    const std::string fileName = fileNameOf(source.name);
    if (!machine.files.fileExists(fileName))
        return refuse(err, "zyl: no datafile " + fileName + " in the working folder");
    // The kind is tested before anything is opened, as reading a pipe could wait for a writer that
    // never comes.
    if (!isReadableFile(machine.files, fileName))
        return refuse(err, "zyl: " + fileName + " is not a file to read (a folder, a pipe or a device)");
    if (!parseDatafile(machine.files.readFile(fileName), datafile))
        return refuse(err, "zyl: Datafile not in correct format");
    return batchDone;
}

std::string sourceStem(const std::string& name)
{
    if (name == "-")
        return "STDIN";
    // Colon and backslash end a folder as the slash does, so C:\DATA\RUN1.ZYL gives RUN1.
    const std::size_t start = name.find_last_of(":\\/");
    const std::string leaf = start == std::string::npos ? name : name.substr(start + 1);
    // The cut is at the first dot: "lot.3.csv" gives "lot". Without a dot, find returns npos and
    // the whole leaf is kept.
    return leaf.substr(0, leaf.find('.'));
}

}  // namespace zyl
