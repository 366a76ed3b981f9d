/*
 * Turns the values of one dataset into bars below a given peak and sends each bar either to a
 * plotter as HP-GL or to the screen as three strokes. Both outputs work from the same cells and
 * heights.
 */
#include "plot/HistogramDrawing.h"

#include "datafile/NumberForm.h"

namespace zyl {

std::string hpglHistogramBar(const HistogramBar& bar) {
    // The cast drops any fraction of the base. No separator is put between the numbers, so keeping
    // them apart rests on the number form.
    const std::string base = numberFormInteger(static_cast<long long>(histogramBase));
    return "PA" + numberFormSingle(bar.left) + base + "PD" + numberFormSingle(bar.left) +
           numberFormSingle(bar.top) + numberFormSingle(bar.right) + numberFormSingle(bar.top) +
           numberFormSingle(bar.right) + base + "PU;\r\n";
}

void drawHistogram(PlotContext& context, int k, double peakY, OutputPort* plotter) {
    const Datafile& datafile = context.datafile();
    // Cells are counted along the context's value axis, so its geometry must be set before this
    // call.
    const HistogramCells cells =
        countHistogram(datafile.dataset(k), datafile.isFrequency(k), context.geometry.valueAxis());
    const int colour = context.colours.datasetColour(k);
    for (const HistogramBar& bar : histogramBars(cells, static_cast<float>(peakY))) {
        if (plotter) {
            plotter->write(hpglHistogramBar(bar));
            continue;
        }
        GraphicsScreen& g = context.graphics();
        g.line(bar.left, histogramBase, bar.left, bar.top, colour);
        g.line(bar.left, bar.top, bar.right, bar.top, colour);
        g.line(bar.right, histogramBase, bar.right, bar.top, colour);
    }
}

}  // namespace zyl
