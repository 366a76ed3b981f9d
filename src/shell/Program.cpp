/*
 * Runs the program from the title screen to its exit status and starts it over after a failure.
 * startUp builds the state, loads the configuration and carries out menu choices until the user
 * quits. An exception that escapes it goes to the error box, whose answer either ends the program
 * or calls startUp again. ProgramEnd bypasses the box, and its status becomes the result of
 * runProgram.
 */
#include "shell/Program.h"

#include <memory>
#include <utility>

#include "datafile/ConfigurationFile.h"
#include "datafile/DatafileList.h"
#include "dialogs/DatafileManagementMenu.h"
#include "dialogs/LoadDialog.h"
#include "platform/Failure.h"
#include "shell/DosShell.h"
#include "shell/ErrorBox.h"
#include "shell/MainMenu.h"
#include "shell/MakePlot.h"
#include "shell/TitleScreen.h"
#include "ui/ConfigurationForm.h"

namespace zyl {

namespace {
enum class Ending { Quit, NoGraphics };

Ending startUp(Machine& machine, const std::string& commandLine, const std::string& startDatafile)
{
    // Fresh state on every start, including a restart from the error box.
    auto state = std::make_unique<ProgramState>();
    auto glyphs = std::make_unique<GlyphTable>();
    auto records = std::make_unique<PlotRecords>();
    TextScreen& text = machine.text();
    text.setBackground(0);
    text.clear();
    if (!showTitleScreen(machine, commandLine, *state, *glyphs))
        return Ending::NoGraphics;
    rebuildDatafileList(machine.files, state->datafileList);
    state->configuration = loadConfiguration(machine.files);
    // Derived from the configuration, so it must follow the load.
    state->c4Correction = c4CorrectionOf(state->configuration);
    if (!startDatafile.empty())
        readDatafile(machine, *state, startDatafile, false);
    for (;;) {
        switch (mainMenu(machine, *state)) {
        case MenuChoice::DatafileManagement:
            // The callback lets the menu open the DOS shell on the same datafile list that it was
            // given, so a rebuilt list is seen by both.
            datafileManagementMenu(machine, *state, state->datafileList,
                                   [&] { dosShell(machine, state->datafileList); });
            break;
        case MenuChoice::PlotConfiguration:
            plotConfigurationForm(machine, state->configuration, state->c4Correction);
            break;
        case MenuChoice::LoadDatafile: chooseAndLoadDatafile(machine, state->datafileList, *state, false); break;
        case MenuChoice::MakePlot: makePlot(machine, *state, *glyphs, *records); break;
        case MenuChoice::Quit: return Ending::Quit;
        }
    }
}

}  // namespace

int runProgram(Machine& machine, const std::string& commandLine, const std::string& startDatafile)
{
    try {
        // Only the first start opens the datafile: should it be what
        // fails, a restart would only fail again.
        std::string datafile = startDatafile;
        for (;;) {
            std::exception_ptr failure;
            try {
                // The name is emptied before startUp runs, so a restart passes an empty one and
                // skips readDatafile.
                const std::string first = std::exchange(datafile, {});
                return startUp(machine, commandLine, first) == Ending::Quit ? exitQuit : exitAborted;
            } catch (const ProgramEnd&) {
                // This handler must stand before the general one, which would otherwise report a
                // ProgramEnd as a failure.
                throw;
            } catch (...) {
                // Unwinding has already destroyed the state, glyphs and records of startUp, so
                // their memory is free again when the box is drawn.
                failure = std::current_exception();
            }
            if (reportFailure(machine, failureCodeOf(failure)) == AfterFailure::Abort)
                return exitAborted;
        }
    } catch (const ProgramEnd& end) {
        return end.status;
    }
}

}  // namespace zyl
