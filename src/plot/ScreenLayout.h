#pragma once
// Where the screen plot draws what the walk hands it, in the plot's
// logical units (the plot area itself is plotArea, the statistics block's
// columns statisticsColumn): the one place of the screen's layout.
namespace zyl::screenLayout {

struct Place {
    int x = 0;
    int y = 0;
};

// The probability axis: the percentage left of the plot area, its
// complement right of it, each label's start this far above its line.
inline constexpr int percentLabelX = 40;
inline constexpr int complementLabelX = 518;
inline constexpr int labelRise = 6;

// The right edge: the half-sigma ticks from x 615, the sigma ticks from 611,
// both to the frame; the sigma labels at 590.
inline constexpr double halfTickLeft = 615;
inline constexpr double tickLeft = 611;
inline constexpr int sigmaLabelX = 590;

// The axis titles: date and time, the percentage titles running downwards
// one character every 22 units from below y 600, the scale type and "SCALE",
// the scale heading centred on x 310 at 9 units a character.
inline constexpr Place date{5, 926};
inline constexpr Place time{5, 904};
inline constexpr int underTitleX = 48;
inline constexpr int overTitleX = 565;
inline constexpr int downwardTop = 600;
inline constexpr int downwardStep = 22;
inline constexpr Place scaleType{10, 243};
inline constexpr Place scaleWord{10, 220};
inline constexpr double scaleHeadingCentre = 310;
inline constexpr double scaleHeadingCharacter = 9;
inline constexpr int scaleHeadingY = 218;

// The titles: the title at stroke scale 8, the descriptions and user id.
inline constexpr Place title{10, 983};
inline constexpr int titleScale = 8;
inline constexpr Place description1{316, 986};
inline constexpr Place description2{316, 961};
inline constexpr Place userId{588, 926};

// A limit: its mark under the value axis and its name, centred 12.5 units
// left of its line.
inline constexpr double limitMarkBottom = 189;
inline constexpr double limitMarkTop = 197;
inline constexpr double limitNameShift = 12.5;
inline constexpr int limitNameY = 182;

}  // namespace zyl::screenLayout
