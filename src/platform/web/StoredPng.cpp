// Pictures as palette PNGs in the browser build, which has no libpng (the
// port of emscripten's would be downloaded): one byte a pixel, the zlib
// stream of stored blocks, that is without compression. The snapshots of the
// headless runs under node are these; their pixels are those of the native
// build's pictures, the bytes of the files are not.
#include <array>
#include <cstdint>
#include <string>

#include "platform/ScreenImage.h"

namespace zyl {

namespace {

std::uint32_t crc32(const std::string& bytes, std::size_t from)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void appendChunk(std::string& out, const char* type, const std::string& data)
{
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out += type;
    out += data;
    appendBigEndian(out, crc32(out, typeAt));
}

// The zlib stream of the bytes in stored blocks of at most 65,535 bytes.
std::string storedZlib(const std::string& raw)
{
    std::string out = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (const char ch : raw) {
        a = (a + static_cast<std::uint8_t>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    std::size_t at = 0;
    do {
        const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + length == raw.size();
        out += static_cast<char>(last ? 1 : 0);
        out += static_cast<char>(length & 0xFF);
        out += static_cast<char>(length >> 8);
        out += static_cast<char>(~length & 0xFF);
        out += static_cast<char>((~length >> 8) & 0xFF);
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    appendBigEndian(out, b << 16 | a);
    return out;
}

}  // namespace

std::string encodePng(PalettePixels picture)
{
    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(picture.width));
    appendBigEndian(header, static_cast<std::uint32_t>(picture.height));
    header += std::string("\x08\x03\x00\x00\x00", 5);  // 8 bits, palette, deflate, filter 0, no interlace
    std::string palette;
    for (const Rgb& c : egaPalette) {
        palette += static_cast<char>(c.r);
        palette += static_cast<char>(c.g);
        palette += static_cast<char>(c.b);
    }
    std::string rows;
    const auto width = static_cast<std::size_t>(picture.width);
    rows.reserve((width + 1) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        rows += '\0';  // no filter
        rows.append(reinterpret_cast<const char*>(picture.pixels) + static_cast<std::size_t>(y) * width, width);
    }
    std::string out = "\x89PNG\r\n\x1a\n";
    appendChunk(out, "IHDR", header);
    appendChunk(out, "PLTE", palette);
    appendChunk(out, "IDAT", storedZlib(rows));
    appendChunk(out, "IEND", {});
    return out;
}

}  // namespace zyl
