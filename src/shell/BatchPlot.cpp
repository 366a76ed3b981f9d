#include "shell/BatchPlot.h"

#include "output/HpglStream.h"
#include "platform/Failure.h"
#include "platform/ScreenImage.h"
#include "plot/DrawPlot.h"
#include "plot/PlotContext.h"
#include "plotmodel/StatisticsBlock.h"
#include "shell/AnalysisJob.h"
#include "shell/BatchJob.h"

namespace zyl {

namespace {

bool toStandardOutput(const PictureFiles& files) { return files.png == "-" || files.pdf == "-" || files.svg == "-"; }

}  // namespace

int runBatchPlot(Machine& machine, const PlotSource& source, const PictureTargets& pictures, std::ostream& out,
                 std::ostream& err, RowLayouts layouts)
{
    PictureFiles files = pictures.files;
    if (!files.png && !files.pdf && !files.svg)
        files.png = sourceStem(source.name) + ".png";
    const PreparedJob prepared = prepareAnalysisJob(machine, source, err);
    if (prepared.status != batchDone)
        return prepared.status;
    const PlotInput input = plotInputOf(*prepared.job);
    if (!picturesAllowed(machine.files, files, pictures.overwrite, err))
        return batchRefused;
    PlotRecords records;
    std::vector<StatisticsText> texts;
    if (files.png) {
        const GlyphTable glyphs = loadGlyphTable();
        PlotContext context(machine, glyphs, input, records);
        StatisticsBlockSteps block(context, texts);
        records = renderPlot(context, &block).records;
        deliverPicture(machine.files, *files.png, encodePng(machine.graphics()), out);
    } else {
        // Only documents: the figures and the statistics block without a
        // picture of the screen.
        texts = statisticsBlockOf(input, records);
    }
    if (files.pdf || files.svg) {
        // The plot as the HP-GL plotter draws it, after the plot the
        // statistics block was read from, as key 1 of the options box would.
        const std::string stream =
            hpglPlot(input, records, {OutputDevice::hpglPlotter, machine.clock.date(), machine.clock.time()});
        const StreamDrawing drawing =
            drawStreamDocuments(stream, StreamKind::hpgl, pictures.paper, files, pictures.documents,
                                [&](const std::string& file, const std::string& bytes) {
                                    deliverPicture(machine.files, file, bytes, out);
                                });
        if (drawing.refusal)
            throw Failure(FailureCode::Unexpected, "the plot's HP-GL at byte " +
                                                       std::to_string(drawing.refusal->offset) + ": " +
                                                       drawing.refusal->reason);
    }

    const bool onError = toStandardOutput(files);
    std::ostream& rows = onError ? err : out;
    for (const std::string& line : statisticsLines(texts, onError ? layouts.err : layouts.out))
        rows << line << '\n';
    tellNotes(*prepared.job, out, err);
    return batchDone;
}

}  // namespace zyl
