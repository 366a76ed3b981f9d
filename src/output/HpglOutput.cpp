/*
 * Draws the whole probability plot as HP-GL text for a plotter or a printer that understands it.
 * plotHpgl shows the box, opens the port, prepares the figures and hands them to HpglPlot, whose
 * draw runs fixed steps for the sheet, grids, axes and titles, then the passes over the datasets.
 * The steps share one writer, one set of figures and one progress bar. Their order matters: setUp
 * establishes the coordinates the others use, and titles computes the limits that limitLines
 * draws. An abort is looked for between steps and inside the longer loops.
 */
#include "output/HpglOutput.h"

#include <cmath>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "output/HardCopyBox.h"
#include "output/HpglPlotSteps.h"
#include "output/HpglWriter.h"
#include "platform/Keys.h"
#include "plotmodel/PlotPasses.h"
#include "plotmodel/StatisticsRows.h"

namespace zyl {

namespace {

// A number as STR$ writes it: the number form without its trailing blank.
std::size_t numberTextLength(const std::string& numberForm) { return numberForm.size() - 1; }

class HpglPlot {
public:
    HpglPlot(HpglWriter& writer, PlotFigures& figures, RowProgress& progress, const std::string& device, Clock& clock)
        : w_(writer), f_(figures), progress_(progress), device_(device), clock_(clock)
    {}

    // Runs the steps in table order, then the dataset passes, then the closing commands. The steps
    // are member functions of one signature, so a new one needs only a place in the table, after
    // whatever it depends on.
    void draw()
    {
        for (const auto& step : {&HpglPlot::setUp, &HpglPlot::frame, &HpglPlot::fineGrid, &HpglPlot::coarseGrid,
                                 &HpglPlot::probabilityAxis, &HpglPlot::sigmaTicks, &HpglPlot::dateAndAxisTitles,
                                 &HpglPlot::valueAxisLabels, &HpglPlot::titles, &HpglPlot::limitLines}) {
            (this->*step)();
            // Checked here as well as inside the steps, because a return from within a step leaves
            // only that step.
            if (w_.abortCheck())
                return;
        }
        HpglPlotSteps steps(w_, f_, progress_);
        // An abort during the passes leaves here, so the closing commands follow only a plot that
        // ran to its end. The caller finishes the job in either case.
        if (!runDatasetPasses(f_, steps) || w_.aborted())
            return;
        w_.line("SP;PA0,0;");
        // The literal is split before the E because a hexadecimal escape takes in every hex digit
        // after it: written together, \x1BE would be one oversized character instead of an escape
        // and a letter.
        if (device_ == "6")
            w_.raw("\x1B%0A\f\x1B"
                   "E");
        else if (device_ == "9")
            w_.raw("\x1B"
                   "E");
    }

private:
    std::string pen(int position) const { return hpglPen(f_.configuration(), position); }
    const PlotGeometry& g() const { return f_.geometry; }
    int sigma() const { return f_.sigmaScale(); }
    // y of a standard normal value on the probability axis.
    double yOfZ(double z) const { return 250 + 550 * (sigma() + z) / (2 * sigma()); }
    // x of a value of the measurement axis in data units.
    double xOfValue(double v) const { return g().xOf(g().transform(v)); }
    // The k-th of the equal divisions of the scale in data units: on a scale from 0 to 100, k = 3
    // of 50 gives 6. The transform is applied later, in xOfValue, so the lines need not be evenly
    // spaced on paper.
    double valueAt(int k, int divisions) const { return g().scaleMin + (g().scaleMax - g().scaleMin) * k / divisions; }

    // The escape sequences go first, ahead of any HP-GL. The rotation precedes IP and IW, which
    // without parameters go back to their defaults, and SC then lays the plot's own units over the
    // page.
    void setUp()
    {
        if (device_ == "6")
            w_.raw("\x1B&l1O\x1B%0B");
        else if (device_ == "9")
            w_.raw("\x1B%-1B");
        w_.line("IN;");
        if (device_ == "5")
            w_.line("PS4;");
        w_.line("RO90;");
        w_.line("IP;IW;");
        // The ranges differ only in the margin they leave around the 620 by 1000 sheet, so all
        // later coordinates serve every device unchanged.
        w_.line(device_ == "6" ? "SC-20,640,-65,1065;" : device_ == "5" ? "SC0,620,-25,1025;" : "SC-45,685,-80,1080;");
        w_.line("VS40;");
    }

