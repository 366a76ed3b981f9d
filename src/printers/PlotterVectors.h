#pragma once
// The HP-GL drawing as vector pages: each pen a line of its ink and width,
// labels and symbols in the program's stroke font at the stream's
// character size, page coordinates in points.
#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "platform/VectorDocument.h"
#include "plotmodel/StrokeGlyphs.h"
#include "printers/HpglInterpreter.h"

namespace zyl {

// A plotter pen of 0.3 mm.
inline constexpr double penWidthPoints = 0.3 * pointsPerMillimetre;

class PlotterVectors : public PlotterTarget {
public:
    explicit PlotterVectors(VectorDocument& document);

    void page(double width, double height) override;
    void line(PlotterPoint from, PlotterPoint to, int pen, const PlotterLineType& type) override;
    void dot(PlotterPoint at, int pen) override;
    // Labels are drawn as the lines of their characters, and the marks of
    // points as characters of the document's font, each shape written once
    // and placed. A PDF font keeps every shape in every size as a little
    // program of its own: worth it for the marks, a few shapes placed by
    // the thousand, not for the labels' many characters and sizes, each
    // drawn a few times.
    void character(PlotterPoint at, double width, double height, std::uint8_t code, int pen) override;
    void symbol(PlotterPoint at, double width, double height, std::uint8_t code, int pen) override;
    // Draws what is still held back; a stream that drew nothing still
    // gives its page.
    void finish();

    // A page position in plotter units as points from the top left.
    PagePoint pagePoint(PlotterPoint p) const
    {
        return {p.x * pointsPerPlotterUnit, (height_ - p.y) * pointsPerPlotterUnit};
    }

private:
    void begin();
    void flush();
    void flushLine();
    void flushSymbols();
    // A character's lines in units of its cell (VectorDocument's
    // CharacterLines), read from the stroke font once.
    const CharacterLines& cellLines(std::uint8_t code);

    VectorDocument& document_;
    GlyphTable glyphs_ = loadGlyphTable();
    std::array<std::optional<CharacterLines>, 256> cellLines_;
    std::bitset<256> defined_;  // the characters given to the document
    double width_ = 0, height_ = 0;
    bool pageBegun_ = false;
    // Lines that follow on from each other in the same pen go out as one,
    // and so do marks one after another in the same pen and size.
    std::vector<PagePoint> pendingLine_;
    PagePen linePen_;
    std::vector<PlacedCharacter> pendingSymbols_;
    PagePen symbolPen_;
    double symbolWidth_ = 0, symbolHeight_ = 0;
};

}  // namespace zyl
