#pragma once
// Pictures of printed pages: where they have ink, the plot's frame found
// on them, and Debian's hp2xx drawing an HP-GL stream for comparison.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/PngFile.h"

namespace zyl::test {

// Where a picture has ink: its darker pixels.
inline bool inked(const Png& png, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (png.contains(x + dx, y + dy)) {
                const auto c = png.at(x + dx, y + dy);
                if (c[0] + c[1] + c[2] < 3 * 200)
                    return true;
            }
    return false;
}

// The plot coordinates 0..620 across and 0..1000 up, told by the outer
// frame, which holds every other line.
struct PlotFrame {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    explicit PlotFrame(const Png& png)
    {
        for (int y = 0; y < png.height; ++y)
            for (int x = 0; x < png.width; ++x) {
                const auto c = png.at(x, y);
                if (c[0] + c[1] + c[2] < 3 * 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
    }
    int x(double plotX) const { return static_cast<int>(std::lround(left + plotX / 620 * (right - left))); }
    int y(double plotY) const { return static_cast<int>(std::lround(bottom - plotY / 1000 * (bottom - top))); }
};

// hp2xx's picture of an HP-GL stream, upright as the plot's page.
inline bool drawWithHp2xx(const std::filesystem::path& dir, const std::string& stream, const std::string& png)
{
    const std::string command = "cd '" + dir.string() + "' && hp2xx -q -m png -r 270 -f " + png + " " + stream;
    return std::system(command.c_str()) == 0;
}

}  // namespace zyl::test
