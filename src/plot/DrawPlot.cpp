#include "plot/DrawPlot.h"

#include "platform/Failure.h"
#include "plot/ScreenPlotSteps.h"
#include "plotmodel/PlotPasses.h"

namespace zyl {

bool renderPlot(PlotContext& c)
{
    // The colours are read before the screen changes mode and the figures
    // after it: a colour outside the table fails over the form the plot was
    // asked from, a sigma scale of nought (a ZYL.CFG cut short) over the
    // cleared graphics screen.
    prepareColours(c);
    if (!c.machine.screen.setGraphicsMode(c.input.graphicsMode))
        throw Failure(FailureCode::DeviceUnavailable, "graphics mode not available");
    c.graphics().setWindow(0, 0, 1000, 1000);
    prepareFigures(c);
    ScreenPlotSteps steps(c);
    const bool finished = runPlotPasses(c, steps);
    // A plot on the screen leaves its changes in the model: raw datasets
    // sorted, frequency datasets with the plot's estimates.
    c.input.datafile = c.datafile();
    return finished;
}

}  // namespace zyl
