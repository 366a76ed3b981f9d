#pragma once
// The graphics screen in a terminal, through chafa: as an image in one of
// the terminals' graphics protocols, or as Unicode symbols in the 16
// colours. Pure of any terminal: it only turns pixels into what is sent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/GraphicsScreen.h"

namespace zyl {

enum class GraphicsProtocol { Sixel, Kitty, Iterm, Symbols };

// The pixels of one character cell of the terminal.
struct CellSize {
    int width = 10, height = 20;
    bool operator==(const CellSize&) const = default;
};

// Where a picture lies in the terminal, in cells from the top left (0, 0).
struct Placement {
    int column = 0, row = 0, columns = 1, rows = 1;
    bool operator==(const Placement&) const = default;
};

// The largest picture of the screen's 4:3 shape that fits columns x rows
// cells of the given size, centred in them.
Placement fitPicture(int columns, int rows, CellSize cell);

// A cell of a picture drawn as symbols; colours are those of curses (ANSI
// order: black, red, green, yellow, blue, magenta, cyan, white, then the
// bright ones), of the picture's 16 or 8.
struct SymbolCell {
    char32_t symbol = U' ';
    std::uint8_t fg = 7, bg = 0;
    bool operator==(const SymbolCell&) const = default;
};

// A colour of the screen (0-15) as curses numbers it (the ANSI order).
int ansiColour(int colour);

// Writes the text noted on the graphics screen over cells of its picture
// (placement.columns x placement.rows, row by row), so that it reads as
// characters: each text from the cell where it starts, in its colour on the
// cell's background. Texts on lines of their own keep lines of their own,
// and texts on one line a blank between them, where the cells allow.
void writeTexts(const GraphicsScreen& graphics, Placement placement, int colours, std::vector<SymbolCell>& cells);

class TerminalPicture {
public:
    // colours: 16, or 8 where the terminal has no bright colours (symbols only).
    // A white area of symbols needs a bright background: there is none of
    // the text screen's limit to 8. ascii: symbols of ASCII alone.
    TerminalPicture(GraphicsProtocol protocol, int colours = 16, bool ascii = false);
    ~TerminalPicture();
    TerminalPicture(const TerminalPicture&) = delete;
    TerminalPicture& operator=(const TerminalPicture&) = delete;

    GraphicsProtocol protocol() const { return protocol_; }

    // The picture as symbols, placement.columns x placement.rows cells row
    // by row, its lines drawn thick enough to stay visible, its text written over it.
    std::vector<SymbolCell> symbols(const GraphicsScreen& graphics, Placement placement);
    // The picture as the escape sequence of an image protocol, drawn from
    // the cursor over the placement's cells of the given size.
    std::string image(const GraphicsScreen& graphics, Placement placement, CellSize cell);

private:
    struct Canvas;
    Canvas& canvasFor(Placement placement, CellSize cell);
    void draw(const GraphicsScreen& graphics, Canvas& canvas, bool thickLines);

    GraphicsProtocol protocol_;
    int colours_;
    bool ascii_;
    std::unique_ptr<Canvas> canvas_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace zyl
