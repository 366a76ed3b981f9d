#include "plotmodel/PlotStatistics.h"

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "plotmodel/ComparisonLines.h"
#include "plotmodel/PlotPasses.h"
#include "plotmodel/StatisticsRows.h"
#include "stats/ScaleTransform.h"
#include "stats/WeightedSample.h"

namespace zyl {

namespace {

// The plot's passes with every drawing step left out; the rows, intervals
// and comparison are taken as the passes hand them over, when the figures
// of the record are those of the row.
class FigureSteps : public PlotSteps {
public:
    FigureSteps(PlotFigures& figures, PlotStatistics& statistics) : figures_(figures), statistics_(statistics) {}

    bool stopRequested() override { return false; }
    void points(int, const std::vector<PointPlace>&) override {}
    void normalLine(int, const PlotSegment&) override {}
    void normalityBands(int, const std::vector<PlotSegment>&) override {}
    void statisticsHeading(const std::vector<StatisticsText>&) override {}
    void bellCurve(int, const BellCurve&) override {}
    void histogram(int, const std::vector<HistogramBar>&) override {}
    void intervalLines(const std::vector<IntervalSegment>&) override {}
    void statisticsRow(int k, const std::vector<StatisticsText>&) override { statistics_.datasets.push_back(row(k)); }
    void intervalRow(const IntervalRowTexts&) override
    {
        if (figures_.records.intervals.computed)
            statistics_.intervals = figures_.records.intervals;
    }
    void comparison(const ComparisonResult& result) override
    {
        const auto lines = comparisonLines(result, ComparisonTarget::screen);
        statistics_.comparison = ComparisonStatistics{result, lines[1], lines[2]};
    }

private:
    DatasetStatistics row(int k) const
    {
        const Datafile& datafile = figures_.datafile();
        const Dataset& dataset = datafile.dataset(k);
        DatasetStatistics s;
        s.number = k;
        s.frequency = datafile.isFrequency(k);
        s.legend = trim(s.frequency ? datafile.legend(k).substr(1) : datafile.legend(k));
        s.n = datasetSampleSize(datafile, k);
        // As the row shows them (statisticsRow runs just before).
        const RowFigures& row = *figures_.outcome.dataset(k).row;
        s.average = row.average;
        s.sd = row.standardDeviation;
        s.minimum = dataset.minimum;
        s.maximum = row.maximum;
        const PlotLimits& limits = figures_.limits;
        const NormalFit& fit = figures_.fit(k);
        const CapabilityFigures& capability = figures_.records.capability;
        if (dataset.count >= 2 && fit.fitted && capabilityColumnsShown(figures_.input.settings, limits)) {
            if (limits.lowerGiven)
                s.underPercent = capability.percentUnder;
            if (limits.upperGiven)
                s.overPercent = capability.percentOver;
            if (limits.lowerGiven && limits.upperGiven)
                s.cp = capability.cpOf(k);
            s.cpk = capability.cpkOf(k);
        }
        return s;
    }

    PlotFigures& figures_;
    PlotStatistics& statistics_;
};

// The figures beside the plot's, from the row's figures and the fitted line.
void addPeerFigures(const PlotFigures& figures, int confidence, DatasetStatistics& s)
{
    const Datafile& datafile = figures.datafile();
    const std::vector<WeightedValue> sample = weightedSample(datafile, s.number);
    if (const auto values = expandedSample(sample)) {
        s.andersonDarling = andersonDarling(*values);
        s.shapiroWilk = shapiroWilk(*values);
    }
    // From Cp and Cpk before the row clamps them to 0 ... 9.99 (a Cpk of
    // -0.105 has its interval about -0.105, not about 0), at single
    // precision as the row has them, and n as the documents write them, so
    // that a reader who redoes the intervals from figures within the clamp
    // finds the same bounds. A sigma of 0 has no interval.
    const PlotLimits& limits = figures.limits;
    const NormalFit& fit = figures.fit(s.number);
    const double n = shortestDouble(s.n);
    if (s.cp && fit.sigma > 0)
        s.cpInterval = cpInterval(shortestDouble(cpBetween(limits, fit.sigma)), n, confidence);
    if (s.cpk && fit.sigma > 0)
        s.cpkInterval = cpkInterval(shortestDouble(unclampedCpk(fit.mean, fit.sigma, limits)), n, confidence);

    const PlotHeader& header = figures.input.header;
    if (limits.limitsFlag && header.lsl)
        s.ppm.observedUnder = observedPpmBelow(sample, *header.lsl);
    if (limits.limitsFlag && header.usl)
        s.ppm.observedOver = observedPpmAbove(sample, *header.usl);

    if (!fit.fitted || !(fit.sigma > 0) || !limits.limitsFlag)
        return;
    if (limits.lowerGiven)
        s.ppm.expectedUnder = expectedPpmBelow(limits.lower, fit.mean, fit.sigma);
    if (limits.upperGiven)
        s.ppm.expectedOver = expectedPpmAbove(limits.upper, fit.mean, fit.sigma);
    // A target that the scale cannot carry (at or below 0 on a logarithmic
    // one) has no Cpm, as a limit there would be refused.
    const ScaleType type = header.scaleType;
    const std::optional<double> target = header.target;
    const bool onScale = !target || (type == ScaleType::logarithm    ? *target > 0
                                     : type == ScaleType::squareRoot ? *target >= 0
                                                                     : true);
    if (target && onScale && limits.lowerGiven && limits.upperGiven)
        s.cpm = cpm(limits.lower, limits.upper, fit.mean, fit.sigma, scaleTransform(*target, type, *target));
}

}  // namespace

PlotStatistics collectPlotStatistics(PlotFigures& figures)
{
    PlotStatistics statistics;
    const Settings& settings = figures.input.settings;
    statistics.intervalsConfigured = intervalsActive(settings);
    statistics.confidence = settings.confidenceLevel.value_or(95);
    statistics.comparisonConfigured = comparisonActive(settings, figures.datafile());
    preparePlot(figures);
    FigureSteps steps(figures, statistics);
    runDatasetPasses(figures, steps);
    for (DatasetStatistics& s : statistics.datasets)
        addPeerFigures(figures, statistics.confidence, s);
    return statistics;
}

}  // namespace zyl
