#pragma once
// An interpreter of HP-GL as the plot output writes it: IN, DF, PS, RO, IP,
// IW, SC, VS, SP, PA, PU, PD, LB (ended by character 3), SI, CP, LT and SM,
// with the PCL sequences that put a printer into HP-GL and out of it. It
// turns the commands into pen strokes and characters on a page in plotter
// units and hands them to a target, which draws them on whatever it draws
// on (a picture of the page, a vector file).
#include <cstdint>
#include <optional>
#include <string_view>

#include "printers/Paper.h"
#include "printers/StreamReader.h"

namespace zyl {

// Plotter units (1/40 mm), (0, 0) at the lower left of the page as it lies
// after the rotation.
struct PlotterPoint {
    double x = 0, y = 0;
};

// A line type: solid, or dashes of `dash` plotter units with gaps of `gap`.
struct PlotterLineType {
    double dash = 0;
    double gap = 0;
};

class PlotterTarget {
public:
    virtual ~PlotterTarget() = default;
    // The page, in plotter units across and up; comes before any drawing
    // and again when the page turns.
    virtual void page(double width, double height) = 0;
    virtual void line(PlotterPoint from, PlotterPoint to, int pen, const PlotterLineType& type) = 0;
    // A point plotted with line type 0: a dot.
    virtual void dot(PlotterPoint at, int pen) = 0;
    // A character of a label, its cell's lower left corner at `at`.
    virtual void character(PlotterPoint at, double width, double height, std::uint8_t code, int pen) = 0;
    // A point's mark in the symbol mode: a character whose cell is centred
    // on the point, drawn as any other unless the target marks points its
    // own way.
    virtual void symbol(PlotterPoint at, double width, double height, std::uint8_t code, int pen)
    {
        character(at, width, height, code, pen);
    }
};

// The A4 page of a plot in plotter units, lying long side across until
// RO 90 turns it upright.
inline constexpr double plotterPageLong = a4Paper.height * plotterUnitsPerMillimetre;
inline constexpr double plotterPageShort = a4Paper.width * plotterUnitsPerMillimetre;

// Draws the stream on the target; the refusal of an unknown command or a
// truncated stream, with its byte offset. The paper lies long side across
// until RO 90 turns it upright; P1 and P2 start at its corners.
std::optional<StreamRefusal> interpretHpgl(std::string_view stream, PlotterTarget& target, Paper paper = a4Paper);

}  // namespace zyl
