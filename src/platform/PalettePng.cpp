// Pictures as 4-bit palette PNGs. Apart from the screen images, so that the
// window module, which only shows the screen, never links libpng.
#include <png.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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

// libpng reports an error by a long jump back to the setjmp of the writer,
// after this has kept its message.
struct PngError {
    char message[128];
};

void onPngError(png_structp png, png_const_charp message)
{
    auto* error = static_cast<PngError*>(png_get_error_ptr(png));
    std::snprintf(error->message, sizeof error->message, "%s", message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// A screen of a few colours in long runs compresses to a few per cent at
// zlib's fastest level, in a fraction of the time of its default; filters
// gain nothing on palette images.
constexpr int compressionLevel = 1;

// Only plain C objects live in this function, so a long jump out of libpng
// skips no destructor.
// libpng's output: appended to the text; memory running out is an error of
// libpng's own, as no exception may pass through its C frames.
void appendPngBytes(png_structp png, png_bytep data, png_size_t length)
{
    try {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
    } catch (...) {
        png_error(png, "out of memory");
    }
}

bool writePaletteRows(std::string& out, const PalettePixels& image, std::uint8_t* row, PngError& error)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
    if (!png) {
        std::snprintf(error.message, sizeof error.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_color palette[16];
    for (std::size_t i = 0; i < egaPalette.size(); ++i)
        palette[i] = {egaPalette[i].r, egaPalette[i].g, egaPalette[i].b};
    png_set_write_fn(png, &out, appendPngBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, static_cast<int>(egaPalette.size()));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, compressionLevel);
    png_write_info(png, info);
    const auto width = static_cast<std::size_t>(image.width);
    for (int y = 0; y < image.height; ++y) {
        packRow(image.pixels + static_cast<std::size_t>(y) * width, width, row);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string encodePng(PalettePixels image)
{
    std::vector<std::uint8_t> row(packedRowBytes(image.width));
    std::string bytes;
    PngError pngError{};
    if (!writePaletteRows(bytes, image, row.data(), pngError))
        throw Failure(FailureCode::Unexpected, std::string("PNG: ") + pngError.message);
    return bytes;
}

}  // namespace zyl
