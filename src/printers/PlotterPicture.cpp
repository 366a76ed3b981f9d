/*
 * Turns plotter calls into dots on a palette image. A page call only records the size and drops
 * the old image; the first drawing call, or a request for the image, makes the new one. Later
 * calls draw on that same image until the next page call or takeImage.
 */
#include "printers/PlotterPicture.h"

#include <array>
#include <cmath>

namespace zyl {

std::uint8_t penInk(int pen)
{
    // The pen number is the index: pen 0 gives paper, pen 3 gives 1, and pens -1 and 7 fall
    // outside and give black.
    static constexpr std::array<std::uint8_t, 7> inks = {ink::paper, ink::black, 4, 1, 5, 2, 14};
    return pen >= 0 && pen < static_cast<int>(inks.size()) ? inks[static_cast<std::size_t>(pen)] : ink::black;
}

void PlotterPicture::page(double width, double height)
{
    // One dot more each way, so that lines on the page's edges are seen.
    height_ = height;
    // A width of 1000 units gives 100 + 1 = 101 dots, columns 0 to 100.
    pageWidthDots_ = static_cast<int>(std::ceil(width * pictureDotsPerPlotterUnit)) + 1;
    pageHeightDots_ = static_cast<int>(std::ceil(height * pictureDotsPerPlotterUnit)) + 1;
    image_.reset();
}

PageImage& PlotterPicture::drawn()
{
    if (!image_)
        image_.emplace(pageWidthDots_, pageHeightDots_);
    return *image_;
}

const PageImage& PlotterPicture::image() { return drawn(); }

PageImage PlotterPicture::takeImage()
{
    drawn();
    // The optional still holds the emptied image after the move, so it is reset to let drawn()
    // make a fresh page.
    PageImage taken = std::move(*image_);
    image_.reset();
    return taken;
}

void PlotterPicture::line(PlotterPoint from, PlotterPoint to, int pen, const PlotterLineType& type)
{
    drawn().line(column(from.x), row(from.y), column(to.x), row(to.y), penInk(pen),
                 type.dash * pictureDotsPerPlotterUnit, type.gap * pictureDotsPerPlotterUnit);
}

void PlotterPicture::dot(PlotterPoint at, int pen) { drawn().dotNear(column(at.x), row(at.y), penInk(pen)); }

void PlotterPicture::character(PlotterPoint at, double width, double height, std::uint8_t code, int pen)
{
    drawn().character(column(at.x), row(at.y), width * pictureDotsPerPlotterUnit, height * pictureDotsPerPlotterUnit,
                      code, penInk(pen));
}

}  // namespace zyl
