#include "output/HpglStream.h"

#include <cmath>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "output/HpglPlotSteps.h"
#include "plotmodel/PlotPasses.h"
#include "plotmodel/StatisticsRows.h"

namespace zyl {

namespace {

// A number as STR$ writes it: the number form without its trailing blank.
std::size_t numberTextLength(const std::string& numberForm) { return numberForm.size() - 1; }

class HpglPlot {
public:
    HpglPlot(HpglWriter& writer, PlotFigures& figures, const HpglJob& job)
        : w_(writer), f_(figures), job_(job), pens_(figures.settings().pens)
    {}

    void draw()
    {
        for (const auto& step : {&HpglPlot::setUp, &HpglPlot::frame, &HpglPlot::fineGrid, &HpglPlot::coarseGrid,
                                 &HpglPlot::probabilityAxis, &HpglPlot::sigmaTicks, &HpglPlot::dateAndAxisTitles,
                                 &HpglPlot::valueAxisLabels, &HpglPlot::titles, &HpglPlot::limitLines}) {
            (this->*step)();
            if (w_.abortCheck())
                return;
        }
        HpglPlotSteps steps(w_, f_);
        if (!runDatasetPasses(f_, steps) || w_.aborted())
            return;
        w_.line("SP;PA0,0;");
        w_.raw(hpglDeviceReset(job_.device));
    }

private:
    const PlotGeometry& g() const { return f_.geometry; }
    int sigma() const { return f_.sigmaScale(); }
    // x of a value of the measurement axis in data units.
    double xOfValue(double v) const { return g().xOf(g().transform(v)); }
    double valueAt(int k, int divisions) const { return g().scaleMin + (g().scaleMax - g().scaleMin) * k / divisions; }

    void setUp()
    {
        if (job_.device == OutputDevice::laserJet3)
            w_.raw("\x1B&l1O\x1B%0B");
        else if (job_.device == OutputDevice::paintJetHpgl)
            w_.raw("\x1B%-1B");
        w_.line("IN;");
        if (job_.device == OutputDevice::hpglPlotter)
            w_.line("PS4;");
        w_.line("RO90;");
        w_.line("IP;IW;");
        w_.line(job_.device == OutputDevice::laserJet3     ? "SC-20,640,-65,1065;"
                : job_.device == OutputDevice::hpglPlotter ? "SC0,620,-25,1025;"
                                                           : "SC-45,685,-80,1080;");
        w_.line("VS40;");
    }

    void frame()
    {
        w_.line(hpglPen(pens_.border));
        w_.line("PA0,0,PD0,1000,620,1000,620,0,0,0,PU;");
        w_.line("PA0,935,PD310,935,620,935,PU310,1000,PD310,935,PU;");
        w_.line("PA0,161,PD620,161,PU;");
    }

    // Only with a fine-grid colour above 0: then the vertical lines in pairs,
    // one up and one down, and the horizontal lines of the fine tick table
    // there and back.
    void fineGrid()
    {
        if (!(pens_.fineGrid.get() > 0))
            return;
        w_.line(hpglPen(pens_.fineGrid));
        for (int k = 1; k < 50; k += 5)
            for (int first : {k, k + 2}) {
                if (w_.abortCheck())
                    return;
                const std::string up = hpglDouble(xOfValue(valueAt(first, 50)));
                const std::string down = hpglDouble(xOfValue(valueAt(first + 1, 50)));
                w_.line("PA" + up + "250,PD" + up + ",800,PU;");
                w_.line("PA" + down + "800,PD" + down + ",250,PU;");
            }
        const auto ticks = fineTicks(sigma());
        std::size_t next = 0;
        const auto inside = [&](double p) {
            const double z = normalQuantile(p / 100);
            return -sigma() <= z && z <= sigma();
        };
        // Each pass selects the pen before it reads the table, so the pass
        // that meets the table's end still selects it.
        for (;;) {
            if (w_.abortCheck())
                return;
            w_.line(hpglPen(pens_.fineGrid));
            if (next >= ticks.size())
                break;
            double p = ticks[next++];
            if (!inside(p))
                continue;
            const std::string y = hpglSingle(g().yOf(normalQuantile(p / 100)));
            w_.line("PA100," + y + ",PD520," + y + "PU;");
            if (next >= ticks.size())
                break;
            p = ticks[next++];
            if (!inside(p))
                continue;
            const std::string back = hpglSingle(g().yOf(normalQuantile(p / 100)));
            w_.line("PA520," + back + ",PD100," + back + "PU;");
        }
        w_.stepBar();
    }

