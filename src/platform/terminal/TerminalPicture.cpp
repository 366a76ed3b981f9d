#include "platform/terminal/TerminalPicture.h"

#include <chafa.h>

#include <algorithm>
#include <array>

#include "platform/Cp437.h"

namespace zyl {

namespace {

// The screen is seen at 4:3 in both graphics modes, as on the old monitor.
constexpr int shapeWidth = 4, shapeHeight = 3;

// The terminal that speaks each image protocol, for chafa to take its
// sequences from; sixel is the DEC sequence itself.
ChafaTermInfo* termInfoFor(GraphicsProtocol protocol)
{
    if (protocol == GraphicsProtocol::Sixel) {
        ChafaTermInfo* info = chafa_term_info_new();
        chafa_term_info_set_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS, "\033P%1;%2;%3q", nullptr);
        chafa_term_info_set_seq(info, CHAFA_TERM_SEQ_END_SIXELS, "\033\\", nullptr);
        return info;
    }
    const char* kitty[] = {"TERM=xterm-kitty", nullptr};
    const char* iterm[] = {"TERM_PROGRAM=iTerm.app", nullptr};
    const char** environment = protocol == GraphicsProtocol::Kitty ? kitty : iterm;
    return chafa_term_db_detect(chafa_term_db_get_default(), const_cast<gchar**>(environment));
}

ChafaPixelMode pixelModeOf(GraphicsProtocol protocol)
{
    switch (protocol) {
    case GraphicsProtocol::Sixel: return CHAFA_PIXEL_MODE_SIXELS;
    case GraphicsProtocol::Kitty: return CHAFA_PIXEL_MODE_KITTY;
    case GraphicsProtocol::Iterm: return CHAFA_PIXEL_MODE_ITERM2;
    case GraphicsProtocol::Symbols: break;
    }
    return CHAFA_PIXEL_MODE_SYMBOLS;
}

// Widens every line and point into the picture's background by radius
// pixels across and down, the neighbour's colour taken, so that a line of
// one pixel still covers a dot of the symbols.
void thicken(std::vector<std::uint8_t>& pixels, int width, int height, int across, int down)
{
    std::array<int, 16> count{};
    for (const std::uint8_t p : pixels)
        ++count[p & 15];
    const auto background = static_cast<std::uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
    const auto pass = [&](int steps, int stride, int lines, int lineStride, int radius) {
        if (radius <= 0)
            return;
        const std::vector<std::uint8_t> from = pixels;
        for (int line = 0; line < lines; ++line)
            for (int i = 0; i < steps; ++i) {
                const std::size_t at = static_cast<std::size_t>(line * lineStride + i * stride);
                if (from[at] != background)
                    continue;
                for (int d = 1; d <= radius; ++d) {
                    const int before = i - d, after = i + d;
                    const std::size_t lineStart = static_cast<std::size_t>(line * lineStride);
                    if (before >= 0 && from[lineStart + static_cast<std::size_t>(before * stride)] != background) {
                        pixels[at] = from[lineStart + static_cast<std::size_t>(before * stride)];
                        break;
                    }
                    if (after < steps && from[lineStart + static_cast<std::size_t>(after * stride)] != background) {
                        pixels[at] = from[lineStart + static_cast<std::size_t>(after * stride)];
                        break;
                    }
                }
            }
    };
    pass(width, 1, height, width, across);
    pass(height, width, width, 1, down);
}

}  // namespace

int ansiColour(int colour)
{
    static constexpr int ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return ansi[colour & 7] + (colour & 8);
}

