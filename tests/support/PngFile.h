#pragma once
// Reads a PNG written by the program, so that tests can look at single
// pixels at the places the screen defines.
#include <png.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/GraphicsScreen.h"

namespace zyl::test {

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    // How the file stores its pixels: the header's bit depth and colour type
    // (3 a palette image), and the number of palette entries (0 without one).
    int bitDepth = 0, colourType = -1, paletteEntries = 0;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // A place outside the picture (or a picture that was never written) fails
    // the test by name instead of reading past the pixels.
    std::array<int, 3> at(int x, int y) const
    {
        if (!contains(x, y))
            throw std::out_of_range("no pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") in a " +
                                    std::to_string(width) + " x " + std::to_string(height) + " picture");
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
    // The palette index of the pixel's colour; -1 for a colour outside the
    // 16-colour palette or a place outside the picture.
    int index(int x, int y) const
    {
        if (!contains(x, y))
            return -1;
        const auto c = at(x, y);
        for (std::size_t i = 0; i < egaPalette.size(); ++i)
            if (egaPalette[i].r == c[0] && egaPalette[i].g == c[1] && egaPalette[i].b == c[2])
                return static_cast<int>(i);
        return -1;
    }
};

// An empty Png (width 0) when the file cannot be read.
inline Png readPng(const std::filesystem::path& p)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Png out;
    if (!png_image_begin_read_from_file(&image, p.c_str()))
        return out;
    if (image.format & PNG_FORMAT_FLAG_COLORMAP)
        out.paletteEntries = static_cast<int>(image.colormap_entries);
    // The header chunk comes first: after the 8-byte signature, its length
    // and name, the width and height, then bit depth and colour type.
    std::ifstream file(p, std::ios::binary);
    std::array<char, 26> start{};
    if (file.read(start.data(), start.size())) {
        out.bitDepth = static_cast<unsigned char>(start[24]);
        out.colourType = static_cast<unsigned char>(start[25]);
    }
    image.format = PNG_FORMAT_RGB;
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        out.rgb.clear();
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    return out;
}

}  // namespace zyl::test
