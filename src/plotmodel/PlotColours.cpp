/*
 * Resolves the configured pen numbers of a plot into palette indices. plotColours chooses the
 * table for the display and looks each pen up through configuredColour, so a single pen outside
 * the table fails the whole set.
 */
#include "plotmodel/PlotColours.h"

#include <cmath>

#include "platform/Failure.h"

namespace zyl {

PlotColourTable plotColourTable(bool colourDisplay)
{
    if (colourDisplay)
        return {0, 15, 12, 11, 13, 10, 14, 9};
    return {0, 3, 2, 1, 1, 1, 1, 1};
}

int darkerColour(int entry, bool colourDisplay) { return colourDisplay && entry >= 8 ? entry - 8 : entry; }

int configuredColour(const PlotColourTable& table, const PenNumber& colour)
{
    // In the default rounding mode halves go to the even number: 6.5 gives 6, but 7.5 gives 8 and
    // fails. The negated test also catches NaN, and it has to come before the cast to an index.
    const double number = std::nearbyint(colour.get());
    if (!(number >= 0 && number < plotColourCount))
        throw Failure(FailureCode::SubscriptOutOfRange);
    return table[static_cast<std::size_t>(number)];
}

PlotColours plotColours(const PlotPens& pens, bool colourDisplay)
{
    PlotColours colours;
    colours.table = plotColourTable(colourDisplay);
    colours.colourDisplay = colourDisplay;
    const auto entry = [&](const PenNumber& pen) { return configuredColour(colours.table, pen); };
    colours.border = entry(pens.border);
    colours.headings = entry(pens.headings);
    colours.coarseGrid = entry(pens.coarseGrid);
    colours.coarseGridLine = darkerColour(colours.coarseGrid, colourDisplay);
    colours.fineGridLine = darkerColour(entry(pens.fineGrid), colourDisplay);
    colours.limits = entry(pens.limits);
    // Datasets count from 1; element 0 keeps its initial 0.
    for (int k = 1; k <= datasetCount; ++k)
        colours.dataset[static_cast<std::size_t>(k)] = entry(pens.dataset(k));
    return colours;
}

}  // namespace zyl