    void frame()
    {
        w_.line(pen(cfg::borderColour));
        w_.line("PA0,0,PD0,1000,620,1000,620,0,0,0,PU;");
        w_.line("PA0,935,PD310,935,620,935,PU310,1000,PD310,935,PU;");
        w_.line("PA0,161,PD620,161,PU;");
    }

    // Only with a fine-grid colour above 0: then the vertical lines in pairs,
    // one up and one down, and the horizontal lines of the fine tick table
    // there and back.
    void fineGrid()
    {
        if (!(doubleFromText(f_.configuration()[cfg::fineGridColour]) > 0))
            return;
        w_.line(pen(cfg::fineGridColour));
        // k runs 1, 6, 11 to 46, and each turn draws lines k to k + 3. The skipped multiples of 5
        // out of 50 are the tenths of the scale, which coarseGrid draws.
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
        // The table holds percentages, but the axis is bounded in standard normal values, so a
        // tick is converted before the test. 50 percent gives 0 and is inside; 0 or 100 percent
        // has no finite place on the axis.
        const auto inside = [&](double p) {
            const double z = normalQuantile(p / 100);
            return -sigma() <= z && z <= sigma();
        };
        // Each pass selects the pen before it reads the table, so the pass
        // that meets the table's end still selects it.
        for (;;) {
            if (w_.abortCheck())
                return;
            w_.line(pen(cfg::fineGridColour));
            if (next >= ticks.size())
                break;
            double p = ticks[next++];
            // A tick outside the axis starts a new pass, so the next one inside is drawn from left
            // to right again. Only a pair with both ticks inside goes there and back.
            if (!inside(p))
                continue;
            // The axis maps -S to 250 and S to 800: with S = 3, a value of 0 lands at 250 + 550 *
            // 3 / 6 = 525.
            const std::string y = hpglSingle(yOfZ(normalQuantile(p / 100)));
            w_.line("PA100," + y + ",PD520," + y + "PU;");
            if (next >= ticks.size())
                break;
            p = ticks[next++];
            if (!inside(p))
                continue;
            const std::string back = hpglSingle(yOfZ(normalQuantile(p / 100)));
            w_.line("PA520," + back + ",PD100," + back + "PU;");
        }
        progress_.stepBar();
    }

    void coarseGrid()
    {
        w_.line(pen(cfg::coarseGridColour));
        w_.line("PA100,250,PD520,250,520,800,100,800,100,250,PU;");
        w_.line("PA100," + hpglInteger(810) + ",PD520," + hpglInteger(810) + ",PU;");
        progress_.stepBar();
        progress_.stepBar();
        w_.line(pen(cfg::coarseGridColour));
        // The ends, 0 and 10, are left out because the rectangle above already has its sides
        // there.
        for (int k = 1; k <= 9; ++k) {
            const std::string x = hpglDouble(xOfValue(valueAt(k, 10)));
            w_.line("PA" + x + "250,PD" + x + ",800,PU;");
        }
        progress_.stepBar();
    }

    // A grid line and both percentages for every coarse tick within -S to S.
    void probabilityAxis()
    {
        w_.line("SI.15,.2;");
        for (const double p : coarseTicks()) {
            const double z = normalQuantile(p / 100);
            if (z < -sigma() || z > sigma())
                continue;
            const std::string y = hpglSingle(yOfZ(z));
            const std::string percent = numberFormDouble(p);
            w_.line(pen(cfg::coarseGridColour));
            w_.line("PA100," + y + ";");
            // CP moves in character cells, so the label ends half a cell left of the grid and sits
            // a quarter line lower, centred on it. A percentage whose number form is four
            // characters long counts as three and moves back 3.5.
            w_.line("CP" + hpglDouble(-static_cast<double>(numberTextLength(percent)) - 0.5) + hpglDouble(-0.25) + ";");
            w_.label(percent);
            // Writing the label moved the pen, so the line starts from an absolute position again.
            // It ends at 520, from where the next CP places the right-hand percentage.
            w_.line("PA100," + y + ",PD520," + y + "PU;");
            w_.line("CP.10,-.25;");
            // The complement is rounded in whole hundredths to keep binary residue out of the
            // label: 0.13 becomes 9987 and prints as 99.87.
            w_.label(numberFormSingle(static_cast<float>(std::nearbyint(10000 - 100 * p)) / 100.0f));
            if (w_.abortCheck())
                return;
        }
        progress_.stepBar();
    }

