// The module that writes PDF and SVG documents with cairo; its one exported
// symbol is the entry point of platform/VectorModule.h.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/VectorModule.h"

// How the lines of the path being gathered are stroked.
struct Pen {
    std::uint32_t colour = 0;
    double width = 0, dash = 0, gap = 0;
    bool operator==(const Pen&) const = default;
};

// The document's font: each character's runs of points in its cell, x
// across and y up, as flat x, y pairs.
using CharacterRuns = std::vector<std::vector<double>>;
using Font = std::array<CharacterRuns, 256>;

// What a font face of the document draws with: the font, shared with the
// document, and the width of the pen in points.
struct FacePen {
    std::shared_ptr<const Font> font;
    double width = 0;
};

struct ZylVectorDocument {
    int format = zyl::vectorModulePdf;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    // Lines one after another in the same pen are gathered into one path
    // and stroked at once: a plot's thousands of symbols become a few
    // strokes instead of thousands.
    bool gathering = false;
    Pen pen;
    std::shared_ptr<Font> font = std::make_shared<Font>();
    // A cairo font face for each pen width the characters are drawn with.
    std::vector<std::pair<double, cairo_font_face_t*>> faces;
    std::vector<cairo_glyph_t> glyphs;
    // The text face's layout, made at the first text; the page's size for a PNG.
    PangoLayout* layout = nullptr;
    double pageWidth = 0, pageHeight = 0;
    // The entries of a PDF's information, given to cairo as it finishes.
    std::vector<std::pair<cairo_pdf_metadata_t, std::string>> entries;
    std::string bytes;
    // The first failure, of cairo or of the memory the bytes are kept in:
    // drawing stops there, and finish reports it.
    cairo_status_t error = CAIRO_STATUS_SUCCESS;
};

namespace zyl {
inline constexpr double pngScale = vectorModulePngDotsPerInch / 72;  // points to pixels
}

