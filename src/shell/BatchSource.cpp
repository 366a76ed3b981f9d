#include "shell/BatchSource.h"

#include <iterator>
#include <stdexcept>

#include "datafile/CsvFiles.h"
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
    if (name.size() <= extension.size())
        return false;
    std::string tail = name.substr(name.size() - extension.size());
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == extension;
}

// The numbers of a comma-separated source into the datafile: the
// columns of its first record as datasets unless --datasets says, 2000
// records at most (the cut told on err).
int importCsvSource(Machine& machine, const PlotSource& source, Datafile& datafile, std::ostream& err)
{
    std::string text;
    if (source.name == "-") {
        text.assign(std::istreambuf_iterator<char>(*source.standardInput), std::istreambuf_iterator<char>());
    } else {
        if (!isReadableFile(machine.files, source.name))
            return refuse(err, "zyl: no file " + source.name + " in the working folder");
        text = machine.files.readFile(source.name);
    }
    int datasets = source.options.datasets.value_or(0);
    if (!source.options.datasets) {
        ItemStream first(text, ByteOrderMark::skipped);
        datasets = recordWidth(first, source.options.legend);
    }
    const std::string shownName = source.name == "-" ? "standard input" : source.name;
    if (datasets > datasetCount)
        return refuse(err, "zyl: " + csvTooWideMessage(shownName, datasets));
    ItemStream numbers(text, ByteOrderMark::skipped);
    if (datasets == 0 || !holdsNumber(numbers, source.options.legend ? datasets : 0))
        return refuse(err, "zyl: " + shownName + " holds no number");
    ItemStream items(text, ByteOrderMark::skipped);
    const CsvImport imported = importCsv(items, datasets, source.options.legend, datafile);
    if (imported.recordsLeftOut > 0)
        err << "zyl: " << importCutMessage(imported) << '\n';
    return batchDone;
}

// "1" to "5".
int parseDatasets(const std::string& value)
{
    if (value.size() != 1 || value[0] < '1' || value[0] > '0' + datasetCount)
        throw std::invalid_argument("--datasets must be 1 to " + std::to_string(datasetCount) + ", not \"" + value +
                                    "\"");
    return value[0] - '0';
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

bool isCsvSource(const std::string& name) { return name == "-" || endsWithCsv(name); }

int readPlotSource(Machine& machine, const PlotSource& source, Datafile& datafile, std::ostream& err)
{
    if (isCsvSource(source.name))
        return importCsvSource(machine, source, datafile, err);
    const std::string fileName = fileNameOf(source.name);
    if (!machine.files.fileExists(fileName))
        return refuse(err, "zyl: no datafile " + fileName + " in the working folder");
    if (!parseDatafile(machine.files.readFile(fileName), datafile))
        return refuse(err, "Datafile not in correct format");
    return batchDone;
}

std::string sourceStem(const std::string& name)
{
    if (name == "-")
        return "STDIN";
    const std::size_t start = name.find_last_of(":\\/");
    const std::string leaf = start == std::string::npos ? name : name.substr(start + 1);
    return leaf.substr(0, leaf.find('.'));
}

}  // namespace zyl