    // Half-sigma ticks, then the sigma ticks with their labels.
    void sigmaTicks()
    {
        const int s = sigma();
        w_.line(pen(cfg::borderColour));
        // With S = 3 this gives 13 short ticks about 45.8 units apart; the loop below gives 7
        // longer ones, labelled -3 to 3, over every second of them.
        for (int j = 0; j <= 4 * s; ++j) {
            const std::string y = hpglSingle(250 + 550.0 * j / (4 * s));
            w_.line("PA615," + y + ",PD620," + y + ",PU;");
        }
        for (int j = 0; j <= 2 * s; ++j) {
            const std::string y = hpglSingle(250 + 550.0 * j / (2 * s));
            const std::string label = numberFormSingle(static_cast<float>(j - s));
            w_.line("PA611," + y + ",PD620," + y + ",PU;");
            // The pen stands at the outer end of the tick, at 620, so the label moves back a full
            // cell more than the percentages do, to clear the tick.
            w_.line("CP" + hpglDouble(-static_cast<double>(numberTextLength(label)) - 1.5) + hpglDouble(-0.25) + ";");
            w_.label(label);
            if (w_.abortCheck())
                return;
        }
        progress_.stepBar();
    }

    void dateAndAxisTitles()
    {
        w_.line(pen(cfg::borderColour));
        w_.line("PA5,921;");
        w_.label(clock_.date());
        w_.line("PA5,908;");
        w_.label(clock_.time());
        progress_.stepBar();
        // The titles of the percentage axes run downwards, a character a line.
        w_.line("SI.2,.2;");
        for (const auto& [start, title] : {std::pair{"PA48,580;", "%UNDER"}, std::pair{"PA565,580;", "%OVER"}}) {
            w_.line(start);
            for (const char c : std::string_view(title)) {
                w_.label(std::string(1, c));
                // The label left the pen one cell to the right; this brings it back and a line
                // down, under the character just written.
                w_.line("CP-1,-1;");
            }
        }
        progress_.stepBar();
        w_.line("SI.15,.2;");
        w_.line("PA10,232;");
        w_.label(f_.datafile().text(line::scaleType));
        w_.line("PA10,217;");
        w_.label("SCALE");
    }

    // The labels of the screen's value axis, at y 232.
    void valueAxisLabels()
    {
        w_.line(pen(cfg::headingColour));
        w_.line("SI.18,.28;");
        // The bar steps once for the minimum and once for the labels after it.
        bool first = true;
        // The qualification is needed: inside the class the plain name means this member function,
        // which hides the one in the namespace.
        for (const PlacedText& label : zyl::valueAxisLabels(g(), f_.input.scale.labelFormat)) {
            w_.line("PA" + hpglInteger(label.x) + ",232;");
            w_.label(label.text);
            if (first)
                progress_.stepBar();
            first = false;
        }
        progress_.stepBar();
        // Trimmed because its length sets the start: each character counts 4.5 units to the left
        // of the centre at 310. Three characters give 296.5, which rounds to 296.
        const std::string heading = trim(f_.datafile().text(line::scaleHeading));
        w_.line(pen(cfg::headingColour));
        // Halves go to the even integer, as every rounding of the plot.
        w_.line("PA" +
                hpglInteger(static_cast<long long>(std::nearbyint(310 - 4.5 * static_cast<double>(heading.size())))) +
                ",211;");
        w_.label(heading);
        progress_.stepBar();
    }

