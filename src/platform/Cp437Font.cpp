// Placeholder until the embedded console font lands.
#include "platform/Cp437Font.h"

namespace zyl {

const std::uint8_t* cp437Glyph(int, std::uint8_t)
{
    static const std::uint8_t blank[16] = {};
    return blank;
}

}  // namespace zyl
