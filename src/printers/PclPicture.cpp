// PCL raster graphics as the LaserJet and PaintJet print them: one dot per
// pixel, rows of one plane (black dots) or of three (red, green and blue
// bits of a colour index, the first plane the lowest bit).
#include <array>
#include <vector>

#include "printers/PclEscape.h"
#include "printers/StreamPicture.h"

namespace zyl {

namespace {

// The inks of the eight colours of three planes: black, red, green,
// yellow, blue, magenta, cyan, white.
constexpr std::array<std::uint8_t, 8> planeColours = {0, 12, 10, 14, 9, 13, 11, 15};

// A row as the stream gave it: its planes are read where they stand in the
// stream, so that the rows take no more memory than their count.
struct PclRow {
    std::size_t offset;  // of the command that ended the row
    long planes;
    std::vector<std::string_view> data;
};

struct PclState {
    long dotsPerInch = 75;  // until ESC * t # R sets it
    long planes = 1;
    long mostPlanes = 1;  // of any row, for the summary
    long width = 0;
    std::size_t widthOffset = 0;  // of the ESC * r # S that set it
    std::vector<std::string_view> rowPlanes;
    std::vector<PclRow> rows;
    std::size_t widest = 0;
    std::size_t widestOffset = 0;

    void endRow(std::size_t offset)
    {
        std::size_t bytes = 0;
        for (std::string_view p : rowPlanes)
            bytes = std::max(bytes, p.size());
        if (bytes * 8 > widest) {
            widest = bytes * 8;
            widestOffset = offset;
        }
        mostPlanes = std::max(mostPlanes, planes);
        rows.push_back({offset, planes, std::move(rowPlanes)});
        rowPlanes.clear();
    }
};

void paintRow(PageImage& image, int y, const PclRow& row)
{
    std::size_t bytes = 0;
    for (std::string_view p : row.data)
        bytes = std::max(bytes, p.size());
    for (std::size_t dot = 0; dot < bytes * 8; ++dot) {
        int index = 0;
        for (std::size_t plane = 0; plane < row.data.size(); ++plane) {
            const std::string_view data = row.data[plane];
            const std::size_t byte = dot / 8;
            if (byte < data.size() && (static_cast<std::uint8_t>(data[byte]) & (0x80 >> (dot % 8))))
                index |= 1 << plane;
        }
        image.dot(static_cast<int>(dot), y,
                  row.planes == 1 ? (index ? ink::black : ink::paper)
                                  : planeColours[static_cast<std::size_t>(index & 7)]);
    }
}

// Why a raster cannot be drawn within the largest page image, if it cannot.
void refuseBeyondThePage(StreamReader& reader, const PclState& state)
{
    const std::size_t width = std::max<std::size_t>(state.widest, static_cast<std::size_t>(state.width));
    if (width > static_cast<std::size_t>(maximumPageWidth)) {
        reader.refuse(state.widest >= width ? state.widestOffset : state.widthOffset,
                      "a raster " + std::to_string(width) + " dots wide, more than the " +
                          std::to_string(maximumPageWidth) + " a page is drawn with");
        return;
    }
    const std::size_t rows =
        static_cast<std::size_t>(maximumPageRows(std::max(static_cast<int>(width), 1), double(state.dotsPerInch)));
    if (state.rows.size() > rows)
        reader.refuse(state.rows[rows].offset, "a raster of more than " + std::to_string(rows) +
                                                   " rows, the longest page drawn at this resolution");
}

}  // namespace

StreamPicture renderPcl(std::string_view bytes)
{
    StreamReader reader(bytes);
    PclState state;
    while (!reader.atEnd()) {
        if (reader.peek() == '\f') {
            reader.next("");
            continue;
        }
        if (reader.peek() != 0x1B) {
            reader.refuse(reader.offset(), "a byte outside the PCL commands");
            break;
        }
        const auto c = readPclEscape(reader);
        if (!c)
            break;
        const auto is = [&](char parameterized, char group, char terminator) {
            return c->parameterized == parameterized && c->group == group && c->terminator == terminator;
        };
        if (c->parameterized == 0 && c->terminator == 'E') {
            state.planes = 1;
        } else if (is('*', 't', 'R') && c->value > 0) {
            state.dotsPerInch = c->value;
        } else if (is('*', 't', 'R') || is('*', 't', 'H') || is('*', 't', 'V') || is('*', 'r', 'T') ||
                   is('*', 'r', 'A') || is('*', 'r', 'B') || is('*', 'r', 'C')) {
            // Destination size, raster height, start and end of the
            // raster: one dot per pixel, rows as they come.
        } else if (is('*', 'r', 'S')) {
            state.width = c->value;
            state.widthOffset = c->offset;
        } else if (is('*', 'r', 'U')) {
            state.planes = c->value < 0 ? -c->value : c->value;
            if (state.planes != 1 && state.planes != 3)
                reader.refuse(c->offset, "a raster of " + std::to_string(c->value) + " planes");
        } else if (is('*', 'v', 'W')) {
            reader.take(static_cast<std::size_t>(std::max(0L, c->value)), "the configuration of the image data");
        } else if (is('*', 'b', 'V') || is('*', 'b', 'W')) {
            const auto data = reader.take(static_cast<std::size_t>(std::max(0L, c->value)), "a raster row");
            if (!data)
                break;
            state.rowPlanes.push_back(*data);
            if (c->terminator == 'W' || static_cast<long>(state.rowPlanes.size()) >= state.planes)
                state.endRow(c->offset);
        } else {
            reader.refuse(c->offset, "a PCL command that the raster outputs do not write");
        }
    }
    if (!reader.refusal())
        refuseBeyondThePage(reader, state);
    StreamPicture picture;
    picture.refusal = reader.refusal();
    if (picture.refusal)
        return picture;
    const int width = static_cast<int>(std::max<std::size_t>(state.widest, static_cast<std::size_t>(state.width)));
    PageImage image(std::max(width, 1), std::max(static_cast<int>(state.rows.size()), 1));
    for (std::size_t y = 0; y < state.rows.size(); ++y)
        paintRow(image, static_cast<int>(y), state.rows[y]);
    picture.summary = "PCL raster: " + std::to_string(state.rows.size()) + " rows, " +
                      std::to_string(state.mostPlanes) + (state.mostPlanes == 1 ? " plane" : " planes");
    picture.image = std::move(image);
    picture.dotsPerInchAcross = picture.dotsPerInchDown = static_cast<double>(state.dotsPerInch);
    return picture;
}

}  // namespace zyl
