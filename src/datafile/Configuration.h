#pragma once
// The configuration record: texts at positions 1 to 21, exactly as read or
// entered, for the form that edits them and for ZYL.CFG, which keeps them.
// What they mean to a plot or a hard copy is read from them once, as the
// Settings of datafile/Settings.h. Position 21 is used by nothing.
#include <array>
#include <string>

namespace zyl {

namespace cfg {
inline constexpr int normalLine = 1;
inline constexpr int sigmaScale = 2;
inline constexpr int confidenceIntervals = 3;
inline constexpr int unused4 = 4;
inline constexpr int borderColour = 5;
inline constexpr int headingColour = 6;
inline constexpr int coarseGridColour = 7;
inline constexpr int limitsColour = 8;
inline constexpr int dataset1Colour = 9;  // dataset k is 8 + k
inline constexpr int outputDevice = 14;
inline constexpr int outputPort = 15;
inline constexpr int c4Correction = 16;
inline constexpr int fineGridColour = 17;
inline constexpr int normalityBands = 18;
inline constexpr int histogram = 19;
inline constexpr int comparison = 20;
inline constexpr int slots = 21;
}  // namespace cfg

struct Configuration {
    std::array<std::string, cfg::slots + 1> values{};  // [1..21]

    std::string& operator[](int i) { return values[static_cast<std::size_t>(i)]; }
    const std::string& operator[](int i) const { return values[static_cast<std::size_t>(i)]; }
    bool is(int i, const char* text) const { return (*this)[i] == text; }
};

}  // namespace zyl
