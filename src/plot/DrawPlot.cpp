#include "plot/DrawPlot.h"

#include "platform/Failure.h"
#include "plot/ScreenPlotSteps.h"
#include "plotmodel/PlotPasses.h"

namespace zyl {

bool renderPlot(PlotContext& c)
{
    // The figures first: a colour outside the table or a sigma scale of
    // nought fails before the screen changes mode.
    preparePlot(c);
    if (!c.machine.screen.setGraphicsMode(c.input.graphicsMode))
        throw Failure(FailureCode::DeviceUnavailable, "graphics mode not available");
    c.graphics().setWindow(0, 0, 1000, 1000);
    ScreenPlotSteps steps(c);
    const bool finished = runPlotPasses(c, steps);
    // A plot on the screen leaves its changes in the model: raw datasets
    // sorted, frequency datasets with the plot's estimates.
    c.input.datafile = c.datafile();
    return finished;
}

}  // namespace zyl
