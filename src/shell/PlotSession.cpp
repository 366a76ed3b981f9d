/*
 * Alternates between drawing a plot and offering options over it. runPlotSession draws, copies
 * what the drawing worked out back into the datafile and hands the keys to plotOptionsMenu, whose
 * answer decides between another round and the end. The configuration form changes the program
 * state, from which the next round builds its context anew. The records pass from one drawing to
 * the next and to the hard copy.
 */
#include "shell/PlotSession.h"

#include <algorithm>

#include "shell/HardCopy.h"

#include "platform/Keys.h"
#include "plot/DrawPlot.h"
#include "ui/ConfigurationForm.h"
#include "ui/Pause.h"
#include "ui/Window.h"

namespace zyl {

namespace {

// The box right of the plot frame, in text rows and columns over the
// graphics; the outer frame in colour 0 clears its place first.
void drawOptionsBox(TextScreen& text, bool colourDisplay)
{
    const int frameColour = colourDisplay ? 3 : 1;
    const int keyColour = colourDisplay ? 11 : 1;
    text.setColour(0, 0);
    // Both frames end at the same column, as 54 + 25 and 56 + 23 are both 79; this one reaches two
    // columns further left and so leaves a blank margin there.
    drawFrame(text, 5, 54, 5, 25);
    text.setColour(frameColour, 0);
    drawFrame(text, 5, 56, 5, 23);
    text.printAt(5, 63, "[ OPTIONS ]");
    text.setColour(keyColour, 0);
    text.printAt(7, 60, "1.");
    text.printAt(8, 60, "2.");
    text.printAt(10, 61, "<ESC>");
    text.setColour(frameColour, 0);
    text.printAt(7, 63, "PLOT / PRINT");
    text.printAt(8, 63, "CONFIGURATION");
    text.printAt(10, 67, "TO RETURN");
}

}  // namespace

PlotOption plotOptionsMenu(Machine& machine, ProgramState& state, PlotRecords& records)
{
    for (;;) {
        drawOptionsBox(machine.text(), state.colourDisplay);
        machine.tones.tone(1500, 1);
        // Other keys stay in this inner loop, so they neither redraw the box nor sound the tone
        // again.
        for (;;) {
            const std::string k = machine.keyboard.wait();
            if (k == key::Escape)
                return PlotOption::Leave;
            if (k == "1") {
                printHardCopy(machine, plotInputOf(state), records);
                // Leaves only the key loop; the outer one then draws the box again.
                break;
            }
            if (k == "2") {
                machine.screen.setTextMode();
                pauseAndFlush(machine, 0.2);
                plotConfigurationForm(machine, state.configuration, state.c4Correction);
                // The form replaced the plot with a text screen, so a redraw is due even if no
                // value was changed.
                return PlotOption::Redraw;
            }
            if (k == "~")
                return PlotOption::Redraw;
        }
    }
}

void keepPlotInModel(Datafile& datafile, const PlotOutcome& outcome)
{
    for (int k = 1; k <= datasetCount; ++k) {
        const DatasetOutcome& drawn = outcome.dataset(k);
        Dataset& dataset = datafile.dataset(k);
        // The dataset's values are counted from 1, so the copy starts one past begin() and leaves
        // element 0 alone.
        if (drawn.sortedValues)
            std::copy(drawn.sortedValues->begin(), drawn.sortedValues->end(), dataset.values.begin() + 1);
        if (drawn.estimates) {
            dataset.variance = drawn.estimates->variance;
            dataset.average = drawn.estimates->average;
        }
        if (drawn.row) {
            dataset.maximum = drawn.row->maximum;
            dataset.standardDeviation = drawn.row->standardDeviation;
        }
    }
}

void runPlotSession(Machine& machine, ProgramState& state, const GlyphTable& glyphs, PlotRecords& records)
{
    for (;;) {
        PlotContext context(machine, glyphs, plotInputOf(state), records);
        const PlotOutcome outcome = renderPlot(context);
        // Comes before the test of finished, so that a drawing broken off halfway still passes on
        // what it had worked out.
        keepPlotInModel(state.datafile, outcome);
        records = outcome.records;
        // After an unfinished drawing the || ends the session without opening the options box.
        if (!outcome.finished || plotOptionsMenu(machine, state, records) != PlotOption::Redraw)
            return;
    }
}

}  // namespace zyl
