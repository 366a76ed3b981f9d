#pragma once
// The paper of the pages, upright: A4 or Letter.
#include <iterator>
#include <optional>
#include <string_view>

namespace zyl {

struct Paper {
    double width = 0, height = 0;  // millimetres
};

inline constexpr Paper a4Paper{210, 297};
inline constexpr Paper letterPaper{215.9, 279.4};
inline constexpr double pointsPerMillimetre = 72 / 25.4;
// The plotter's unit is 1/40 mm.
inline constexpr double plotterUnitsPerMillimetre = 40;
inline constexpr double pointsPerPlotterUnit = pointsPerMillimetre / plotterUnitsPerMillimetre;

// The papers by name, as the command line takes them.
inline constexpr std::string_view paperNames[] = {"a4", "letter"};
inline constexpr Paper papers[] = {a4Paper, letterPaper};

// "a4" or "letter"; nothing for another name.
inline std::optional<Paper> paperNamed(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(paperNames); ++i)
        if (paperNames[i] == name)
            return papers[i];
    return std::nullopt;
}

}  // namespace zyl
