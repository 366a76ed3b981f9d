#include "shell/MakePlot.h"

#include "datafile/DatafileIo.h"
#include "plot/DrawPlot.h"
#include "ui/Pause.h"
#include "ui/FieldEditor.h"
#include "ui/PlotDescriptionForm.h"

namespace zyl {

void makePlot(Machine& machine, ProgramState& state, const GlyphTable& glyphs, PlotRecords& records)
{
    const std::string exitKey = editPlotSettings(machine, state);
    // Leaving the forms backwards writes nothing; the edits stay in memory.
    if (exitKey == exitkey::esc || exitKey == exitkey::up)
        return;
    writeDatafile(machine, state);
    PlotContext context(machine, glyphs, state, records);
    drawPlot(context);
    machine.screen.setTextMode();
    pauseAndFlush(machine, 0.2);
}

}  // namespace zyl