void writeTexts(const GraphicsScreen& graphics, Placement placement, int colours, std::vector<SymbolCell>& cells)
{
    std::vector<DrawnText> texts = graphics.texts();
    if (texts.empty())
        return;
    std::stable_sort(texts.begin(), texts.end(),
                     [](const DrawnText& a, const DrawnText& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    // Texts a few pixels apart are on one line; a line moves a row down, or
    // at the bottom a row up, to keep a row of its own, and no further.
    constexpr int sameLine = 3;
    std::vector<std::vector<DrawnText>> lines;
    for (DrawnText& t : texts) {
        if (lines.empty() || t.y - lines.back().front().y > sameLine)
            lines.emplace_back();
        lines.back().push_back(std::move(t));
    }
    const int lastRow = placement.rows - 1;
    std::vector<int> rows;
    for (const auto& line : lines) {
        const int wanted = std::min(line.front().y * placement.rows / graphics.height(), lastRow);
        rows.push_back(!rows.empty() && rows.back() == wanted && wanted < lastRow ? wanted + 1 : wanted);
    }
    for (std::size_t i = rows.size() - 1; i-- > 0;)
        if (rows[i] == rows[i + 1] && rows[i + 1] == lastRow && (i == 0 || rows[i - 1] < lastRow - 1))
            rows[i] = lastRow - 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::stable_sort(lines[i].begin(), lines[i].end(),
                         [](const DrawnText& a, const DrawnText& b) { return a.x < b.x; });
        int nextFree = 0;
        for (const DrawnText& t : lines[i]) {
            int column = std::max(t.x * placement.columns / graphics.width(), nextFree);
            const int fg = std::clamp(ansiColour(t.colour), 0, colours - 1);
            for (const char c : t.text) {
                if (column < 0 || column >= placement.columns)
                    break;
                SymbolCell& cell = cells[static_cast<std::size_t>(rows[i] * placement.columns + column)];
                cell.symbol = cp437ToUnicode(static_cast<std::uint8_t>(c));
                if (cell.bg == fg)
                    cell.bg = cell.fg != fg ? cell.fg : static_cast<std::uint8_t>(fg == 0 ? 7 : 0);
                cell.fg = static_cast<std::uint8_t>(fg);
                ++column;
            }
            nextFree = column + 1;
        }
    }
}

Placement fitPicture(int columns, int rows, CellSize cell)
{
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const long width = long{columns} * cell.width, height = long{rows} * cell.height;
    Placement p;
    if (width * shapeHeight > height * shapeWidth) {
        p.rows = rows;
        p.columns = static_cast<int>((height * shapeWidth / shapeHeight + cell.width / 2) / cell.width);
    } else {
        p.columns = columns;
        p.rows = static_cast<int>((width * shapeHeight / shapeWidth + cell.height / 2) / cell.height);
    }
    p.columns = std::clamp(p.columns, 1, columns);
    p.rows = std::clamp(p.rows, 1, rows);
    p.column = (columns - p.columns) / 2;
    p.row = (rows - p.rows) / 2;
    return p;
}

struct TerminalPicture::Canvas {
    Placement placement;
    CellSize cell;
    ChafaCanvasConfig* config = nullptr;
    ChafaSymbolMap* symbols = nullptr;
    ChafaCanvas* canvas = nullptr;
    ChafaTermInfo* termInfo = nullptr;
    ~Canvas()
    {
        if (canvas)
            chafa_canvas_unref(canvas);
        if (config)
            chafa_canvas_config_unref(config);
        if (symbols)
            chafa_symbol_map_unref(symbols);
        if (termInfo)
            chafa_term_info_unref(termInfo);
    }
};

TerminalPicture::TerminalPicture(GraphicsProtocol protocol, int colours, bool ascii)
    : protocol_(protocol), colours_(colours), ascii_(ascii)
{}
TerminalPicture::~TerminalPicture() = default;

TerminalPicture::Canvas& TerminalPicture::canvasFor(Placement placement, CellSize cell)
{
    if (canvas_ && canvas_->placement.columns == placement.columns && canvas_->placement.rows == placement.rows &&
        canvas_->cell == cell)
        return *canvas_;
    canvas_.reset();
    auto c = std::make_unique<Canvas>();
    c->placement = placement;
    c->cell = cell;
    c->config = chafa_canvas_config_new();
    chafa_canvas_config_set_geometry(c->config, placement.columns, placement.rows);
    chafa_canvas_config_set_cell_geometry(c->config, cell.width, cell.height);
    chafa_canvas_config_set_pixel_mode(c->config, pixelModeOf(protocol_));
    // The screen's colours as they are: no contrast stretched, no dither
    // speckling the plot's flat areas and thin lines.
    chafa_canvas_config_set_preprocessing_enabled(c->config, FALSE);
    chafa_canvas_config_set_dither_mode(c->config, CHAFA_DITHER_MODE_NONE);
    if (protocol_ == GraphicsProtocol::Symbols) {
        chafa_canvas_config_set_canvas_mode(c->config, colours_ >= 16 ? CHAFA_CANVAS_MODE_INDEXED_16
                                                                      : CHAFA_CANVAS_MODE_INDEXED_8);
        c->symbols = chafa_symbol_map_new();
        chafa_symbol_map_add_by_tags(
            c->symbols, ascii_ ? static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_ASCII)
                               : static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_SPACE | CHAFA_SYMBOL_TAG_SOLID |
                                                              CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_QUAD |
                                                              CHAFA_SYMBOL_TAG_SEXTANT | CHAFA_SYMBOL_TAG_BRAILLE));
        // The blank of braille is a blank: a space copies and reads as one.
        chafa_symbol_map_remove_by_range(c->symbols, 0x2800, 0x2800);
        chafa_canvas_config_set_symbol_map(c->config, c->symbols);
        // Few candidate symbols per cell: a plot is drawn within a few
        // milliseconds, and its lines keep their places all the same.
        chafa_canvas_config_set_work_factor(c->config, 0.1f);
    } else {
        // Sixel in chafa's fixed palette of 256: a palette made to fit the
        // picture samples it, and loses the colours of a thin line or a
        // few points; every screen colour has a near twin among the 256.
        chafa_canvas_config_set_canvas_mode(c->config, protocol_ == GraphicsProtocol::Sixel
                                                           ? CHAFA_CANVAS_MODE_INDEXED_256
                                                           : CHAFA_CANVAS_MODE_TRUECOLOR);
        c->termInfo = termInfoFor(protocol_);
    }
    c->canvas = chafa_canvas_new(c->config);
    canvas_ = std::move(c);
    return *canvas_;
}