    void coarseGrid()
    {
        w_.line(hpglPen(pens_.coarseGrid));
        w_.line("PA100,250,PD520,250,520,800,100,800,100,250,PU;");
        w_.line("PA100," + hpglInteger(810) + ",PD520," + hpglInteger(810) + ",PU;");
        w_.stepBar();
        w_.stepBar();
        w_.line(hpglPen(pens_.coarseGrid));
        for (int k = 1; k <= 9; ++k) {
            const std::string x = hpglDouble(xOfValue(valueAt(k, 10)));
            w_.line("PA" + x + "250,PD" + x + ",800,PU;");
        }
        w_.stepBar();
    }

    // A grid line and both percentages for every coarse tick within -S to S.
    void probabilityAxis()
    {
        w_.line("SI.15,.2;");
        for (const double p : coarseTicks()) {
            const double z = normalQuantile(p / 100);
            if (z < -sigma() || z > sigma())
                continue;
            const std::string y = hpglSingle(g().yOf(z));
            const std::string percent = numberFormDouble(p);
            w_.line(hpglPen(pens_.coarseGrid));
            w_.line("PA100," + y + ";");
            w_.line("CP" + hpglDouble(-static_cast<double>(numberTextLength(percent)) - 0.5) + hpglDouble(-0.25) + ";");
            w_.label(percent);
            w_.line("PA100," + y + ",PD520," + y + "PU;");
            w_.line("CP.10,-.25;");
            w_.label(numberFormSingle(static_cast<float>(std::nearbyint(10000 - 100 * p)) / 100.0f));
            if (w_.abortCheck())
                return;
        }
        w_.stepBar();
    }

    // Half-sigma ticks, then the sigma ticks with their labels.
    void sigmaTicks()
    {
        const int s = sigma();
        w_.line(hpglPen(pens_.border));
        for (int j = 0; j <= 4 * s; ++j) {
            const std::string y = hpglSingle(g().yOf(j / 2.0 - s));
            w_.line("PA615," + y + ",PD620," + y + ",PU;");
        }
        for (int j = 0; j <= 2 * s; ++j) {
            const std::string y = hpglSingle(g().yOf(j - s));
            const std::string label = numberFormSingle(static_cast<float>(j - s));
            w_.line("PA611," + y + ",PD620," + y + ",PU;");
            w_.line("CP" + hpglDouble(-static_cast<double>(numberTextLength(label)) - 1.5) + hpglDouble(-0.25) + ";");
            w_.label(label);
            if (w_.abortCheck())
                return;
        }
        w_.stepBar();
    }

    void dateAndAxisTitles()
    {
        w_.line(hpglPen(pens_.border));
        w_.line("PA5,921;");
        w_.label(job_.date);
        w_.line("PA5,908;");
        w_.label(job_.time);
        w_.stepBar();
        // The titles of the percentage axes run downwards, a character a line.
        w_.line("SI.2,.2;");
        for (const auto& [start, title] : {std::pair{"PA48,580;", "%UNDER"}, std::pair{"PA565,580;", "%OVER"}}) {
            w_.line(start);
            for (const char c : std::string_view(title)) {
                w_.label(std::string(1, c));
                w_.line("CP-1,-1;");
            }
        }
        w_.stepBar();
        w_.line("SI.15,.2;");
        w_.line("PA10,232;");
        w_.label(f_.datafile().text(line::scaleType));
        w_.line("PA10,217;");
        w_.label("SCALE");
    }

