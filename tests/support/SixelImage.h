#pragma once
// A decoder of sixel images (the DEC terminals' graphics), for checking
// what the terminal front-end sends: colour registers in percent of RGB,
// six-pixel columns, repeats, carriage returns and line feeds.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace zyl::test {

struct SixelImage {
    int width = 0, height = 0;
    // 0-255 RGB of each pixel, row by row; nothing where no sixel painted it.
    std::vector<std::optional<std::array<int, 3>>> pixels;
    const std::optional<std::array<int, 3>>& at(int x, int y) const
    {
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
};

// Decodes the first sixel image of text (DCS ... q ... ST); throws
// std::runtime_error where there is none or it is malformed.
inline SixelImage decodeSixel(std::string_view text)
{
    const std::size_t start = text.find("\033P");
    if (start == std::string_view::npos)
        throw std::runtime_error("no device control string");
    std::size_t at = text.find('q', start);
    const std::size_t end = text.find("\033\\", start);
    if (at == std::string_view::npos || end == std::string_view::npos || at > end)
        throw std::runtime_error("no sixel data");
    ++at;
    const auto number = [&] {
        int n = 0;
        while (at < end && text[at] >= '0' && text[at] <= '9')
            n = n * 10 + (text[at++] - '0');
        return n;
    };
    const auto numbers = [&] {
        std::vector<int> list{number()};
        while (at < end && text[at] == ';') {
            ++at;
            list.push_back(number());
        }
        return list;
    };
    SixelImage image;
    std::map<int, std::array<int, 3>> registers;
    int colour = 0, x = 0, y = 0;
    const auto paint = [&](int bits, int count) {
        for (int i = 0; i < 6; ++i) {
            if (!(bits & (1 << i)))
                continue;
            const int py = y + i;
            if (py >= image.height)
                continue;
            for (int k = 0; k < count && x + k < image.width; ++k)
                image.pixels[static_cast<std::size_t>(py * image.width + x + k)] = registers.at(colour);
        }
        x += count;
    };
    while (at < end) {
        const char c = text[at++];
        if (c == '"') {
            const std::vector<int> raster = numbers();
            if (raster.size() != 4)
                throw std::runtime_error("raster attributes need four numbers");
            image.width = raster[2];
            image.height = raster[3];
            image.pixels.assign(static_cast<std::size_t>(image.width * image.height), std::nullopt);
        } else if (c == '#') {
            const std::vector<int> p = numbers();
            colour = p[0];
            if (p.size() == 5) {
                if (p[1] != 2)
                    throw std::runtime_error("only RGB colours are read");
                registers[colour] = {p[2] * 255 / 100, p[3] * 255 / 100, p[4] * 255 / 100};
            }
        } else if (c == '!') {
            const int count = number();
            if (at >= end || text[at] < '?' || text[at] > '~')
                throw std::runtime_error("a repeat without its sixel");
            paint(text[at++] - '?', count);
        } else if (c >= '?' && c <= '~') {
            paint(c - '?', 1);
        } else if (c == '$') {
            x = 0;
        } else if (c == '-') {
            x = 0;
            y += 6;
        } else {
            throw std::runtime_error(std::string("unexpected byte in sixel data: ") + c);
        }
    }
    return image;
}

}  // namespace zyl::test
