#include "platform/terminal/TerminalKeys.h"

#include <curses.h>

#include "platform/Keys.h"

namespace zyl {

std::string keyForCursesKey(int code)
{
    if (code >= KEY_F(1) && code <= KEY_F(10))
        return key::function(code - KEY_F(1) + 1);
    switch (code) {
    case KEY_ENTER: return key::Enter;
    case KEY_BACKSPACE: return key::Backspace;
    // Shift+Tab: the window gives Tab for it as well.
    case KEY_BTAB: return key::Tab;
    case KEY_HOME:
    case KEY_A1: return key::Home;
    case KEY_END:
    case KEY_C1: return key::End;
    case KEY_PPAGE:
    case KEY_A3: return key::PgUp;
    case KEY_NPAGE:
    case KEY_C3: return key::PgDn;
    case KEY_UP: return key::Up;
    case KEY_DOWN: return key::Down;
    case KEY_LEFT: return key::Left;
    case KEY_RIGHT: return key::Right;
    case KEY_IC: return key::Ins;
    case KEY_DC: return key::Del;
    default: return {};
    }
}

std::string keyForCharacter(char32_t c)
{
    if (c == '\r' || c == '\n')
        return key::Enter;
    if (c == 127 || c == '\b')
        return key::Backspace;
    if (c == '\t')
        return key::Tab;
    if (c == 27)
        return key::Escape;
    if (c >= 1 && c <= 26)
        return std::string(1, static_cast<char>(c));
    return key::typed(c);
}

}  // namespace zyl
