/*
 * Turns each drawing call from a page's own coordinates into the box on the target and passes it
 * on. page sets the scale and the offsets that the later calls use, so it comes before the
 * drawing; it does not begin a page on the target. Positions take scale and offset, while lengths
 * such as pen widths, dashes and font sizes take the scale alone.
 */
#include "output/PlacedDocument.h"

#include <algorithm>

namespace zyl {

void PlacedDocument::page(double width, double height)
{
    // The smaller ratio makes both sides fit: a 400 by 200 page in a 200 by 200 box gets 0.5, then
    // dx 0 and dy 50. A size of zero or less keeps scale 1 and avoids a division by zero.
    scale_ = width > 0 && height > 0 ? std::min(box_.width / width, box_.height / height) : 1;
    dx_ = (box_.width - width * scale_) / 2;
    dy_ = (box_.height - height * scale_) / 2;
}

std::vector<PagePoint> PlacedDocument::placed(const std::vector<PagePoint>& points) const
{
    std::vector<PagePoint> out;
    out.reserve(points.size());
    for (const PagePoint& p : points)
        out.push_back(placed(p));
    return out;
}

PagePen PlacedDocument::scaled(PagePen pen) const
{
    pen.width *= scale_;
    pen.dash *= scale_;
    pen.gap *= scale_;
    return pen;
}

void PlacedDocument::polyline(const std::vector<PagePoint>& points, const PagePen& pen)
{
    target_.polyline(placed(points), scaled(pen));
}

void PlacedDocument::defineCharacter(std::uint8_t code, const CharacterLines& lines)
{
    // The shape goes on unscaled, because characters scales the width and height it is drawn at.
    target_.defineCharacter(code, lines);
}

void PlacedDocument::characters(const std::vector<PlacedCharacter>& placedCharacters, double width, double height,
                                const PagePen& pen)
{
    std::vector<PlacedCharacter> out = placedCharacters;
    for (PlacedCharacter& c : out)
        c.at = placed(c.at);
    target_.characters(out, width * scale_, height * scale_, scaled(pen));
}

void PlacedDocument::picture(const PaletteImage& image, PagePoint topLeft, double width, double height)
{
    target_.picture(image, placed(topLeft), width * scale_, height * scale_);
}

void PlacedDocument::text(const std::string& utf8, PagePoint at, const PageFont& font)
{
    PageFont f = font;
    f.size *= scale_;
    target_.text(utf8, placed(at), f);
}

void PlacedDocument::fill(const std::vector<PagePoint>& outline, std::uint8_t ink)
{
    target_.fill(placed(outline), ink);
}

}  // namespace zyl
