/*
 * Runs a plot as a sequence of calls on a PlotSteps object and works out what each call carries.
 * preparePlot() must come first, for it sets the geometry, limits and colours. runPlotPasses()
 * then sends the background and walks the datasets twice: the first pass fits them, places their
 * points and lines and gathers the greatest peak height, and the second scales the bell curves by
 * that height and computes the figures. PlotFigures carries the state between the passes. A stop
 * request seen by either pass ends the run with the outcome marked unfinished.
 */
#include "plotmodel/PlotPasses.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "datafile/FieldText.h"

#include "plotmodel/ComparisonLines.h"
#include "plotmodel/StatisticsRows.h"

namespace zyl {

namespace {

bool normalLineOn(const PlotFigures& figures) { return figures.input.settings.normalLine; }

bool lineInsideScale(const PlotFigures& figures, const NormalFit& fit)
{
    // Uses fitMinT and fitMaxT, not scaleMinT and scaleMaxT, because a fit lies in the datafile's
    // own transform even when a paper is in use.
    return !lineOutsideScale(fit, figures.geometry.fitMinT, figures.geometry.fitMaxT);
}

bool firstPass(PlotFigures& figures, PlotSteps& steps)
{
    const Datafile& datafile = figures.datafile();
    const Settings& settings = figures.input.settings;
    BlomQuantiles quantiles;
    for (int k = 1; k <= datasetCount; k = nextDataset(figures, k)) {
        if (steps.stopRequested())
            return false;
        if (datafile.dataset(k).count == 0)
            continue;
        const std::vector<PlotPoint> points = plotPoints(datafile, k, quantiles);
        DatasetOutcome& drawn = figures.outcome.dataset(k);
        // A raw dataset's values are kept in the order of its points for histogramOf(). A
        // frequency dataset gets none, and histogramOf() then counts it unchanged.
        if (!datafile.isFrequency(k)) {
            drawn.sortedValues.emplace();
            for (const PlotPoint& point : points)
                drawn.sortedValues->push_back(point.value);
        }
        NormalFit& fit = figures.fit(k);
        if (datafile.dataset(k).count >= 2) {
            const DatasetLine line = fitDataset(datafile, k, points, figures.input.header.scaleType,
                                                figures.input.c4Correction, figures.sigmaScale());
            fit = line.fit;
            drawn.estimates = line.estimates;
        }
        const bool lineInside = fit.fitted && lineInsideScale(figures, fit);
        steps.beginDataset(k, PlotPass::first, {fit, lineInside});
        steps.points(k, pointPlaces(points, figures.geometry));
        if (figures.geometry.paper) {
            // The paper's fit is dataset #1's.
            if (k == 1)
                steps.normalLine(k, normalLineSegment(fit, figures.geometry));
        } else if (lineInside) {
            if (settings.normalLine)
                steps.normalLine(k, normalLineSegment(fit, figures.geometry));
            if (settings.normalityBands)
                steps.normalityBands(k, normalityBandsOf(figures, k));
            // Without spread there is no bell curve, so such a fit must not take part in the
            // common peak height.
            if (fit.sigma > 0)
                updatePeakHeight(figures.maxPeakHeight, fit, figures.geometry.fitMinT, figures.geometry.fitMaxT);
        }
        steps.endDataset(k, PlotPass::first, {fit, lineInside});
    }
    return true;
}

// %UNDER, %OVER, Cp and Cpk of dataset k, and for dataset #1 its intervals.
void computeFigures(PlotFigures& figures, PlotSteps& steps, int k, bool lineInside)
{
    const NormalFit& fit = figures.fit(k);
    PlotRecords& records = figures.records;
    const bool normalLine = normalLineOn(figures);
    const Settings& settings = figures.input.settings;
    const bool intervals = k == 1 && intervalsActive(settings);
    if (!lineInside) {
        capabilityFigures(fit, figures.limits, normalLine, k, records.capability);
        return;
    }
    // These go into the capability record first, because the branch below may copy them from there
    // into the intervals.
    if (fit.sigma == 0)
        zeroDeviationFigures(fit, figures.limits, k, records.capability);
    const float n = datasetSampleSize(figures.datafile(), k);
    // With intervals active and more than one value, dataset #1 takes this branch even when sigma
    // is 0; the copy below serves the other cases of zero deviation.
    if (intervals && n > 1 && fit.sigma >= 0) {
        IntervalInputs inputs;
        inputs.confidence = settings.confidenceLevel.value_or(95);
        inputs.sampleSize = n;
        inputs.fit = fit;
        inputs.limits = figures.limits;
        inputs.normalLine = normalLine;
        if (computeIntervals(inputs, records.capability, records.intervals))
            steps.intervalLines(intervalLinesOf(figures));
    } else if (fit.sigma == 0) {
        copyZeroDeviationFigures(records.capability, k, records.intervals);
    }
    capabilityFigures(fit, figures.limits, normalLine, k, records.capability);
}

bool secondPass(PlotFigures& figures, PlotSteps& steps)
{
    const Datafile& datafile = figures.datafile();
    const PlotGeometry& geometry = figures.geometry;
    for (int k = 1; k <= datasetCount; k = nextDataset(figures, k)) {
        if (steps.stopRequested())
            return false;
        if (datasetSampleSize(datafile, k) == 0)
            continue;
        // Until this plot computes them, the interval bounds in the record
        // belong to an earlier plot, which the interval rows are not to show.
        if (k == 1 && intervalsActive(figures.input.settings))
            figures.records.intervals.computed = false;
        NormalFit& fit = figures.fit(k);
        // Datasets without a line (one value, or a frequency dataset with a
        // single class) have no curve, no histogram and no figures.
        const bool fitted = fit.fitted;
        const bool lineInside = fitted && lineInsideScale(figures, fit);
        steps.beginDataset(k, PlotPass::second, {fit, lineInside});
        if (lineInside) {
            // Cut in place to the scale, so the curve spans just the visible part. This must wait
            // until the first pass has drawn the normal line, for normalLineSegment() tells from
            // the uncut ends whether the line leaves through a side or through the bottom and top.
            fit.lowEnd = std::max(fit.lowEnd, geometry.fitMinT);
            fit.highEnd = std::min(fit.highEnd, geometry.fitMaxT);
            double peakY = 0;
            if (fit.sigma > 0) {
                // Computed even when the curve is not drawn, because its peak is handed to the
                // histogram; with sigma 0 that value stays 0.
                const BellCurve curve = bellCurveOf(fit, geometry, figures.maxPeakHeight, steps.bellCurveSteps());
                peakY = curve.peakY;
                if (normalLineOn(figures) && !geometry.paper)
                    steps.bellCurve(k, curve);
            }
            if (figures.input.settings.histogram)
                steps.histogram(k, histogramOf(figures, k, peakY));
        }
        // The figures come before the row, which reads them from the records. The row is sent for
        // a dataset without a fit too.
        if (fitted)
            computeFigures(figures, steps, k, lineInside);
        statisticsRowSteps(figures, steps, k);
        steps.endDataset(k, PlotPass::second, {fit, lineInside});
        // Dataset 2 ends the walk when the comparison is active, and by now both datasets are
        // fitted. With intervals active the walk goes from 1 to 4, so no comparison is made.
        if (k == 2 && comparisonActive(figures.input.settings, datafile))
            if (const auto result = comparisonOf(figures))
                steps.comparison(*result);
    }
    return true;
}

ComparisonSample sampleOf(const PlotFigures& figures, int k)
{
    const NormalFit& fit = figures.fit(k);
    return {datasetSampleSize(figures.datafile(), k), fit.mean, fit.sigma};
}

}  // namespace

bool comparisonActive(const Settings& settings, const Datafile& datafile)
{
    return settings.comparison && datafile.dataset(1).count > 1 && datafile.dataset(2).count > 1;
}

// Gives the order of both passes, which must agree so that the second finds the fits of the first.
// Active intervals take precedence: 1, 4, 5. An active comparison without them stops after 2 by
// returning a number past the last dataset. Otherwise the datasets follow one another.
int nextDataset(const PlotFigures& figures, int k)
{
    const Settings& settings = figures.input.settings;
    if (k == 1 && intervalsActive(settings))
        return 4;
    if (k == 2 && comparisonActive(settings, figures.datafile()))
        return datasetCount + 1;
    return k + 1;
}

void prepareColours(PlotFigures& figures)
{
    figures.colours = plotColours(figures.input.settings.pens, figures.input.colourDisplay);
}

void prepareFigures(PlotFigures& figures)
{
    const PlotInput& input = figures.input;
    // The outcome starts afresh, but records is not reset here, so its contents carry over from
    // plot to plot until the second pass overwrites them.
    figures.outcome = {};
    const int sigmaScale = input.settings.sigmaScale.get();
    figures.geometry =
        plotGeometry(input.header, sigmaScale, input.paper ? probabilityPaper(*input.paper, sigmaScale) : std::nullopt);
    figures.fits = {};
    // updatePeakHeight() carries this from dataset to dataset, so a greater height left from an
    // earlier plot would flatten the new curves.
    figures.maxPeakHeight = 0;
    for (int k = 1; k <= datasetCount; ++k)
        figures.rowY[static_cast<std::size_t>(k)] = statisticsRowY(k, input.graphicsMode);
    figures.limits = plotLimits(input.header);
}

void preparePlot(PlotFigures& figures)
{
    prepareColours(figures);
    prepareFigures(figures);
}

PlotOutcome runPlotPasses(PlotFigures& figures, PlotSteps& steps)
{
    figures.outcome.finished = false;
    // The chain stops at the first step that returns false, and the arguments of the later steps
    // are then not even computed. Its order is the drawing order.
    const bool background = steps.frame() && steps.grid(plotGridOf(figures.geometry)) &&
                            steps.probabilityAxis(probabilityTicksOf(figures.geometry, figures.input.graphicsMode)) &&
                            steps.sigmaAxis(sigmaAxisOf(figures.geometry)) && steps.axisTitles(axisTitlesOf(figures)) &&
                            steps.titles(plotTitlesOf(figures)) && steps.limits(limitMarksOf(figures));
    if (!background) {
        figures.outcome.records = figures.records;
        return figures.outcome;
    }
    return runDatasetPasses(figures, steps);
}

// Can run without the background steps, on figures already prepared. The second pass starts if the
// first ran to its end, since it needs the greatest peak height of the datasets. The records are
// handed back even after a stop.
PlotOutcome runDatasetPasses(PlotFigures& figures, PlotSteps& steps)
{
    figures.outcome.finished = false;
    if (firstPass(figures, steps)) {
        steps.statisticsHeading(statisticsHeadingOf(figures));
        figures.outcome.finished = secondPass(figures, steps);
    }
    figures.outcome.records = figures.records;
    return figures.outcome;
}

void statisticsRowSteps(PlotFigures& figures, PlotSteps& steps, int k)
{
    steps.statisticsRow(k, statisticsRowOf(figures, k));
    if (k == 1 && intervalRowsShown(figures.datafile(), figures.input.settings))
        for (const IntervalRowTexts& row : intervalRowsOf(figures))
            steps.intervalRow(row);
}

PlotGrid plotGridOf(const PlotGeometry& geometry)
{
    PlotGrid grid;
    const double range = geometry.scaleMax - geometry.scaleMin;
    // Divisions are even in data units and transformed afterwards, so a non-linear scale spaces
    // the lines unevenly. The ends are left out, which gives 49 fine and 9 coarse lines, with
    // every fifth fine line on a coarse one. On a linear 0 to 10 scale the third coarse line lies
    // at 100 + 3 * 42 = 226.
    for (const auto& [divisions, xs] : {std::pair{50, &grid.fineX}, std::pair{10, &grid.coarseX}})
        for (int j = 1; j < divisions; ++j)
            xs->push_back(geometry.xOf(geometry.transform(geometry.scaleMin + range * j / divisions)));
    const int s = geometry.sigmaScale;
    for (const double percent : fineTicks(s)) {
        const double z = normalQuantile(percent / 100);
        // The place goes through the paper, while the range test uses the plain normal quantile. A
        // tick outside -S to S would be kept and flagged here, whereas probabilityTicksOf() drops
        // it.
        grid.fineTicks.push_back({geometry.yOf(geometry.onPaper(z)), -s <= z && z <= s});
    }
    return grid;
}

std::vector<ProbabilityTick> probabilityTicksOf(const PlotGeometry& geometry, int graphicsMode)
{
    const int s = geometry.sigmaScale;
    std::vector<ProbabilityTick> ticks;
    for (const double percent : coarseTicks()) {
        const double z = normalQuantile(percent / 100);
        // With S = 3 this drops .01, .05, 99.95 and 99.99, whose quantiles lie beyond 3.2 on
        // either side; .2 and 99.8, at about 2.88, stay.
        if (z < -s || z > s)
            continue;
        ticks.push_back({percent, geometry.yOf(geometry.onPaper(z)), probabilityLabelsShown(percent, s, graphicsMode)});
    }
    return ticks;
}

SigmaAxis sigmaAxisOf(const PlotGeometry& geometry)
{
    const int s = geometry.sigmaScale;
    SigmaAxis axis;
    // Counting in whole steps hits both ends exactly: S = 3 gives 13 half ticks and 7 whole ones.
    // The places are plain z values and do not pass through onPaper().
    for (int i = 0; i <= 4 * s; ++i)
        axis.halfTicks.push_back(geometry.yOf(i / 2.0 - s));
    for (int i = 0; i <= 2 * s; ++i)
        axis.ticks.push_back({geometry.yOf(i - s), i - s});
    return axis;
}

AxisTitles axisTitlesOf(const PlotFigures& figures)
{
    const PlotHeader& header = figures.input.header;
    return {header.scaleTypeText, valueAxisLabels(figures.geometry, header.labelFormat), trim(header.scaleHeading)};
}

PlotTitles plotTitlesOf(const PlotFigures& figures)
{
    const PlotHeader& header = figures.input.header;
    return {header.title, header.description1, header.description2, header.userId, statisticsHeadingOf(figures)};
}

std::vector<LimitMark> limitMarksOf(const PlotFigures& figures)
{
    const PlotGeometry& geometry = figures.geometry;
    const PlotLimits& limits = figures.limits;
    const PlotHeader& header = figures.input.header;
    std::vector<LimitMark> marks;
    if (!limits.limitsFlag)
        return marks;
    for (const auto& [given, limit, name] :
         {std::tuple{limits.lowerGiven, limits.lower, "LSL"}, std::tuple{limits.upperGiven, limits.upper, "USL"}}) {
        // The limits are kept in the datafile's transform; a paper places
        // them by its own.
        const std::optional<float> raw = std::string_view(name) == "LSL" ? header.lsl : header.usl;
        const double at = geometry.paper && raw ? geometry.transform(*raw) : limit;
        // A limit beyond the scale gets no mark, instead of one at the edge; a limit exactly on an
        // end is kept.
        if (given && geometry.scaleMinT <= at && at <= geometry.scaleMaxT)
            marks.push_back({geometry.xOf(at), name});
    }
    return marks;
}

std::vector<PointPlace> pointPlaces(const std::vector<PlotPoint>& points, const PlotGeometry& geometry)
{
    const int s = geometry.sigmaScale;
    // In single precision a value equal to the limit still counts as on the scale: .1 as a float
    // is slightly above .1 as a double and would otherwise exceed a maximum of .1.
    const auto scaleMin = static_cast<float>(geometry.scaleMin);
    const auto scaleMax = static_cast<float>(geometry.scaleMax);
    std::vector<PointPlace> places;
    for (const PlotPoint& point : points) {
        if (point.value < scaleMin || point.value > scaleMax || point.z < -s || point.z > s)
            continue;
        const double x = geometry.xOf(geometry.transform(point.value));
        if (x < plotArea::left || x > plotArea::right)
            continue;
        places.push_back({x, geometry.yOf(geometry.onPaper(point.z))});
    }
    return places;
}

namespace {

// The fitted distribution on its paper: straight from where it crosses -S
// to where it crosses S, cut at the left and right edge.
PlotSegment paperLineSegment(const PlotGeometry& geometry)
{
    const ProbabilityPaper& paper = *geometry.paper;
    const int s = geometry.sigmaScale;
    // The probability below -S, about .00135 for S = 3, is turned into the value at which the fit
    // reaches it, and that value into x through the paper.
    const double lowX = geometry.xOf(paperValue(paper, quantile(paper.fit, cdf(Distribution{}, -s))));
    const double highX = geometry.xOf(paperValue(paper, quantile(paper.fit, cdf(Distribution{}, s))));
    // Interpolates from the bottom at lowX to the top at highX. With lowX 40 and highX 460 the
    // left edge gives 250 + 60 * 550 / 420, about 328.6. Taking y from the clamped x keeps the
    // slope of the line.
    const auto yAt = [&](double x) {
        return plotArea::bottom + (x - lowX) * (plotArea::top - plotArea::bottom) / (highX - lowX);
    };
    const double x1 = std::clamp(lowX, plotArea::left, plotArea::right);
    const double x2 = std::clamp(highX, plotArea::left, plotArea::right);
    return {x1, yAt(x1), x2, yAt(x2)};
}

}  // namespace

PlotSegment normalLineSegment(const NormalFit& fit, const PlotGeometry& geometry)
{
    // On a paper the fit argument is not used; the paper's own fit is drawn.
    if (geometry.paper)
        return paperLineSegment(geometry);
    PlotSegment line{plotArea::left, 0, plotArea::right, 0};
    // A low end on the scale starts the line at the bottom, where z is -S. Otherwise it starts on
    // the left edge at the z of the scale minimum: mean 5, sigma 1, S = 3 and T(min) = 3 give z =
    // -2 and a y of about 341.7. The high end mirrors this with the top and the right edge.
    if (fit.lowEnd >= geometry.scaleMinT) {
        line.x1 = geometry.xOf(fit.lowEnd);
        line.y1 = plotArea::bottom;
    } else {
        line.y1 = geometry.yOf((geometry.scaleMinT - fit.mean) / fit.sigma);
    }
    if (fit.highEnd <= geometry.scaleMaxT) {
        line.x2 = geometry.xOf(fit.highEnd);
        line.y2 = plotArea::top;
    } else {
        line.y2 = geometry.yOf((geometry.scaleMaxT - fit.mean) / fit.sigma);
    }
    return line;
}

std::vector<PlotSegment> normalityBandsOf(const PlotFigures& figures, int k)
{
    std::vector<PlotSegment> bands;
    const float halfWidth = normalityBandHalfWidth(datasetSampleSize(figures.datafile(), k));
    // A half width of -1 marks a sample size without bands, so the result is empty.
    if (halfWidth == -1)
        return bands;
    for (const double shift : {static_cast<double>(halfWidth), -static_cast<double>(halfWidth)})
        if (const auto band = normalityBand(figures.fit(k), shift, figures.geometry))
            bands.push_back(*band);
    return bands;
}

BellCurve bellCurveOf(const NormalFit& fit, const PlotGeometry& geometry, float maxPeakHeight, int steps)
{
    BellCurve curve;
    const double step = (fit.highEnd - fit.lowEnd) / steps;
    // Ends that coincide or cross give a single point at highEnd.
    const int taken = step > 0 ? steps : 0;
    for (int i = 0; i <= taken; ++i) {
        const double u = i == taken ? fit.highEnd : fit.lowEnd + step * i;
        // The band is 110 high, so a curve of the greatest height rises to 920 and one half as
        // high to 865.
        const double y = (curveHeight(u, fit.mean, fit.sigma) / maxPeakHeight) * 110 + plotArea::bandBottom;
        curve.points.push_back({geometry.xOf(u), y});
        curve.peakY = std::max(curve.peakY, y);
    }
    return curve;
}

std::vector<HistogramBar> histogramOf(const PlotFigures& figures, int k, double peakY)
{
    const Datafile& datafile = figures.datafile();
    // The cells take a raw dataset's values in ascending order, as its
    // points were placed.
    Dataset counted = datafile.dataset(k);
    // Entry 0 of values is left untouched, hence the + 1. The sorted values go into a copy, since
    // a plot must not change the datafile.
    if (const auto& sorted = figures.outcome.dataset(k).sortedValues)
        std::copy(sorted->begin(), sorted->end(), counted.values.begin() + 1);
    const HistogramCells cells = countHistogram(counted, datafile.isFrequency(k), figures.geometry.valueAxis());
    return histogramBars(cells, static_cast<float>(peakY));
}

std::vector<IntervalSegment> intervalLinesOf(const PlotFigures& figures)
{
    return intervalSegments(figures.records.intervals, figures.sigmaScale(), figures.geometry.scaleMinT,
                            figures.geometry.scaleMaxT);
}

std::vector<StatisticsText> statisticsHeadingOf(const PlotFigures& figures)
{
    const bool capability = capabilityColumnsShown(figures.input.settings, figures.limits);
    return {{statisticsColumn::symbol, statisticsHeadingY, "FILE: " + figures.input.datafileName},
            {statisticsColumn::heading, statisticsHeadingY,
             statisticsColumnHeading(figures.input.c4Correction, capability)}};
}

std::vector<StatisticsText> statisticsRowOf(PlotFigures& figures, int k)
{
    const Datafile& datafile = figures.datafile();
    DatasetOutcome& drawn = figures.outcome.dataset(k);
    // Also stores the row's figures in the outcome, which is why figures is not const here. The
    // estimates come from the first pass.
    drawn.row =
        statisticsRowFigures(datafile.dataset(k), datafile.isFrequency(k), figures.input.c4Correction, drawn.estimates);
    const StatisticsRowSource source{datafile,       figures.input.header.scaleType, figures.input.settings,
                                     figures.limits, figures.records.capability,     figures.fit(k).fitted};
    return statisticsRowTexts(source, *drawn.row, k, figures.rowYOf(k));
}

std::vector<IntervalRowTexts> intervalRowsOf(const PlotFigures& figures)
{
    const StatisticsRowSource source{figures.datafile(), figures.input.header.scaleType, figures.input.settings,
                                     figures.limits, figures.records.capability};
    std::vector<IntervalRowTexts> rows;
    for (const IntervalRow row : {IntervalRow::min, IntervalRow::max})
        rows.push_back(
            intervalRowTexts(source, figures.records.intervals, row, intervalRowY(row, figures.input.graphicsMode)));
    return rows;
}

std::optional<ComparisonResult> comparisonOf(const PlotFigures& figures)
{
    // Means and sigmas come from the fits, so both datasets must have been through the first pass.
    return compareDatasets(sampleOf(figures, 1), sampleOf(figures, 2));
}

}  // namespace zyl
