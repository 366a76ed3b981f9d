#include "shell/BatchPlot.h"

#include "datafile/ConfigurationFile.h"
#include "datafile/DatafileFormat.h"
#include "datafile/DatafileIo.h"
#include "datafile/FieldText.h"
#include "output/HpglStream.h"
#include "platform/Failure.h"
#include "platform/ScreenImage.h"
#include "plot/DrawPlot.h"
#include "plot/PlotContext.h"
#include "plotmodel/ScaleChecks.h"
#include "plotmodel/StatisticsBlock.h"
#include "shell/BatchJob.h"
#include "shell/ProgramState.h"
#include "stats/SummaryStatistics.h"

namespace zyl {

namespace {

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

// The datafile's own name, without drive, folders and extension: the
// picture of C:RAW or SUB\RAW.ZYL is RAW.png in the working folder.
std::string datafileStem(const std::string& name)
{
    const std::size_t start = name.find_last_of(":\\/");
    const std::string leaf = start == std::string::npos ? name : name.substr(start + 1);
    return leaf.substr(0, leaf.find('.'));
}

}  // namespace

int prepareBatchPlot(Machine& machine, const std::string& name, ProgramState& state, std::ostream& err)
{
    const std::string fileName = fileNameOf(name);
    if (!machine.files.fileExists(fileName)) {
        err << "zyl: no datafile " << fileName << " in the working folder\n";
        return batchRefused;
    }
    if (!parseDatafile(machine.files.readFile(fileName), state.datafile)) {
        err << "Datafile not in correct format\n";
        return batchRefused;
    }
    state.datafileLoaded = true;
    state.currentDatafileName = upperCase(datafileStem(name));
    state.configuration = loadConfiguration(machine.files);
    state.c4Correction = c4CorrectionOf(state.configuration);

    const PlotSettingsCheck check = checkPlotSettings(state.datafile);
    if (check.refusal) {
        err << joinLines(check.refusal->lines) << '\n';
        return batchRefused;
    }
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
    computeStandardDeviations(state.datafile, state.c4Correction);
    return batchDone;
}

namespace {

int plot(Machine& machine, const std::string& name, const PlotPictures& pictures, std::ostream& out, std::ostream& err)
{
    auto state = std::make_unique<ProgramState>();
    if (const int status = prepareBatchPlot(machine, name, *state, err))
        return status;
    PlotRecords records;
    std::vector<StatisticsText> texts;
    const PictureFiles& files = pictures.files;
    if (files.png || (!files.pdf && !files.svg)) {
        const GlyphTable glyphs = loadGlyphTable();
        PlotContext context(machine, glyphs, plotInputOf(*state), records, &texts);
        renderPlot(context);
        machine.files.replaceHostFile(files.png.value_or(datafileStem(name) + ".png"), encodePng(machine.graphics()));
    } else {
        // Only documents: the figures and the statistics block without a
        // picture of the screen.
        texts = statisticsBlockOf(plotInputOf(*state), records);
    }
    if (files.pdf || files.svg) {
        // The plot as the HP-GL plotter draws it, after the plot the
        // statistics block was read from, as key 1 of the options box would.
        const std::string stream = hpglPlot(plotInputOf(*state), records,
                                            {OutputDevice::hpglPlotter, machine.clock.date(), machine.clock.time()});
        const StreamDrawing drawing =
            writeStreamDocuments(machine.files, stream, StreamKind::hpgl, pictures.paper, files, pictures.documents);
        if (drawing.refusal)
            throw Failure(FailureCode::Unexpected, "the plot's HP-GL at byte " +
                                                       std::to_string(drawing.refusal->offset) + ": " +
                                                       drawing.refusal->reason);
    }

    for (const std::string& line : statisticsLines(texts))
        out << line << '\n';
    return batchDone;
}
}  // namespace

int runBatchPlot(Machine& machine, const std::string& name, const PlotPictures& pictures, std::ostream& out,
                 std::ostream& err)
{
    return runBatchVerb(err, [&] { return plot(machine, name, pictures, out, err); });
}

}  // namespace zyl