namespace {

// Called by cairo, through which no exception may pass.
cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length)
{
    auto* d = static_cast<ZylVectorDocument*>(closure);
    try {
        d->bytes.append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        d->error = CAIRO_STATUS_NO_MEMORY;
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

// Whether the document still draws: it has a page, and neither cairo nor
// the document has failed yet. Every call that can fail is checked here
// before the next one.
bool drawing(ZylVectorDocument* d)
{
    if (d->error == CAIRO_STATUS_SUCCESS && d->surface)
        d->error = cairo_surface_status(d->surface);
    if (d->error == CAIRO_STATUS_SUCCESS && d->cr)
        d->error = cairo_status(d->cr);
    return d->error == CAIRO_STATUS_SUCCESS && d->cr;
}

// cairo's own default, for hairlines.
constexpr double defaultTolerance = 0.1;

void setSource(cairo_t* cr, std::uint32_t colour)
{
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
}

void strokeGathered(ZylVectorDocument* d)
{
    if (!d->gathering)
        return;
    d->gathering = false;
    setSource(d->cr, d->pen.colour);
    cairo_set_line_width(d->cr, d->pen.width);
    // The PDF and SVG writers hand the lines on as they are; the tolerance
    // governs only cairo's own reckoning of what each stroke covers, which
    // at the finest tolerance is a good part of a page's time. A
    // tolerance of the pen's width still leaves cairo a pen of four sides
    // (from twice the width on it takes a pen of one point, reckons every
    // stroke to cover nothing and leaves it out of the page).
    cairo_set_tolerance(d->cr, std::max(defaultTolerance, d->pen.width));
    const double pattern[2] = {d->pen.dash, d->pen.gap};
    cairo_set_dash(d->cr, pattern, d->pen.dash > 0 ? 2 : 0, 0);
    cairo_stroke(d->cr);
}

const cairo_user_data_key_t facePenKey{};

// Null only when cairo had no memory to keep it with the face.
const FacePen* facePenOf(cairo_scaled_font_t* scaledFont)
{
    return static_cast<const FacePen*>(
        cairo_font_face_get_user_data(cairo_scaled_font_get_font_face(scaledFont), &facePenKey));
}

// A stroke of the pen from a to b, as the outline it covers: both round
// ends joined by the sides. All outlines run the same way round, so that
// filled together they make the one shape of the pen's lines.
void penStroke(cairo_t* cr, double ax, double ay, double bx, double by, double radius)
{
    const double angle = ax == bx && ay == by ? 0 : std::atan2(by - ay, bx - ax);
    cairo_new_sub_path(cr);
    cairo_arc(cr, bx, by, radius, angle - M_PI / 2, angle + M_PI / 2);
    cairo_arc(cr, ax, ay, radius, angle + M_PI / 2, angle + 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Draws a character of the font as the pen's filled outline. Filled, the
// shape takes the colour the characters are shown in, which a character
// of a PDF font cannot give a stroke.
cairo_status_t renderCharacter(cairo_scaled_font_t* scaledFont, unsigned long glyph, cairo_t* cr,
                               cairo_text_extents_t* extents)
{
    const FacePen* pen = facePenOf(scaledFont);
    if (!pen)
        return CAIRO_STATUS_USER_FONT_ERROR;
    cairo_matrix_t cell;
    cairo_scaled_font_get_font_matrix(scaledFont, &cell);
    // The context draws in cell units; scaled back to points the pen is round.
    cairo_scale(cr, 1 / cell.xx, 1 / cell.yy);
    if (glyph < pen->font->size())
        for (const std::vector<double>& run : (*pen->font)[glyph]) {
            const std::size_t points = run.size() / 2;
            const auto at = [&](std::size_t i) { return std::pair{run[2 * i] * cell.xx, -run[2 * i + 1] * cell.yy}; };
            // A run of one point is a dot: the pen set down in one place.
            for (std::size_t i = points == 1 ? 0 : 1; i < points; ++i) {
                const auto [ax, ay] = at(i == 0 ? 0 : i - 1);
                const auto [bx, by] = at(i);
                penStroke(cr, ax, ay, bx, by, pen->width / 2);
            }
        }
    cairo_fill(cr);
    extents->x_advance = 1;
    return CAIRO_STATUS_SUCCESS;
}

// cairo bounds a run of characters by a square of the font's height about
// each origin and clips the run to it: the height must reach past the
// cell by the pen's round ends.
cairo_status_t initFont(cairo_scaled_font_t* scaledFont, cairo_t*, cairo_font_extents_t* extents)
{
    const FacePen* pen = facePenOf(scaledFont);
    if (!pen)
        return CAIRO_STATUS_USER_FONT_ERROR;
    cairo_matrix_t cell;
    cairo_scaled_font_get_font_matrix(scaledFont, &cell);
    const double reach = 1 + pen->width / std::min(std::abs(cell.xx), std::abs(cell.yy));
    extents->ascent = extents->height = extents->max_x_advance = reach;
    extents->descent = reach - 1;
    return CAIRO_STATUS_SUCCESS;
}

cairo_font_face_t* faceOf(ZylVectorDocument* d, double penWidth)
{
    for (const auto& [width, face] : d->faces)
        if (width == penWidth)
            return face;
    cairo_font_face_t* face = cairo_user_font_face_create();
    cairo_user_font_face_set_init_func(face, initFont);
    cairo_user_font_face_set_render_glyph_func(face, renderCharacter);
    auto* pen = new FacePen{d->font, penWidth};
    if (cairo_font_face_set_user_data(face, &facePenKey, pen, [](void* p) { delete static_cast<FacePen*>(p); }) !=
        CAIRO_STATUS_SUCCESS)
        delete pen;  // the face then fails its characters, and the document says so
    d->faces.emplace_back(penWidth, face);
    return face;
}

cairo_surface_t* newSurface(ZylVectorDocument* d, double width, double height)
{
    switch (d->format) {
    case zyl::vectorModuleSvg: return cairo_svg_surface_create_for_stream(collect, d, width, height);
    case zyl::vectorModulePng:
        return cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(width * zyl::pngScale)),
                                          static_cast<int>(std::lround(height * zyl::pngScale)));
    default: return cairo_pdf_surface_create_for_stream(collect, d, width, height);
    }
}

void page(ZylVectorDocument* d, double width, double height)
{
    if (d->surface && !drawing(d))
        return;
    if (d->cr)
        strokeGathered(d);
    if (!d->surface) {
        d->pageWidth = width;
        d->pageHeight = height;
        d->surface = newSurface(d, width, height);
        if (d->format == zyl::vectorModuleSvg)
            cairo_svg_surface_set_document_unit(d->surface, CAIRO_SVG_UNIT_PT);
        else if (d->format == zyl::vectorModulePdf)
            cairo_pdf_surface_restrict_to_version(d->surface, CAIRO_PDF_VERSION_1_4);
        d->cr = cairo_create(d->surface);
        if (d->format == zyl::vectorModulePng) {
            // A white sheet under the page, in points as the other formats draw.
            cairo_set_source_rgb(d->cr, 1, 1, 1);
            cairo_paint(d->cr);
            cairo_scale(d->cr, zyl::pngScale, zyl::pngScale);
        }
        cairo_set_line_cap(d->cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(d->cr, CAIRO_LINE_JOIN_ROUND);
        return;
    }
    // A PNG has its one page, as an SVG has.
    if (d->format == zyl::vectorModulePng)
        return;
    cairo_show_page(d->cr);
    if (d->format == zyl::vectorModulePdf && drawing(d))
        cairo_pdf_surface_set_size(d->surface, width, height);
}

void polyline(ZylVectorDocument* d, const double* points, std::size_t count, std::uint32_t colour, double width,
              double dash, double gap)
{
    if (!drawing(d) || count == 0)
        return;
    const Pen pen{colour, width, dash, gap};
    if (d->gathering && !(pen == d->pen))
        strokeGathered(d);
    d->pen = pen;
    d->gathering = true;
    cairo_move_to(d->cr, points[0], points[1]);
    for (std::size_t i = 1; i < count; ++i)
        cairo_line_to(d->cr, points[2 * i], points[2 * i + 1]);
    if (count == 1)
        cairo_line_to(d->cr, points[0], points[1]);
}

void defineCharacter(ZylVectorDocument* d, unsigned code, const double* points, const std::size_t* runLengths,
                     std::size_t runs)
{
    if (code >= d->font->size())
        return;
    CharacterRuns& character = (*d->font)[code];
    character.clear();
    for (std::size_t r = 0; r < runs; ++r) {
        character.emplace_back(points, points + 2 * runLengths[r]);
        points += 2 * runLengths[r];
    }
}

// A cell of no size has no shape; one of a hundredth of a point draws the
// same pen strokes.
double nonZero(double size) { return std::abs(size) < 0.01 ? std::copysign(0.01, size) : size; }

void characters(ZylVectorDocument* d, const double* origins, const unsigned char* codes, std::size_t count,
                double width, double height, std::uint32_t colour, double penWidth)
{
    if (!drawing(d) || count == 0)
        return;
    strokeGathered(d);
    d->glyphs.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        d->glyphs[i] = {codes[i], origins[2 * i], origins[2 * i + 1]};
    cairo_set_font_face(d->cr, faceOf(d, penWidth));
    const cairo_matrix_t cell{nonZero(width), 0, 0, nonZero(height), 0, 0};
    cairo_set_font_matrix(d->cr, &cell);
    setSource(d->cr, colour);
    cairo_show_glyphs(d->cr, d->glyphs.data(), static_cast<int>(count));
}

void picture(ZylVectorDocument* d, const std::uint32_t* pixels, int columns, int rows, double x, double y, double width,
             double height)
{
    if (!drawing(d) || columns <= 0 || rows <= 0)
        return;
    strokeGathered(d);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns, rows);
    if (const cairo_status_t status = cairo_surface_status(image); status != CAIRO_STATUS_SUCCESS) {
        d->error = status;
        cairo_surface_destroy(image);
        return;
    }
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int row = 0; row < rows; ++row)
        std::memcpy(data + static_cast<std::ptrdiff_t>(row) * stride,
                    pixels + static_cast<std::ptrdiff_t>(row) * columns, static_cast<std::size_t>(columns) * 4);
    cairo_surface_mark_dirty(image);
    cairo_save(d->cr);
    cairo_translate(d->cr, x, y);
    cairo_scale(d->cr, width / columns, height / rows);
    cairo_set_source_surface(d->cr, image, 0, 0);
    // Each dot of the printer stays a sharp block at any magnification.
    cairo_pattern_set_filter(cairo_get_source(d->cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(d->cr, 0, 0, columns, rows);
    cairo_fill(d->cr);
    cairo_restore(d->cr);
    cairo_surface_destroy(image);
}

// The text face's layout, with metrics that do not follow the pixels of
// one resolution, so that a PDF, an SVG and a PNG set the same lines.
PangoLayout* layoutOf(ZylVectorDocument* d)
{
    if (!d->layout) {
        d->layout = pango_cairo_create_layout(d->cr);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(pango_layout_get_context(d->layout), options);
        cairo_font_options_destroy(options);
        pango_layout_context_changed(d->layout);
    }
    return d->layout;
}

void text(ZylVectorDocument* d, const char* utf8, std::size_t length, double x, double y, double size, int bold,
          int anchor, std::uint32_t colour)
{
    if (!drawing(d) || length == 0)
        return;
    strokeGathered(d);
    PangoLayout* layout = layoutOf(d);
    PangoFontDescription* face = pango_font_description_from_string("DejaVu Sans");
    pango_font_description_set_absolute_size(face, size * PANGO_SCALE);
    pango_font_description_set_weight(face, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, face);
    pango_font_description_free(face);
    pango_layout_set_text(layout, utf8, static_cast<int>(length));
    int width = 0, height = 0;
    pango_layout_get_size(layout, &width, &height);
    const double advance = static_cast<double>(width) / PANGO_SCALE;
    const double left = anchor == 1 ? x - advance / 2 : anchor == 2 ? x - advance : x;
    setSource(d->cr, colour);
    cairo_move_to(d->cr, left, y - static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE);
    pango_cairo_update_layout(d->cr, layout);
    pango_cairo_show_layout(d->cr, layout);
    cairo_new_path(d->cr);
}

void fill(ZylVectorDocument* d, const double* points, std::size_t count, std::uint32_t colour)
{
    if (!drawing(d) || count < 3)
        return;
    strokeGathered(d);
    cairo_move_to(d->cr, points[0], points[1]);
    for (std::size_t i = 1; i < count; ++i)
        cairo_line_to(d->cr, points[2 * i], points[2 * i + 1]);
    cairo_close_path(d->cr);
    setSource(d->cr, colour);
    cairo_fill(d->cr);
}

void describe(ZylVectorDocument* d, int entry, const char* utf8, std::size_t length)
{
    static constexpr cairo_pdf_metadata_t keys[] = {CAIRO_PDF_METADATA_TITLE,   CAIRO_PDF_METADATA_AUTHOR,
                                                    CAIRO_PDF_METADATA_SUBJECT, CAIRO_PDF_METADATA_KEYWORDS,
                                                    CAIRO_PDF_METADATA_CREATOR, CAIRO_PDF_METADATA_CREATE_DATE};
    if (d->format != zyl::vectorModulePdf || entry < 0 || entry >= static_cast<int>(std::size(keys)))
        return;
    try {
        d->entries.emplace_back(keys[entry], std::string(utf8, length));
    } catch (const std::bad_alloc&) {
        d->error = CAIRO_STATUS_NO_MEMORY;
    }
}

void reason(char* whyNot, std::size_t size, const char* text)
{
    if (size == 0)
        return;
    std::strncpy(whyNot, text, size - 1);
    whyNot[size - 1] = '\0';
}

int failed(ZylVectorDocument* d, char* whyNot, std::size_t whyNotSize)
{
    reason(whyNot, whyNotSize, cairo_status_to_string(d->error));
    return d->error == CAIRO_STATUS_NO_MEMORY ? zyl::vectorModuleOutOfMemory : -1;
}

int finish(ZylVectorDocument* d, const char** bytes, std::size_t* size, char* whyNot, std::size_t whyNotSize)
{
    if (!d->surface) {
        reason(whyNot, whyNotSize, "the document has no page");
        return -1;
    }
    if (drawing(d))
        strokeGathered(d);
    if (!drawing(d))
        return failed(d, whyNot, whyNotSize);
    cairo_destroy(d->cr);
    d->cr = nullptr;
    // An empty date takes away the one cairo would give, the time of the run.
    for (const auto& [key, value] : d->entries)
        cairo_pdf_surface_set_metadata(
            d->surface, key, value.empty() && key == CAIRO_PDF_METADATA_CREATE_DATE ? nullptr : value.c_str());
    if (d->format == zyl::vectorModulePng) {
        cairo_surface_flush(d->surface);
        d->error = cairo_surface_write_to_png_stream(d->surface, collect, d);
    }
    cairo_surface_finish(d->surface);
    if (d->error == CAIRO_STATUS_SUCCESS)
        d->error = cairo_surface_status(d->surface);
    if (d->error != CAIRO_STATUS_SUCCESS)
        return failed(d, whyNot, whyNotSize);
    *bytes = d->bytes.data();
    *size = d->bytes.size();
    return 0;
}

void close(ZylVectorDocument* d)
{
    if (d->layout)
        g_object_unref(d->layout);
    if (d->cr)
        cairo_destroy(d->cr);
    if (d->surface)
        cairo_surface_destroy(d->surface);
    for (const auto& face : d->faces)
        cairo_font_face_destroy(face.second);
    delete d;
}

const ZylVectorCalls calls = {page, polyline, defineCharacter, characters, picture, finish, close,
                              text, fill,     describe};

}  // namespace

#ifdef ZYL_COVERAGE
extern "C" void __gcov_dump();
// The process that draws a document ends without what a coverage build
// writes at exit: it writes this module's counts here first.
extern "C" __attribute__((visibility("default"))) void zyl_dump_vector_coverage() { __gcov_dump(); }
#endif

extern "C" __attribute__((visibility("default"))) ZylVectorDocument*
zyl_open_vector_document(int version, int format, const ZylVectorCalls** table, char* whyNot, std::size_t whyNotSize)
{
    if (version != zyl::vectorModuleVersion) {
        reason(whyNot, whyNotSize, "its module zyl-cairo.so is from another build");
        return nullptr;
    }
    auto* document = new ZylVectorDocument;
    document->format = format;
    *table = &calls;
    return document;
}
