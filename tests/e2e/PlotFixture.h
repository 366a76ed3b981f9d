#pragma once
// What the plot sessions share: the fixture datafiles of tests/e2e/data, a
// ZYL.CFG made of the defaults with some values changed, and the pixel a
// plot position lands on.
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/PngFile.h"
#include "support/RunZyl.h"

namespace zyl::test {

inline const std::filesystem::path plotDataDir = std::filesystem::path(ZYL_SOURCE_DIR) / "tests/e2e/data";

// Copies tests/e2e/data/NAME.ZYL into dir.
inline void copyDatafile(const std::filesystem::path& dir, const std::string& name)
{
    std::filesystem::copy_file(plotDataDir / (name + ".ZYL"), dir / (name + ".ZYL"),
                               std::filesystem::copy_options::overwrite_existing);
}

// A configuration value changed from the defaults: position 1 to 20 and text.
using ConfigurationChange = std::pair<int, std::string>;

// The 20 lines of ZYL.CFG, CRLF, from the defaults with the changes made.
inline std::string configurationFile(const std::vector<ConfigurationChange>& changes)
{
    std::vector<std::string> values = {"Y", "3", "N", "LIN", "1",    "1", "1", "1", "2", "3",
                                       "4", "5", "6", "1",   "LPT1", "N", "6", "N", "N", "N"};
    for (const auto& [position, text] : changes)
        values[static_cast<std::size_t>(position - 1)] = text;
    std::string file;
    for (const auto& v : values)
        file += v + "\r\n";
    return file;
}

// Palette indices of the plot's colours on a colour display (default
// configuration): the border and texts, the darker coarse grid, the darker
// fine grid and the five datasets.
namespace ink {
inline constexpr int black = 0, border = 15, coarseGrid = 7, fineGrid = 6;
inline constexpr int dataset[6] = {0, 12, 11, 13, 10, 14};
}  // namespace ink

// The pixel of a plot position (x 0..1000 left to right, y 0..1000 bottom
// to top) on a screen of 640 x height pixels.
inline int pixelX(double x) { return static_cast<int>(std::nearbyint(x * 639 / 1000)); }
inline int pixelY(double y, int height) { return static_cast<int>(std::nearbyint((1000 - y) * (height - 1) / 1000)); }

// Pixels of a palette colour inside the rectangle (both corners included).
inline int countColour(const Png& png, int colour, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += png.index(x, y) == colour ? 1 : 0;
    return n;
}

}  // namespace zyl::test
