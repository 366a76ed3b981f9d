#pragma once
// The pixels a drawing left on a graphics screen, as a set that compares
// whole pictures at once.
#include <set>
#include <utility>

#include "platform/GraphicsScreen.h"

namespace zyl::test {

using Points = std::set<std::pair<int, int>>;

// Every pixel of the screen that is not 0.
inline Points lit(const GraphicsScreen& g)
{
    Points p;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (g.pixel(x, y) != 0)
                p.insert({x, y});
    return p;
}

}  // namespace zyl::test
