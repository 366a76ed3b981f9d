/*
 * Takes the user from the settings forms to the plot and back, writing the edited settings to the
 * datafile before the plot session starts and returning to text mode once it ends.
 */
#include "shell/MakePlot.h"

#include "datafile/DatafileIo.h"
#include "shell/PlotSession.h"
#include "ui/FieldEditor.h"
#include "ui/Pause.h"
#include "ui/PlotDescriptionForm.h"

namespace zyl {

void makePlot(Machine& machine, ProgramState& state, const GlyphTable& glyphs, PlotRecords& records)
{
    const ExitKey exitKey = editPlotSettings(machine, {state, state.c4Correction, state.scaleSettings});
    // Stored before the early return, so both ways out record it.
    state.lastExitKey = exitKey;
    // Leaving the forms backwards writes nothing; the edits stay in memory.
    if (exitKey == ExitKey::esc || exitKey == ExitKey::up)
        return;
    writeDatafile(machine.files, state);
    runPlotSession(machine, state, glyphs, records);
    machine.screen.setTextMode();
    pauseAndFlush(machine, 0.2);
}

}  // namespace zyl
