#include "output/RasterOutput.h"

#include <string>

#include "output/HardCopyBox.h"
#include "output/ScreenRaster.h"

namespace zyl {

namespace {

const std::string esc = "\x1B";

std::string rasterRow(char transfer, const std::string& data)
{
    return esc + "*b" + std::to_string(data.size()) + transfer + data;
}

// Three planes, red first: black on the screen prints as white paper and
// white (or grey) as black; every other colour keeps its bits.
void paintJet(Machine& machine, OutputPort& port, int graphicsMode, RowProgress& progress)
{
    const bool mode12 = graphicsMode == 12;
    port.write(esc + "*t180R" + esc + "*r432S" + esc + (mode12 ? "*r600T" : "*r480T") + esc + "*t5480H" + esc +
               (mode12 ? "*t8270V" : "*t8450V"));
    port.write(esc + "*r3U" + esc + "*v6W" + std::string("\0\0\x08\x08\x08\x08", 6) + esc + "*r2A");
    const std::string white(54, '\xFF');
    std::string margin;
    for (int i = 0; i < 15; ++i)
        margin += rasterRow('V', white) + rasterRow('V', white) + rasterRow('W', white);
    port.write(margin);
    const GraphicsScreen& g = machine.graphics();
    const int lastRow = lastScreenRow(graphicsMode);
    for (int r = 0; r <= lastRow; ++r) {
        progress.atRow(r);
        std::string planes[3];
        for (auto& p : planes)
            p = std::string(4, '\xFF');
        for (int b = 0; b < copiedByteColumns; ++b) {
            std::uint8_t p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = planeByte(g, k, b, r, lastRow);
            const auto all = static_cast<std::uint8_t>(p[0] & p[1] & p[2]);
            const auto none = static_cast<std::uint8_t>(~(p[0] | p[1] | p[2]) & 0xFF);
            for (int k = 0; k < 3; ++k)
                planes[k] += static_cast<char>((p[k] ^ all) | none);
        }
        port.write(rasterRow('V', planes[2]) + rasterRow('V', planes[1]) + rasterRow('W', planes[0]));
        if (jobStopped(machine, port))
            return;
    }
}

// One plane: a dot wherever a pixel has a colour bit (dark grey has none).
// In mode 9 every second row is sent twice, so 350 rows print as 525.
void laserJet(Machine& machine, OutputPort& port, int graphicsMode, RowProgress& progress)
{
    const bool mode12 = graphicsMode == 12;
    port.write(esc + "*t75R" + esc + "*r496S" + esc + (mode12 ? "*r550T" : "*r750T"));
    clearBoxRow(machine.text(), 7);
    progress.start();
    port.write(esc + "*r0A");
    const std::string blank = rasterRow('W', std::string(80, '\0'));
    for (int i = 1; i <= 70; ++i) {
        port.write(blank);
        if (i == 35)
            progress.stepBar();
    }
    const GraphicsScreen& g = machine.graphics();
    const int lastRow = lastScreenRow(graphicsMode);
    int toggle = 0;
    for (int r = 0; r <= lastRow; ++r) {
        progress.atRow(r);
        std::string dots(11, '\0');
        for (int b = 0; b < copiedByteColumns; ++b)
            dots += static_cast<char>(planeByte(g, 0, b, r, lastRow) | planeByte(g, 1, b, r, lastRow) |
                                      planeByte(g, 2, b, r, lastRow));
        dots += std::string(18, '\0');
        std::string row = rasterRow('W', dots);
        if (!mode12) {
            toggle = 1 - toggle;
            if (toggle == 0)
                row += row;
        }
        port.write(row);
        if (jobStopped(machine, port))
            return;
    }
}

}  // namespace

void printRaster(Machine& machine, const Settings& settings, int graphicsMode, bool colourDisplay)
{
    TextScreen& text = machine.text();
    drawHardCopyBox(text, colourDisplay, "[ PRINTING ]");
    showCheckPrinter(text);
    text.printAt(10, 60, " <ESC> to return");
    auto port = openConfiguredPort(machine, settings.port, true);
    port->write(esc + "E");
    clearBoxRow(text, 7);
    RowProgress progress(machine.graphics(), colourDisplay, graphicsMode == 12 ? 10 : 8);
    progress.start();
    if (settings.device == OutputDevice::paintJet)
        paintJet(machine, *port, graphicsMode, progress);
    else
        laserJet(machine, *port, graphicsMode, progress);
    port->write(esc + "*rB" + esc + "E");
    finishJob(machine, *port, colourDisplay);
}

}  // namespace zyl
