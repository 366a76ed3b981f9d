/*
 * Plots a source without a screen: the source becomes a prepared job, the job a plot input, and
 * the input a PNG of the graphics screen, documents made from HP-GL, or both. A given distribution
 * is first fitted to dataset #1, which changes the paper and turns off the histogram and bands.
 * Refusals of the source, the paper or the file names all come before anything is drawn. The
 * statistics block is collected while the PNG is drawn, or computed directly when only documents
 * are wanted, and is printed last.
 */
#include "shell/BatchPlot.h"

#include "datafile/FieldText.h"
#include "output/DocumentInformation.h"
#include "output/HpglStream.h"
#include "platform/Failure.h"
#include "platform/ScreenImage.h"
#include "plot/DrawPlot.h"
#include "plot/PlotContext.h"
#include "plotmodel/ProbabilityPaper.h"
#include "plotmodel/StatisticsBlock.h"
#include "shell/AnalysisJob.h"
#include "shell/BatchJob.h"
#include "shell/BatchStats.h"
#include "stats/NonNormalCapability.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace zyl {

namespace {

bool toStandardOutput(const PictureFiles& files) { return files.png == "-" || files.pdf == "-" || files.svg == "-"; }

std::string figureText(double v)
{
    // Six significant digits without trailing zeros: 1.3333333 gives 1.33333 and 2.50 gives 2.5.
    std::ostringstream text;
    text << std::setprecision(6) << v;
    return text.str();
}

}  // namespace

// Fits the distribution to the values of dataset #1 and builds the PAPER line from the result.
// Exactly one of fit and refusal is filled, so callers test fit and read refusal only when it is
// empty.
PaperChoice paperChoiceOf(DistributionName name, const PlotInput& input)
{
    if (familyOf(name) == DistributionFamily::Gamma)
        return {{}, {}, "the gamma has no probability paper: plot it with another --distribution, or see zyl stats"};
    const Dataset& dataset = input.datafile.dataset(1);
    std::vector<double> values;
    for (int i = 1; i <= dataset.count; ++i)
        values.push_back(dataset.value(i));
    // Each side is set on its own, so a one-sided specification leaves the other limit as it was
    // constructed.
    CapabilityLimits limits;
    if (input.header.limitsGiven() && input.header.lsl)
        limits.lower = *input.header.lsl;
    if (input.header.limitsGiven() && input.header.usl)
        limits.upper = *input.header.usl;
    const FitFigures figures = fitFigures(name, values, limits);
    if (!figures.fit)
        return {{}, {}, std::string(distributionText(name)) + " does not fit dataset #1: " + figures.refusal};
    const Distribution& fit = *figures.fit;
    // Refused only when the scale minimum is not above the fitted threshold and also has no place
    // on the paper (NaN); the normal is exempt. The minimum suggested is never below zero: a
    // threshold of 3.5 gives 3.5, one of -2 gives 0.
    if (!(fit.threshold < input.header.scaleMinimum) && familyOf(name) != DistributionFamily::Normal &&
        std::isnan(paperValue(ProbabilityPaper{fit}, input.header.scaleMinimum)))
        return {{},
                {},
                "the scale minimum lies outside the " + std::string(distributionText(name)) +
                    " paper: give a --min above " + figureText(std::max(fit.threshold, 0.0))};
    std::string line = "PAPER: " + std::string(distributionText(name));
    for (const auto& [parameter, value] : parametersOf(fit))
        line += " " + parameter + " " + figureText(value);
    // A figure the fit could not supply is left out together with its label, so the line may end
    // after the parameters.
    for (const auto& [label, figure] :
         {std::pair{"Pp", figures.capability.pp}, std::pair{"Ppk", figures.capability.ppk}})
        if (figure)
            line += std::string("  ") + label + " " + figureText(*figure);
    return {fit, line, {}};
}

int runBatchPlot(Machine& machine, const PlotSource& source, const PictureTargets& pictures, std::ostream& out,
                 std::ostream& err, RowLayouts layouts, std::optional<DistributionName> distribution)
{
    PictureFiles files = pictures.files;
    if (!files.png && !files.pdf && !files.svg)
        files.png = sourceStem(source.name) + ".png";
    const PreparedJob prepared = prepareAnalysisJob(machine, source, err);
    if (prepared.status != batchDone)
        return prepared.status;
    PlotInput input = plotInputOf(*prepared.job);
    std::string paperLine;
    if (distribution) {
        const PaperChoice paper = paperChoiceOf(*distribution, input);
        if (!paper.fit) {
            err << "zyl plot: " << paper.refusal << '\n';
            return batchRefused;
        }
        input.paper = paper.fit;
        paperLine = paper.line;
        input.settings.histogram = false;
        input.settings.normalityBands = false;
    }
    // Asked once for all the pictures and before any drawing, so a refusal of the second name does
    // not leave the first one written.
    if (!picturesAllowed(machine.files, files, pictures.overwrite, err))
        return batchRefused;
    PlotRecords records;
    std::vector<StatisticsText> texts;
    if (files.png) {
        const GlyphTable glyphs = loadGlyphTable();
        PlotContext context(machine, glyphs, input, records);
        StatisticsBlockSteps block(context, texts);
        // The drawing leaves its picture in the machine's graphics screen and fills texts through
        // the block, so the PNG can be encoded only afterwards. The records are kept for the HP-GL
        // below.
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
        // Only the command line is filled in; the provenance takes the rest from the source and
        // the job.
        StatsRequest request;
        request.arguments = pictures.arguments;
        const Provenance provenance = provenanceOf(machine, source, *prepared.job, request);
        const StreamDrawing drawing = drawStreamDocuments(
            stream, StreamKind::hpgl, pictures.paper, files, pictures.documents,
            [&](const std::string& file, const std::string& bytes) { deliverPicture(machine.files, file, bytes, out); },
            [&](VectorDocument& document) {
                describeDocument(document,
                                 {trim(input.header.title).empty() ? "Probability plot" : trim(input.header.title),
                                  trim(input.header.userId),
                                  "Probability plot of " + (source.name == "-" ? "standard input" : source.name)},
                                 provenance);
            });
        // The stream was made a few lines above and not by the user, so a refusal of it is an
        // unexpected failure and not the status for refused input.
        if (drawing.refusal)
            throw Failure(FailureCode::Unexpected, "the plot's HP-GL at byte " +
                                                       std::to_string(drawing.refusal->offset) + ": " +
                                                       drawing.refusal->reason);
    }

    // One picture on standard output is enough to move the text to err, where it cannot mix with
    // the picture's bytes. The layout moves with it, since the two streams may differ in being a
    // terminal.
    const bool onError = toStandardOutput(files);
    std::ostream& rows = onError ? err : out;
    for (const std::string& line : statisticsLines(texts, onError ? layouts.err : layouts.out))
        rows << line << '\n';
    if (!paperLine.empty())
        rows << paperLine << '\n';
    tellNotes(*prepared.job, out, err);
    return batchDone;
}

}  // namespace zyl