void TerminalPicture::draw(const GraphicsScreen& graphics, Canvas& canvas, bool thickLines)
{
    std::vector<std::uint8_t> pixels = graphics.pixels();
    // Symbols have two dots across a cell and up to four down: a line as
    // wide as a dot and more covers one whole, wherever it lies.
    if (thickLines) {
        const auto dot = [](int length, int dots) { return (length + dots - 1) / dots; };
        thicken(pixels, graphics.width(), graphics.height(), dot(graphics.width(), 2 * canvas.placement.columns),
                dot(graphics.height(), 4 * canvas.placement.rows));
    }
    rgba_.resize(pixels.size() * 4);
    std::uint8_t* out = rgba_.data();
    for (const std::uint8_t colour : pixels) {
        const Rgb rgb = egaPalette[colour & 15];
        *out++ = rgb.r;
        *out++ = rgb.g;
        *out++ = rgb.b;
        *out++ = 255;
    }
    chafa_canvas_draw_all_pixels(canvas.canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, rgba_.data(), graphics.width(),
                                 graphics.height(), graphics.width() * 4);
}

std::vector<SymbolCell> TerminalPicture::symbols(const GraphicsScreen& graphics, Placement placement)
{
    Canvas& canvas = canvasFor(placement, {});
    draw(graphics, canvas, true);
    std::vector<SymbolCell> cells;
    cells.reserve(static_cast<std::size_t>(placement.columns * placement.rows));
    for (int y = 0; y < placement.rows; ++y)
        for (int x = 0; x < placement.columns; ++x) {
            gint fg = 0, bg = 0;
            chafa_canvas_get_raw_colors_at(canvas.canvas, x, y, &fg, &bg);
            cells.push_back({static_cast<char32_t>(chafa_canvas_get_char_at(canvas.canvas, x, y)),
                             static_cast<std::uint8_t>(std::clamp(fg, 0, colours_ - 1)),
                             static_cast<std::uint8_t>(std::clamp(bg, 0, colours_ - 1))});
        }
    writeTexts(graphics, placement, colours_, cells);
    return cells;
}

std::string TerminalPicture::image(const GraphicsScreen& graphics, Placement placement, CellSize cell)
{
    Canvas& canvas = canvasFor(placement, cell);
    draw(graphics, canvas, false);
    GString* printed = chafa_canvas_print(canvas.canvas, canvas.termInfo);
    std::string sequence(printed->str, printed->len);
    g_string_free(printed, TRUE);
    return sequence;
}

}  // namespace zyl
