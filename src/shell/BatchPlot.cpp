#include "shell/BatchPlot.h"

#include "datafile/ConfigurationFile.h"
#include "datafile/DatafileFormat.h"
#include "datafile/DatafileIo.h"
#include "datafile/FieldText.h"
#include "platform/Failure.h"
#include "platform/ScreenImage.h"
#include "plot/DrawPlot.h"
#include "plot/PlotContext.h"
#include "plotmodel/ScaleChecks.h"
#include "plotmodel/StatisticsText.h"
#include "shell/BatchJob.h"
#include "shell/ProgramState.h"
#include "stats/SummaryStatistics.h"

namespace zyl {

namespace {
constexpr int plotted = 0, failed = 1, refused = 2;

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

int plot(Machine& machine, const std::string& name, const std::optional<std::string>& pngFile,
         std::ostream& out, std::ostream& err)
{
    const bool hasExtension = name.find('.') != std::string::npos;
    const std::string fileName = hasExtension ? name : name + datafileExtension;
    const std::string stem = name.substr(0, name.rfind('.'));
    if (!machine.files.fileExists(fileName)) {
        err << "zyl: no datafile " << fileName << " in the working folder\n";
        return refused;
    }
    auto state = std::make_unique<ProgramState>();
    if (!parseDatafile(machine.files.readFile(fileName), state->datafile)) {
        err << "Datafile not in correct format\n";
        return refused;
    }
    state->datafileLoaded = true;
    state->currentDatafileName = upperCase(stem);
    state->configuration = loadConfiguration(machine.files);
    state->c4Correction = c4CorrectionOf(state->configuration);

    const PlotSettingsCheck check = checkPlotSettings(state->datafile);
    if (check.refusal) {
        err << joinLines(check.refusal->lines) << '\n';
        return refused;
    }
    state->scaleSettings = check.settings;

    if (machine.screen.setGraphicsMode(12)) {
        state->graphicsMode = 12;
    } else if (machine.screen.setGraphicsMode(9)) {
        state->graphicsMode = 9;
        state->colourDisplay = machine.screen.colourAvailable(15);
    } else {
        err << "ZYL V3.30 REQUIRES EGA COLOR MONITOR\n";
        return refused;
    }
    // The summary under the main menu computes the deviations before every plot.
    computeStandardDeviations(state->datafile, state->c4Correction);

    const GlyphTable glyphs = loadGlyphTable();
    PlotRecords records;
    std::vector<StatisticsText> texts;
    PlotContext context(machine, glyphs, plotInputOf(*state), records, &texts);
    renderPlot(context);
    writePng(pngFile.value_or(stem + ".png"), machine.graphics());

    for (const std::string& line : statisticsLines(texts))
        out << line << '\n';
    return plotted;
}
}  // namespace

int runBatchPlot(Machine& machine, const std::string& name, const std::optional<std::string>& pngFile,
                 std::ostream& out, std::ostream& err)
{
    return runBatchVerb(err, [&] { return plot(machine, name, pngFile, out, err); });
}

}  // namespace zyl
