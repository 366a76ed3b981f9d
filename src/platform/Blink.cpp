/*
 * Scans the cells, rows and columns counted from 1, only when no visible cursor settles the
 * answer.
 */
#include "platform/Blink.h"

namespace zyl {

bool showsBlinking(const TextScreen& text)
{
    if (text.cursorVisible())
        return true;
    for (int row = 1; row <= text.rows(); ++row)
        for (int col = 1; col <= TextScreen::columns; ++col)
            if (text.cell(row, col).blink)
                return true;
    return false;
}

}  // namespace zyl
