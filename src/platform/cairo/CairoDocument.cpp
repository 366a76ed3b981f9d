// The module that writes PDF and SVG documents with cairo; its one exported
// symbol is the entry point of platform/VectorModule.h.
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/VectorModule.h"

// How the lines of the path being gathered are stroked.
struct Pen {
    std::uint32_t colour = 0;
    double width = 0, dash = 0, gap = 0;
    bool operator==(const Pen&) const = default;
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
    std::string bytes;
};

namespace {

cairo_status_t collect(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<ZylVectorDocument*>(closure)->bytes.append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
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

void page(ZylVectorDocument* d, double width, double height)
{
    if (d->cr)
        strokeGathered(d);
    if (!d->surface) {
        d->surface = d->format == zyl::vectorModuleSvg ? cairo_svg_surface_create_for_stream(collect, d, width, height)
                                                       : cairo_pdf_surface_create_for_stream(collect, d, width, height);
        if (d->format == zyl::vectorModuleSvg)
            cairo_svg_surface_set_document_unit(d->surface, CAIRO_SVG_UNIT_PT);
        else
            cairo_pdf_surface_restrict_to_version(d->surface, CAIRO_PDF_VERSION_1_4);
        d->cr = cairo_create(d->surface);
        cairo_set_line_cap(d->cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(d->cr, CAIRO_LINE_JOIN_ROUND);
        return;
    }
    cairo_show_page(d->cr);
    if (d->format == zyl::vectorModulePdf)
        cairo_pdf_surface_set_size(d->surface, width, height);
}

void polyline(ZylVectorDocument* d, const double* points, std::size_t count, std::uint32_t colour, double width,
              double dash, double gap)
{
    if (!d->cr || count == 0)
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

void picture(ZylVectorDocument* d, const std::uint32_t* pixels, int columns, int rows, double x, double y, double width,
             double height)
{
    if (!d->cr || columns <= 0 || rows <= 0)
        return;
    strokeGathered(d);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns, rows);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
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

void reason(char* whyNot, std::size_t size, const char* text)
{
    if (size == 0)
        return;
    std::strncpy(whyNot, text, size - 1);
    whyNot[size - 1] = '\0';
}

int finish(ZylVectorDocument* d, const char** bytes, std::size_t* size, char* whyNot, std::size_t whyNotSize)
{
    if (!d->surface) {
        reason(whyNot, whyNotSize, "the document has no page");
        return -1;
    }
    if (d->cr) {
        strokeGathered(d);
        const cairo_status_t drawing = cairo_status(d->cr);
        cairo_destroy(d->cr);
        d->cr = nullptr;
        if (drawing != CAIRO_STATUS_SUCCESS) {
            reason(whyNot, whyNotSize, cairo_status_to_string(drawing));
            return -1;
        }
    }
    cairo_surface_finish(d->surface);
    const cairo_status_t status = cairo_surface_status(d->surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        reason(whyNot, whyNotSize, cairo_status_to_string(status));
        return -1;
    }
    *bytes = d->bytes.data();
    *size = d->bytes.size();
    return 0;
}

void close(ZylVectorDocument* d)
{
    if (d->cr)
        cairo_destroy(d->cr);
    if (d->surface)
        cairo_surface_destroy(d->surface);
    delete d;
}

const ZylVectorCalls calls = {page, polyline, picture, finish, close};

}  // namespace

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
