#pragma once
// The HP-GL drawing as a picture of the page: each pen in its ink on white
// paper, at a tenth of a dot per plotter unit (about 100 dots per inch).
#include <cstdint>
#include <optional>

#include "printers/HpglInterpreter.h"
#include "printers/PageImage.h"

namespace zyl {

inline constexpr double pictureDotsPerPlotterUnit = 0.1;

// The ink of a pen, in the order of the plotter's colour table: no pen,
// then pens 1 to 6 for the screen's white, red, blue, purple, green and
// yellow; pen 1, white on the dark screen, is black ink on paper. Other
// pens draw black.
std::uint8_t penInk(int pen);

class PlotterPicture : public PlotterTarget {
public:
    void page(double width, double height) override;
    void line(PlotterPoint from, PlotterPoint to, int pen, const PlotterLineType& type) override;
    void dot(PlotterPoint at, int pen) override;
    void character(PlotterPoint at, double width, double height, std::uint8_t code, int pen) override;

    // The page as drawn; a page nothing was drawn on is blank paper.
    const PageImage& image();
    PageImage takeImage();
    // The dot of a page position in plotter units.
    double column(double x) const { return x * pictureDotsPerPlotterUnit; }
    double row(double y) const { return (height_ - y) * pictureDotsPerPlotterUnit; }

private:
    // The page is made when it is first drawn on: IN, PS and RO each start
    // a new page, most of them before anything is drawn.
    PageImage& drawn();
    std::optional<PageImage> image_;
    int pageWidthDots_ = 1, pageHeightDots_ = 1;
    double height_ = 0;
};

}  // namespace zyl
