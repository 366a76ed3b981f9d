/*
 * Turns the left part of the graphics screen into PCL raster rows, one write to the sink for each
 * screen row. writeRasterCopy frames the job with a reset before and an end of raster and reset
 * after; between them paintJet sends three planes a row, or laserJet one. Both leave their row
 * loop when the sink asks for a stop, and return to writeRasterCopy so that the closing bytes
 * still go out.
 */
#include "output/RasterStream.h"

#include <string>

#include "output/ScreenRaster.h"

namespace zyl {

namespace {

const std::string esc = "\x1B";

// The byte count stands in decimal before the transfer letter, so it has to match the data
// exactly. V sends one plane and stays on the row; W sends the last plane and moves to the next
// row.
std::string rasterRow(char transfer, const std::string& data)
{
    return esc + "*b" + std::to_string(data.size()) + transfer + data;
}

// Three planes, red first: black on the screen prints as white paper and
// white (or grey) as black; every other colour keeps its bits.
void paintJet(const GraphicsScreen& g, JobSink& sink, int graphicsMode, RowSteps& steps)
{
    const bool mode12 = graphicsMode == 12;
    sink.write(esc + "*t180R" + esc + "*r432S" + esc + (mode12 ? "*r600T" : "*r480T") + esc + "*t5480H" + esc +
               (mode12 ? "*t8270V" : "*t8450V"));
    // The length 6 is given because the data holds zero bytes, which would otherwise end the
    // string early.
    sink.write(esc + "*r3U" + esc + "*v6W" + std::string("\0\0\x08\x08\x08\x08", 6) + esc + "*r2A");
    // 54 bytes are the 432 dots of the raster width set above; 15 such rows in all three planes
    // make the white top margin.
    const std::string white(54, '\xFF');
    std::string margin;
    for (int i = 0; i < 15; ++i)
        margin += rasterRow('V', white) + rasterRow('V', white) + rasterRow('W', white);
    sink.write(margin);
    const int lastRow = lastScreenRow(graphicsMode);
    for (int r = 0; r <= lastRow; ++r) {
        steps.atRow(sink, r);
        std::string planes[3];
        // Four bytes of ones in each plane are a white left margin of 32 dots.
        for (auto& p : planes)
            p = std::string(4, '\xFF');
        for (int b = 0; b < copiedByteColumns; ++b) {
            std::uint8_t p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = planeByte(g, k, b, r, lastRow);
            // all marks the pixels with every bit set, none those with no bit set. Bits 1,1,1
            // become 0,0,0 and 0,0,0 become 1,1,1, while 1,0,0 stays as it is because both masks
            // are 0 there.
            const auto all = static_cast<std::uint8_t>(p[0] & p[1] & p[2]);
            const auto none = static_cast<std::uint8_t>(~(p[0] | p[1] | p[2]) & 0xFF);
            for (int k = 0; k < 3; ++k)
                planes[k] += static_cast<char>((p[k] ^ all) | none);
        }
        sink.write(rasterRow('V', planes[2]) + rasterRow('V', planes[1]) + rasterRow('W', planes[0]));
        if (sink.stopRequested())
            return;
    }
}

// One plane: a dot wherever a pixel has a colour bit (dark grey has none).
// In mode 9 every second row is sent twice, so 350 rows print as 525.
void laserJet(const GraphicsScreen& g, JobSink& sink, int graphicsMode, RowSteps& steps)
{
    const bool mode12 = graphicsMode == 12;
    sink.write(esc + "*t75R" + esc + "*r496S" + esc + (mode12 ? "*r550T" : "*r750T"));
    sink.started();
    sink.write(esc + "*r0A");
    const std::string blank = rasterRow('W', std::string(80, '\0'));
    for (int i = 1; i <= 70; ++i) {
        sink.write(blank);
        if (i == 35)
            sink.stepBar();
    }
    const int lastRow = lastScreenRow(graphicsMode);
    int toggle = 0;
    for (int r = 0; r <= lastRow; ++r) {
        steps.atRow(sink, r);
        // 11 blank bytes on the left and 18 on the right surround the 51 bytes of pixels 0 to 407,
        // which makes 80, the length of the blank rows above.
        std::string dots(11, '\0');
        for (int b = 0; b < copiedByteColumns; ++b)
            dots += static_cast<char>(planeByte(g, 0, b, r, lastRow) | planeByte(g, 1, b, r, lastRow) |
                                      planeByte(g, 2, b, r, lastRow));
        dots += std::string(18, '\0');
        std::string row = rasterRow('W', dots);
        if (!mode12) {
            // Row 0 goes once, row 1 twice, row 2 once. The doubled row is a single write, so a
            // stop cannot fall between its two halves.
            toggle = 1 - toggle;
            if (toggle == 0)
                row += row;
        }
        sink.write(row);
        if (sink.stopRequested())
            return;
    }
}

}  // namespace

void writeRasterCopy(const GraphicsScreen& graphics, OutputDevice device, int graphicsMode, JobSink& sink)
{
    sink.write(esc + "E");
    sink.started();
    // RowSteps gives no step for row 0: in mode 12 the first comes at row 10, otherwise at row 8.
    RowSteps steps(graphicsMode == 12 ? 10 : 8);
    if (device == OutputDevice::paintJet)
        paintJet(graphics, sink, graphicsMode, steps);
    else
        laserJet(graphics, sink, graphicsMode, steps);
    sink.write(esc + "*rB" + esc + "E");
}

}  // namespace zyl