    // The labels of the screen's value axis, at y 232.
    void valueAxisLabels()
    {
        w_.line(hpglPen(pens_.headings));
        w_.line("SI.18,.28;");
        // The bar steps once for the minimum and once for the labels after it.
        bool first = true;
        for (const PlacedText& label : zyl::valueAxisLabels(g(), f_.input.scale.labelFormat)) {
            w_.line("PA" + hpglInteger(label.x) + ",232;");
            w_.label(label.text);
            if (first)
                w_.stepBar();
            first = false;
        }
        w_.stepBar();
        const std::string heading = trim(f_.datafile().text(line::scaleHeading));
        w_.line(hpglPen(pens_.headings));
        // Halves go to the even integer, as every rounding of the plot.
        w_.line("PA" +
                hpglInteger(static_cast<long long>(std::nearbyint(310 - 4.5 * static_cast<double>(heading.size())))) +
                ",211;");
        w_.label(heading);
        w_.stepBar();
    }

    void titles()
    {
        const Datafile& datafile = f_.datafile();
        w_.line(hpglPen(pens_.headings));
        w_.line("SI.36,.75;");
        w_.line("PA10,953;");
        w_.label(datafile.text(line::title));
        w_.stepBar();
        w_.line("SI.183,.37;");
        w_.line("PA316,975;");
        w_.label(datafile.text(line::description1));
        w_.line("PA316,948;");
        w_.label(datafile.text(line::description2));
        w_.stepBar();
        w_.line("SI.15,.2;");
        w_.line("PA590,921;");
        w_.label(datafile.text(line::userId));
        w_.line("SI.18,.22");
        w_.line("PA10,141;");
        w_.label("FILE: " + f_.input.datafileName);
        w_.stepBar();
        w_.line("PA205,141;");
        w_.label(statisticsColumnHeading(f_.input.c4Correction, capabilityColumnsShown(f_.settings(), f_.limits)));
        w_.stepBar();
    }

    // A limit within the scale: a line two units wide from the plot's
    // bottom to the top of the density band, a short mark under the value
    // axis, and its name.
    void limitLine(float limit, std::string_view name)
    {
        if (!(g().scaleMinT <= limit && limit <= g().scaleMaxT))
            return;
        const double x = 100 + g().factor * (limit - g().scaleMinT);
        for (const double at : {x, x + 1}) {
            const std::string xs = hpglDouble(at);
            w_.line("PA" + xs + "189,PD" + xs + ",201,PU;");
            w_.line("PA" + xs + "250,PD" + xs + ",920,PU;");
        }
        w_.line("SI.15,.2;");
        w_.raw("PA" + hpglDouble(x) + "171;CP-1,0;" + hpglLabel(name));
    }

    void limitLines()
    {
        w_.line(hpglPen(pens_.limits));
        if (f_.limits.limitsFlag) {
            if (f_.limits.lowerGiven)
                limitLine(f_.limits.lower, "LSL");
            if (f_.limits.upperGiven)
                limitLine(f_.limits.upper, "USL");
        }
        w_.stepBar();
    }

    HpglWriter& w_;
    PlotFigures& f_;
    const HpglJob& job_;
    const PlotPens pens_;
};

}  // namespace

void writeHpglPlot(const PlotInput& screenInput, PlotRecords& records, const HpglJob& job, JobSink& sink)
{
    // The plotter's rows stand where they stand in graphics mode 12.
    PlotInput input = screenInput;
    input.graphicsMode = 12;
    PlotFigures figures(input, records);
    preparePlot(figures);
    HpglWriter writer(sink);
    HpglPlot(writer, figures, job).draw();
}

std::string hpglPlot(const PlotInput& input, PlotRecords& records, const HpglJob& job)
{
    KeptJob kept;
    writeHpglPlot(input, records, job, kept);
    return std::move(kept.bytes);
}

}  // namespace zyl
