#include "shell/BatchSource.h"

#include <iterator>
#include <stdexcept>

#include "datafile/ConfigurationFile.h"
#include "datafile/CsvFiles.h"
#include "datafile/DatafileFormat.h"
#include "datafile/DatafileIo.h"
#include "datafile/FieldText.h"
#include "datafile/FileChecks.h"
#include "plotmodel/AutomaticScale.h"
#include "plotmodel/ScaleChecks.h"
#include "shell/BatchJob.h"
#include "shell/CommandLine.h"
#include "shell/ProgramState.h"
#include "stats/SummaryStatistics.h"

namespace zyl {

namespace {

int refuse(std::ostream& err, const std::string& message)
{
    err << message << '\n';
    return batchRefused;
}

// The box's lines as one line of text.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const auto& line : lines) {
        const std::string t = trim(line);
        if (!t.empty())
            joined += (joined.empty() ? "" : " ") + t;
    }
    return joined;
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

// The numbers of a comma-separated source into the state's datafile: the
// columns of its first record as datasets unless --datasets says, 2000
// records at most (the cut told on err).
int importCsvSource(Machine& machine, const PlotSource& source, ProgramState& state, std::ostream& err)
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
    const CsvImport imported = importCsv(items, datasets, source.options.legend, state.datafile);
    if (imported.recordsLeftOut > 0)
        err << "zyl: " << importCutMessage(imported) << '\n';
    return batchDone;
}

int readSource(Machine& machine, const PlotSource& source, ProgramState& state, std::ostream& err)
{
    if (isCsvSource(source.name))
        return importCsvSource(machine, source, state, err);
    const std::string fileName = fileNameOf(source.name);
    if (!machine.files.fileExists(fileName))
        return refuse(err, "zyl: no datafile " + fileName + " in the working folder");
    if (!parseDatafile(machine.files.readFile(fileName), state.datafile))
        return refuse(err, "Datafile not in correct format");
    return batchDone;
}

void takeAutomaticScale(Datafile& datafile, std::ostream& err)
{
    if (!scaleLeftBlank(datafile))
        return;
    const auto scale = automaticScale(datafile);
    if (!scale)
        return;  // the checks below refuse the blank scale
    datafile.description = withAutomaticScale(datafile.description, *scale);
    const std::string decimals = trim(datafile.text(line::scaleDecimals));
    err << "zyl: scale " << scale->minimum << " to " << scale->maximum << ", " << decimals
        << (decimals == "1" ? " decimal place, " : " decimal places, ") << trim(datafile.text(line::scaleType))
        << ", worked out from the numbers\n";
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

std::string sourceStem(const std::string& name)
{
    if (name == "-")
        return "STDIN";
    const std::size_t start = name.find_last_of(":\\/");
    const std::string leaf = start == std::string::npos ? name : name.substr(start + 1);
    return leaf.substr(0, leaf.find('.'));
}

int prepareBatchPlot(Machine& machine, const PlotSource& source, ProgramState& state, std::ostream& err)
{
    if (const int status = readSource(machine, source, state, err))
        return status;
    const HeaderLines header = applyHeaderOptions(source.header, state.datafile.description);
    if (header.refusal)
        return refuse(err, "zyl: " + *header.refusal);
    state.datafile.description = header.lines;
    state.datafileLoaded = true;
    state.currentDatafileName = upperCase(sourceStem(source.name));
    state.configuration = loadConfiguration(machine.files);
    state.c4Correction = c4CorrectionOf(state.configuration);

    takeAutomaticScale(state.datafile, err);
    const PlotSettingsCheck check = checkPlotSettings(state.datafile);
    state.datafile.description = check.description;
    if (check.refusal)
        return refuse(err, joinLines(check.refusal->lines));
    state.scaleSettings = check.settings;

    if (machine.screen.setGraphicsMode(12)) {
        state.graphicsMode = 12;
    } else if (machine.screen.setGraphicsMode(9)) {
        state.graphicsMode = 9;
        state.colourDisplay = machine.screen.colourAvailable(15);
    } else {
        // As in a session: the program cannot start, which is no refusal.
        err << "ZYL V3.30 REQUIRES EGA COLOR MONITOR\n";
        return batchFailed;
    }
    // The summary under the main menu computes the deviations before every plot.
    state.datafile = withStandardDeviations(state.datafile, state.c4Correction);
    return batchDone;
}

}  // namespace zyl