    void titles()
    {
        const Datafile& datafile = f_.datafile();
        w_.line(pen(cfg::headingColour));
        w_.line("SI.36,.75;");
        w_.line("PA10,953;");
        w_.label(datafile.text(line::title));
        progress_.stepBar();
        w_.line("SI.183,.37;");
        w_.line("PA316,975;");
        w_.label(datafile.text(line::description1));
        w_.line("PA316,948;");
        w_.label(datafile.text(line::description2));
        progress_.stepBar();
        w_.line("SI.15,.2;");
        w_.line("PA590,921;");
        w_.label(datafile.text(line::userId));
        w_.line("SI.18,.22");
        w_.line("PA10,141;");
        w_.label("FILE: " + f_.input.datafileName);
        progress_.stepBar();
        // Stored in the shared figures, not kept local: the column heading below depends on the
        // limits, and limitLines reads them in the next step.
        f_.limits = plotLimits(datafile, f_.input.scale);
        w_.line("PA205,141;");
        w_.label(statisticsColumnHeading(f_.input.c4Correction, capabilityColumnsShown(f_.configuration(), f_.limits)));
        progress_.stepBar();
    }

    // A limit within the scale: a line two units wide from the plot's
    // bottom to the top of the density band, a short mark under the value
    // axis, and its name.
    void limitLine(float limit, std::string_view name)
    {
        // A limit exactly on either end is drawn. The negated form also turns away a limit that is
        // not a number, since every comparison with it fails.
        if (!(g().scaleMinT <= limit && limit <= g().scaleMaxT))
            return;
        // The same plot edge as the grid, x = 100, stands for the scale's minimum: with a factor
        // of 4.2, a limit 50 above it falls at 310.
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
        w_.line(pen(cfg::limitsColour));
        if (f_.limits.limitsFlag) {
            if (f_.limits.lowerGiven)
                limitLine(f_.limits.lower, "LSL");
            if (f_.limits.upperGiven)
                limitLine(f_.limits.upper, "USL");
        }
        progress_.stepBar();
    }

    // All members are references, the device text included, so the object must not outlive what
    // plotHpgl passes in; there it lives for one statement.
    HpglWriter& w_;
    PlotFigures& f_;
    RowProgress& progress_;
    const std::string& device_;
    Clock& clock_;
};

// The plotter's ready prompt: Enter goes on, Escape gives up before
// anything is opened or sent.
bool paperLoaded(Machine& machine)
{
    TextScreen& text = machine.text();
    text.printAt(7, 56, "Load paper in plotter.");
    text.printAt(8, 56, "Press <RET> when ready.");
    text.printAt(10, 60, " <ESC> to abort");
    for (;;) {
        // Any key but Escape and Enter is dropped and the wait goes on.
        const std::string k = machine.keyboard.wait();
        if (k == key::Escape)
            return false;
        if (k == key::Enter) {
            clearBoxRow(text, 7);
            clearBoxRow(text, 8);
            return true;
        }
    }
}

}  // namespace

void plotHpgl(Machine& machine, const PlotInput& screenInput, PlotRecords& records)
{
    const Configuration& configuration = screenInput.configuration;
    const std::string device = trim(configuration[cfg::outputDevice]);
    TextScreen& text = machine.text();
    drawHardCopyBox(text, screenInput.colourDisplay, device == "5" ? "[ PLOTTING ]" : "[ PRINTING ]");
    if (device == "5") {
        // Giving up here returns before the port is opened, so there is no job to finish.
        if (!paperLoaded(machine))
            return;
    } else {
        text.printAt(10, 60, " <ESC> to abort");
    }
    RowProgress progress(machine.graphics(), screenInput.colourDisplay, 1);
    progress.start();
    // The writer takes over the port, which is why the end of the job reaches it through
    // writer.port().
    HpglWriter writer(machine, openConfiguredPort(machine, configuration[cfg::outputPort], false), device);
    // The plotter's rows stand where they stand in graphics mode 12.
    PlotInput input = screenInput;
    // Set on a copy, so the caller's input keeps the mode of the screen. The figures must be built
    // from this copy and prepared before draw, whose steps read their geometry.
    input.graphicsMode = 12;
    PlotFigures figures(input, records);
    preparePlot(figures);
    HpglPlot(writer, figures, progress, device, machine.clock).draw();
    finishJob(machine, writer.port(), screenInput.colourDisplay);
}

}  // namespace zyl
