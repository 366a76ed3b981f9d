/*
 * Builds the PlotInput in member order, with no paper chosen; it holds the datafile by reference,
 * so the datafile must outlive it.
 */
#include "plotmodel/PlotInput.h"

namespace zyl {

PlotInput readPlotInput(const Datafile& datafile, const std::string& datafileName, const Configuration& configuration,
                        bool c4Correction, const ScaleSettings& scale, int graphicsMode, bool colourDisplay)
{
    return {datafile,
            datafileName,
            readPlotHeader(datafile, scale),
            readSettings(configuration),
            c4Correction,
            graphicsMode,
            colourDisplay,
            {}};
}

}  // namespace zyl
