#pragma once
// The colours and symbols of a plot. Configuration colours are numbers 0 to
// 6 (7 is in the table too); the table turns them into palette indices for
// a colour or a monochrome display.
#include <array>
#include <string_view>

#include "datafile/Datafile.h"
#include "datafile/Settings.h"

namespace zyl {

inline constexpr int plotColourCount = 8;
using PlotColourTable = std::array<int, plotColourCount>;

// Palette index of each configuration colour number 0 to 7.
PlotColourTable plotColourTable(bool colourDisplay);

// The darker form that grid lines use: on a colour display an entry of 8 or
// more loses 8 (15 becomes 7, 12 becomes 4); 0 and every monochrome entry
// stay as they are.
int darkerColour(int entry, bool colourDisplay);

// The table entry of a configured colour, rounded. A number outside the
// table (a hand-edited ZYL.CFG) is the failure "SUBSCRIPT OUT OF RANGE".
int configuredColour(const PlotColourTable& table, const PenNumber& colour);

// Every colour role of one plot, resolved once before drawing.
struct PlotColours {
    PlotColourTable table{};
    bool colourDisplay = true;
    int border = 0;
    int headings = 0;
    int coarseGrid = 0;      // texts of the probability axis
    int coarseGridLine = 0;  // darker form, for the lines
    int fineGridLine = 0;    // darker form of the fine grid colour
    int limits = 0;
    std::array<int, datasetCount + 1> dataset{};  // [1..5]

    int datasetColour(int k) const { return dataset[static_cast<std::size_t>(k)]; }
};
PlotColours plotColours(const PlotPens& pens, bool colourDisplay);

// The symbol of dataset k (1 to 5): "*", "O", "#", "X", "+".
inline constexpr std::array<std::string_view, datasetCount + 1> datasetSymbols = {"", "*", "O", "#", "X", "+"};
inline std::string_view datasetSymbol(int k) { return datasetSymbols[static_cast<std::size_t>(k)]; }

}  // namespace zyl
