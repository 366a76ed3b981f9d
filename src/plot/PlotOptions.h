#pragma once
// The keys of a plot: the Escape check while drawing and the options box
// over the finished plot.
#include "platform/Keyboard.h"
#include "plot/PlotContext.h"

namespace zyl {

// Reads one waiting key without waiting: true for Escape; any other key is
// discarded.
bool pollEscape(Keyboard& keyboard);

enum class PlotOption {
    Leave,   // Escape: back to the caller
    Redraw,  // draw the whole plot again (after the configuration form, or "~")
};

// Draws the options box over the plot and handles its keys until one of
// them leaves the plot or asks for a redraw. Hard copy comes back to the box.
PlotOption plotOptionsMenu(PlotContext& context);

}  // namespace zyl
