#pragma once
// A document of vector pages, PDF or SVG: lines in inks of the palette,
// pictures, page after page. Made whole in memory; its bytes are the file.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ScreenImage.h"

namespace zyl {

// A PNG is the page as pixels (platform/VectorModule.h), drawn by the same calls.
enum class VectorFormat { pdf, svg, png };

// The format a file name asks for by its extension (".pdf", ".svg", in any
// case); nothing for any other name.
std::optional<VectorFormat> vectorFormatOfFile(std::string_view fileName);

// A point on the page, in points (1/72 inch) from the top left, y downwards.
struct PagePoint {
    double x = 0, y = 0;
};

// How a line is drawn: the ink (a colour of the 16-colour palette), its
// width in points, and dashes of `dash` points with gaps of `gap` (solid
// when dash is 0). Ends and corners are round, as a pen draws them.
struct PagePen {
    std::uint8_t ink = 0;
    double width = 1;
    double dash = 0, gap = 0;
};

// The lines of a character of the document's own font, as a pen draws
// them: runs of connected points in units of the character's cell, x from
// 0 at its left edge to 1 at its right, y from 0 on the baseline up to 1
// at its top. A run of one point, or of equal points, is a dot.
using CharacterLines = std::vector<std::vector<PagePoint>>;

// A character of the document's font on the page: the left end of its
// cell's baseline, in points.
struct PlacedCharacter {
    PagePoint at;
    std::uint8_t code = 0;
};

// How a line of text is set: in the document's text face (DejaVu Sans) at
// `size` points, bold or not, in an ink of the palette; the point it is
// placed at is the left end, the middle or the right end of its baseline.
enum class TextAnchor : std::uint8_t { left, centre, right };
struct PageFont {
    double size = 9;
    bool bold = false;
    TextAnchor anchor = TextAnchor::left;
    std::uint8_t ink = 0;
};

// An entry of the document's information, as a PDF keeps it beside its
// pages: the date is ISO 8601 ("2027-01-05T14:30:00Z"), an empty one
// leaving the document without a date.
enum class DocumentEntry : std::uint8_t { title, author, subject, keywords, creator, createDate };

class VectorDocument {
public:
    virtual ~VectorDocument() = default;
    // Begins a page of the size in points; every drawing goes on the last page begun.
    virtual void page(double width, double height) = 0;
    // Whether the document shows only one page (SVG): sheets that follow one
    // another then go one below another on it, not on pages it would drop.
    virtual bool onePage() const { return false; }
    // A line through the points; two equal points draw a dot.
    virtual void polyline(const std::vector<PagePoint>& points, const PagePen& pen) = 0;
    // Gives character `code` of the document's font its lines; each code is
    // given once, before it is first drawn.
    virtual void defineCharacter(std::uint8_t code, const CharacterLines& lines) = 0;
    // Characters of the font with cells `width` across and `height` up, in
    // points, drawn with the pen's ink and width. A document keeps each
    // character's shape once and places it, which for the thousands of
    // symbols of a plot is far less to write than their lines.
    virtual void characters(const std::vector<PlacedCharacter>& placed, double width, double height,
                            const PagePen& pen) = 0;
    // A line of UTF-8 text in the document's text face. A document that
    // draws only the plotter's lines and characters leaves text out.
    virtual void text(const std::string& utf8, PagePoint at, const PageFont& font)
    {
        static_cast<void>(utf8), static_cast<void>(at), static_cast<void>(font);
    }
    // The inside of the outline, filled with the ink; as text, left out by
    // a document of lines alone.
    virtual void fill(const std::vector<PagePoint>& outline, std::uint8_t ink)
    {
        static_cast<void>(outline), static_cast<void>(ink);
    }
    // An entry of the document's information, given at most once each,
    // anywhere before finish; a format without such entries (SVG, PNG) leaves
    // it out.
    virtual void describe(DocumentEntry entry, const std::string& utf8)
    {
        static_cast<void>(entry), static_cast<void>(utf8);
    }
    // A picture of palette colours into the rectangle, each pixel a sharp block.
    virtual void picture(const PaletteImage& image, PagePoint topLeft, double width, double height) = 0;
    // Ends the document: the bytes of the file. A failure is raised.
    virtual std::string finish() = 0;
};

class VectorDocuments {
public:
    virtual ~VectorDocuments() = default;
    // A new empty document; a failure (no module to write the format) is raised.
    virtual std::unique_ptr<VectorDocument> create(VectorFormat format) = 0;
};

}  // namespace zyl
