// Pictures as 4-bit palette PNGs, deflated by libdeflate. Apart from the
// screen images, so that the window module, which only shows the screen,
// never links it.
#include <libdeflate.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/Failure.h"
#include "platform/ScreenImage.h"

namespace zyl {

namespace {

// Two pixels a byte, the left one in the high half, each row starting on a
// byte of its own: the rows of a 4-bit palette PNG.
std::size_t packedRowBytes(int width) { return (static_cast<std::size_t>(width) + 1) / 2; }

// Eight pixels at a time, as a picture has hundreds of thousands: in the
// little-endian word w of pixels p0..p7, each below 16, w << 4 | w >> 8 holds
// p0 p1 packed in byte 0, p2 p3 in byte 2 and so on, and gathering the even
// bytes gives the four packed bytes in order.
void packRow(const std::uint8_t* from, std::size_t width, std::uint8_t* to)
{
    static_assert(std::endian::native == std::endian::little);
    std::size_t x = 0;
    for (; x + 8 <= width; x += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, from + x, sizeof w);
        w = (w << 4 | w >> 8) & 0x00FF00FF00FF00FFu;
        w = (w | w >> 8) & 0x0000FFFF0000FFFFu;
        const auto packed = static_cast<std::uint32_t>(w | w >> 16);
        std::memcpy(to + x / 2, &packed, sizeof packed);
    }
    for (; x + 1 < width; x += 2)
        to[x / 2] = static_cast<std::uint8_t>(from[x] << 4 | from[x + 1]);
    if (x < width)
        to[x / 2] = static_cast<std::uint8_t>(from[x] << 4);
}

// A screen of a few colours in long runs compresses to a few per cent at
// libdeflate's fastest level, in a fraction of the time of its default;
// filters gain nothing on palette images, so every row has filter 0.
constexpr int compressionLevel = 1;

void putBigEndian(std::uint8_t* to, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        to[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

void appendBigEndian(std::string& out, std::uint32_t value)
{
    std::uint8_t bytes[4];
    putBigEndian(bytes, value);
    out.append(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A chunk: its length, type and data, and the CRC-32 of type and data.
void appendChunk(std::string& out, const char (&type)[5], const std::uint8_t* data, std::size_t size)
{
    appendBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t typeStart = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    appendBigEndian(out,
                    static_cast<std::uint32_t>(libdeflate_crc32(0, out.data() + typeStart, out.size() - typeStart)));
}

// The rows, each a filter byte 0 and the packed pixels, as one zlib stream
// in the IDAT chunk. Both buffers are written whole before they are read, so
// neither is cleared when it is made.
void appendCompressedRows(std::string& out, const PalettePixels& image)
{
    const auto width = static_cast<std::size_t>(image.width);
    const std::size_t rowBytes = 1 + packedRowBytes(image.width);
    const std::size_t size = rowBytes * static_cast<std::size_t>(image.height);
    const std::unique_ptr<std::uint8_t[]> rows(new std::uint8_t[size]);
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
        rows[y * rowBytes] = 0;
        packRow(image.pixels + y * width, width, rows.get() + y * rowBytes + 1);
    }
    const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
        libdeflate_alloc_compressor(compressionLevel), libdeflate_free_compressor);
    if (!compressor)
        throw Failure(FailureCode::Unexpected, "PNG: out of memory");
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), size);
    const std::unique_ptr<std::uint8_t[]> compressed(new std::uint8_t[bound]);
    const std::size_t written = libdeflate_zlib_compress(compressor.get(), rows.get(), size, compressed.get(), bound);
    appendChunk(out, "IDAT", compressed.get(), written);
}

}  // namespace

std::string encodePng(PalettePixels image)
{
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::uint8_t header[13] = {};
    putBigEndian(header, static_cast<std::uint32_t>(image.width));
    putBigEndian(header + 4, static_cast<std::uint32_t>(image.height));
    header[8] = 4;  // bits a pixel
    header[9] = 3;  // palette colours; compression, filter and interlace 0
    std::uint8_t palette[3 * egaPalette.size()];
    for (std::size_t i = 0; i < egaPalette.size(); ++i) {
        palette[3 * i] = egaPalette[i].r;
        palette[3 * i + 1] = egaPalette[i].g;
        palette[3 * i + 2] = egaPalette[i].b;
    }
    std::string bytes(reinterpret_cast<const char*>(signature), sizeof signature);
    appendChunk(bytes, "IHDR", header, sizeof header);
    appendChunk(bytes, "PLTE", palette, sizeof palette);
    appendCompressedRows(bytes, image);
    appendChunk(bytes, "IEND", nullptr, 0);
    return bytes;
}

}  // namespace zyl
