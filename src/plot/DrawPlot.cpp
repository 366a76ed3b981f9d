#include "plot/DrawPlot.h"

#include "platform/Failure.h"
#include "plot/ScreenPlotSteps.h"
#include "plotmodel/PlotPasses.h"
#include "plotmodel/TeePlotSteps.h"

namespace zyl {

PlotOutcome renderPlot(PlotContext& c, PlotSteps* alongside)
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
    if (!alongside)
        return runPlotPasses(c, steps);
    TeePlotSteps both(steps, *alongside);
    return runPlotPasses(c, both);
}

}  // namespace zyl
