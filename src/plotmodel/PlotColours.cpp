/*
 * Resolves the configured colour numbers into the palette indices one plot draws with. plotColours
 * picks the table for the display, looks each role up through configuredColour and darkens the two
 * grid line colours. One number outside the table makes the whole call throw, so no partly filled
 * set is returned.
 */
#include "plotmodel/PlotColours.h"

#include <cmath>

#include "datafile/NumberForm.h"
#include "platform/Failure.h"

namespace zyl {

PlotColourTable plotColourTable(bool colourDisplay)
{
    if (colourDisplay)
        return {0, 15, 12, 11, 13, 10, 14, 9};
    return {0, 3, 2, 1, 1, 1, 1, 1};
}

int darkerColour(int entry, bool colourDisplay) { return colourDisplay && entry >= 8 ? entry - 8 : entry; }

int configuredColour(const PlotColourTable& table, const Configuration& configuration, int position)
{
    const double number = std::nearbyint(doubleFromText(configuration[position]));
    // The test is negated so that a NaN fails it too. Rounding comes first: 7.4 is accepted as 7,
    // but 7.6 becomes 8 and throws.
    if (!(number >= 0 && number < plotColourCount))
        throw Failure(FailureCode::SubscriptOutOfRange);
    return table[static_cast<std::size_t>(number)];
}

PlotColours plotColours(const Configuration& configuration, bool colourDisplay)
{
    PlotColours colours;
    colours.table = plotColourTable(colourDisplay);
    colours.colourDisplay = colourDisplay;
    const auto entry = [&](int position) { return configuredColour(colours.table, configuration, position); };
    colours.border = entry(cfg::borderColour);
    colours.headings = entry(cfg::headingColour);
    colours.coarseGrid = entry(cfg::coarseGridColour);
    colours.coarseGridLine = darkerColour(colours.coarseGrid, colourDisplay);
    colours.fineGridLine = darkerColour(entry(cfg::fineGridColour), colourDisplay);
    colours.limits = entry(cfg::limitsColour);
    // The five dataset colours stand at consecutive configuration positions; element 0 of the
    // array stays unused.
    for (int k = 1; k <= datasetCount; ++k)
        colours.dataset[static_cast<std::size_t>(k)] = entry(cfg::dataset1Colour + k - 1);
    return colours;
}

}  // namespace zyl
