/*
 * Turns the steps of a plot's passes into HP-GL statements for the shared writer. In the first
 * pass points sets the pen and symbol mode, and the normal line, the bands or endDataset ends that
 * mode; in the second, beginDataset selects the pen for what follows. Progress steps are mixed in
 * with the statements, and an abort seen by the writer ends the points early.
 */
#include "output/HpglPlotSteps.h"

#include <cmath>

#include "datafile/NumberForm.h"
#include "output/HpglHistogram.h"
#include "plotmodel/ComparisonLines.h"
#include "plotmodel/PlotColours.h"
#include "plotmodel/StatisticsRows.h"

namespace zyl {

namespace {

// Points that close to the last one written are left out.
constexpr float nearby = 2;

std::string pointPair(double x, double y) { return hpglSingle(x) + hpglSingle(y); }

// "VS12;SM;LT...;PA", one end, "PD", the other end's x, a zone tab and its y.
std::string slowLine(std::string_view lineType, const PlotSegment& s, std::string_view after)
{
    std::string statement =
        "VS12;SM;LT" + std::string(lineType) + ";PA" + pointPair(s.x1, s.y1) + "PD" + hpglSingle(s.x2);
    // The tab is worked out from the statement built so far, so it must be added before y.
    statement += zoneTab(statement);
    return statement + hpglSingle(s.y2) + std::string(after);
}

}  // namespace

std::string hpglPen(const PenNumber& pen)
{
    // In the default rounding mode halves go to the even number, so 2.5 selects pen 2.
    return "SP" + hpglInteger(static_cast<long long>(std::nearbyint(pen.get()))) + ";";
}

bool HpglPlotSteps::stopRequested() { return w_.abortCheck(); }

void HpglPlotSteps::beginDataset(int k, PlotPass pass, const DatasetFit& fit)
{
    // The first pass needs no pen here, because points selects it.
    if (pass == PlotPass::first)
        return;
    w_.stepBar();
    w_.line(hpglPen(settings_.pens.dataset(k)));
    // The bell curve's step counts whether or not the curve is written.
    if (fit.lineInside)
        w_.stepBar();
}

void HpglPlotSteps::endSymbols()
{
    w_.line("SM;LT;");
    w_.stepBar();
}

void HpglPlotSteps::endDataset(int, PlotPass pass, const DatasetFit& fit)
{
    // With the normal line or the bands on, their own steps end symbol mode; ending it here too
    // would step the bar once more.
    if (pass == PlotPass::first && fit.lineInside && !settings_.normalLine && !settings_.normalityBands)
        endSymbols();
}

void HpglPlotSteps::points(int k, const std::vector<PointPlace>& places)
{
    for (int i = 0; i < 3; ++i)
        w_.stepBar();
    w_.line(hpglPen(settings_.pens.dataset(k)));
    w_.line("SM" + std::string(datasetSymbol(k)) + ";LT0;SI.2,.2;");
    float lastX = 0, lastY = 0;
    for (const PointPlace& place : places) {
        const auto x = static_cast<float>(place.x), y = static_cast<float>(place.y);
        // Measured from the last place written, not the last one seen: after x 100 at the same y,
        // 101.5 is left out and 102.5 is written.
        if (!(x <= lastX + nearby && y <= lastY + nearby)) {
            w_.line("PA" + pointPair(x, y) + ";");
            lastX = x;
            lastY = y;
        }
        // Asked for left-out places too, so Escape is noticed during a long run of them.
        if (w_.abortCheck())
            return;
    }
    w_.stepBar();
}

void HpglPlotSteps::normalLine(int, const PlotSegment& segment)
{
    w_.line(slowLine("", segment, "PU;VS40;"));
    w_.stepBar();
}

void HpglPlotSteps::normalityBands(int, const std::vector<PlotSegment>& bands)
{
    // With the normal line on, its statement has already sent SM;LT and stepped the bar.
    if (!settings_.normalLine)
        endSymbols();
    for (const PlotSegment& band : bands)
        w_.line(slowLine("2,1", band, "PU;VS40;LT;"));
}

void HpglPlotSteps::bellCurve(int, const BellCurve& curve)
{
    // PD follows the move, so the pen comes down at the first point and the later moves draw.
    for (const PointPlace& point : curve.points)
        w_.line("PA" + pointPair(point.x, point.y) + "PD;");
    w_.line("PU;");
}

void HpglPlotSteps::histogram(int, const std::vector<HistogramBar>& bars)
{
    for (const HistogramBar& bar : bars)
        w_.raw(hpglHistogramBar(bar));
}

void HpglPlotSteps::intervalLines(const std::vector<IntervalSegment>& segments)
{
    for (const IntervalSegment& s : segments)
        w_.line("PA" + pointPair(s.endX, s.endY) + "PD" + pointPair(s.centreX, s.centreY) + "PU;");
}

void HpglPlotSteps::rowTexts(const std::vector<StatisticsText>& texts)
{
    for (const StatisticsText& text : texts)
        w_.raw(hpglRowText(text.x, text.y, text.text));
}

void HpglPlotSteps::statisticsRow(int k, const std::vector<StatisticsText>& texts)
{
    w_.line(hpglPen(settings_.pens.dataset(k)));
    w_.line("SI.18,.22;");
    // The row begins with the dataset's symbol, as on the screen.
    w_.raw(hpglRowText(statisticsColumn::symbol, figures_.rowYOf(k), datasetSymbol(k)));
    rowTexts(texts);
}

void HpglPlotSteps::intervalRow(const IntervalRowTexts& row)
{
    w_.line(hpglPen(settings_.pens.headings));
    w_.raw(hpglRowText(row.label.x, row.label.y, row.label.text));
    w_.line(hpglPen(settings_.pens.dataset(1)));
    rowTexts(row.figures);
}

void HpglPlotSteps::comparison(const ComparisonResult& result)
{
    w_.line(hpglPen(settings_.pens.headings));
    const std::array<std::string, 3> lines = comparisonLines(result, ComparisonTarget::plotter);
    // Lines count from 1 for their height but from 0 in the array.
    for (int line = 1; line <= 3; ++line)
        w_.raw(hpglRowText(statisticsColumn::label, comparisonLineY(line, figures_.input.graphicsMode),
                           lines[static_cast<std::size_t>(line - 1)]));
}

}  // namespace zyl
