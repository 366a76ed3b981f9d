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
    return runPlotPasses(c, steps);
}

}  // namespace zyl
