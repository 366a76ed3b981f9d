#include "output/DotMatrixStream.h"

#include <string>

#include "output/ScreenRaster.h"

namespace zyl {

namespace {

const std::string esc = "\x1B";
const std::string lineEnd = "\r\n";

std::string byte(int value) { return std::string(1, static_cast<char>(value)); }

// What sets the IBM printers and the Epson apart in one graphics mode.
struct DumpLayout {
    int device = 1;
    int lastRow = 479;
    bool doublePass = false;  // mode 9: rows 0-3, then 4-7, each on two pins
    int lineFeeds = 10;
    std::string margin;
    int repeatAt = 0;  // the doubling counter's value that repeats a column; 0 never
    int columnBytes = 612;
    int progressStep = 10;
};

DumpLayout layoutOf(int device, int graphicsMode)
{
    DumpLayout l;
    l.device = device;
    const bool mode12 = graphicsMode == 12;
    l.lastRow = lastScreenRow(graphicsMode);
    l.doublePass = !mode12;
    l.lineFeeds = mode12 ? 10 : 2;
    l.margin = std::string(mode12 ? 15 : device == 2 ? 7 : 1, ' ');
    const bool ibm = device == 1 || device == 2;
    l.repeatAt = ibm ? (mode12 ? 3 : 2) : (mode12 ? 0 : 3);
    l.columnBytes = ibm ? (mode12 ? 612 : 816) : (mode12 ? 408 : 612);
    l.progressStep = mode12 ? 10 : 8;
    return l;
}

// Repeats columns by one counter over the whole dump, so every pass has
// the same pattern.
class ColumnDoubling {
public:
    explicit ColumnDoubling(int repeatAt) : repeatAt_(repeatAt) {}
    void send(std::string& out, std::uint8_t column)
    {
        out += static_cast<char>(column);
        if (repeatAt_ == 0)
            return;
        if (++counter_ == repeatAt_) {
            out += static_cast<char>(column);
            counter_ = 1;
        }
    }

private:
    int repeatAt_;
    int counter_ = 1;
};

// The column byte of pixel `bit` (7 = leftmost) from rows first to
// first + count - 1, row k on `pins` pins from the top bit down.
std::uint8_t columnByte(const std::uint8_t* rows, int count, int bit, int pins)
{
    int column = 0;
    for (int k = 0; k < count; ++k)
        if (rows[k] & (1 << bit))
            for (int p = 0; p < pins; ++p)
                column |= 1 << (7 - pins * k - p);
    return static_cast<std::uint8_t>(column);
}

void dumpIbmOrEpson(const GraphicsScreen& g, JobSink& sink, const DumpLayout& l, RowSteps& steps)
{
    const bool proprinter = l.device == 2;
    const std::string command =
        (l.device == 3 ? esc + "*" + byte(4) : esc + "L") + byte(l.columnBytes % 256) + byte(l.columnBytes / 256);
    // One line feed a pass: on the Proprinter its 23/216 inch leave the 24/216
    // of the eight pins overlapping by a dot, and a carriage return brings the
    // head back for the margin. (A full line end after the feed would feed
    // twice and leave a blank stripe under every pass.)
    const std::string endOfPass = proprinter ? byte(10) + byte(13) : byte(10) + l.margin;
    ColumnDoubling doubling(l.repeatAt);
    for (int r = 0; r <= l.lastRow; r += 8) {
        std::string band = proprinter ? l.margin : "";
        steps.atRow(sink, r);
        band += command;
        std::string kept;
        for (int b = 0; b < copiedByteColumns; ++b) {
            std::uint8_t rows[8];
            for (int k = 0; k < 8; ++k)
                rows[k] = anyColourByte(g, b, r + k, l.lastRow);
            for (int bit = 7; bit >= 0; --bit) {
                if (!l.doublePass) {
                    doubling.send(band, columnByte(rows, 8, bit, 1));
                    continue;
                }
                doubling.send(band, columnByte(rows, 4, bit, 2));
                kept += static_cast<char>(columnByte(rows + 4, 4, bit, 2));
            }
        }
        band += endOfPass;
        if (l.doublePass) {
            band += (proprinter ? l.margin : "") + command;
            for (char column : kept)
                doubling.send(band, static_cast<std::uint8_t>(column));
            band += endOfPass;
        }
        sink.write(band);
        if (sink.stopRequested())
            break;
    }
}

void dumpOkidata(const GraphicsScreen& g, JobSink& sink, int lastRow, RowSteps& steps)
{
    // Seven rows are read and six advanced: a band's last row is the next one's first.
    for (int r = 0; r <= lastRow; r += 6) {
        steps.atRow(sink, r);
        std::string band(41, '\0');
        for (int b = 0; b < copiedByteColumns; ++b) {
            std::uint8_t rows[7];
            for (int k = 0; k < 7; ++k)
                rows[k] = anyColourByte(g, b, r + k, lastRow);
            for (int bit = 7; bit >= 0; --bit) {
                int column = 0;
                for (int k = 0; k < 7; ++k)
                    if (rows[k] & (1 << bit))
                        column += 1 << (k + 1);
                band += static_cast<char>(column);
            }
        }
        band += byte(3) + byte(10);
        sink.write(band);
        if (sink.stopRequested())
            break;
    }
}

}  // namespace

void writeDotMatrixCopy(const GraphicsScreen& graphics, OutputDevice outputDevice, int graphicsMode, JobSink& sink)
{
    const int device = familyOf(outputDevice) == DeviceFamily::dotMatrix ? deviceNumber(outputDevice) : 1;
    const DumpLayout layout = layoutOf(device, graphicsMode);
    RowSteps steps(layout.progressStep);
    if (device == 4) {
        sink.write(esc + "6" + lineEnd);
        sink.started();
        sink.write(std::string(graphicsMode == 12 ? 9 : 1, '\n') + esc + "%9" + byte(12) + byte(3));
        dumpOkidata(graphics, sink, layout.lastRow, steps);
        sink.write(byte(3) + byte(2) + esc + "6" + esc + "%9" + byte(0) + byte(12));
        return;
    }
    if (device == 1 || device == 3)
        sink.write(esc + "A" + byte(8) + (device == 1 ? esc + "2" : ""));
    sink.started();
    std::string lead(static_cast<std::size_t>(layout.lineFeeds), '\n');
    lead += device == 2 ? byte(0) + byte(10) + esc + "3" + byte(23) : layout.margin;
    sink.write(lead);
    dumpIbmOrEpson(graphics, sink, layout, steps);
    sink.write((device == 2 ? esc + "A" + byte(12) + esc + "2" : "") + byte(12) + esc + byte(64));
}

}  // namespace zyl
