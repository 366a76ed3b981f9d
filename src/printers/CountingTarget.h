#pragma once
// A plotter target that counts the lines and characters it passes on to
// another, for the one-line summary of a drawn stream.
#include <string>

#include "printers/HpglInterpreter.h"

namespace zyl {

class CountingTarget : public PlotterTarget {
public:
    explicit CountingTarget(PlotterTarget& target) : target_(target) {}

    void page(double width, double height) override { target_.page(width, height); }
    void line(PlotterPoint from, PlotterPoint to, int pen, const PlotterLineType& type) override
    {
        ++lines_;
        target_.line(from, to, pen, type);
    }
    void dot(PlotterPoint at, int pen) override { target_.dot(at, pen); }
    void character(PlotterPoint at, double width, double height, std::uint8_t code, int pen) override
    {
        ++characters_;
        target_.character(at, width, height, code, pen);
    }
    void symbol(PlotterPoint at, double width, double height, std::uint8_t code, int pen) override
    {
        ++characters_;
        target_.symbol(at, width, height, code, pen);
    }

    std::string summary() const
    {
        return "HP-GL: " + std::to_string(lines_) + " lines, " + std::to_string(characters_) + " characters";
    }

private:
    PlotterTarget& target_;
    int lines_ = 0, characters_ = 0;
};

}  // namespace zyl
