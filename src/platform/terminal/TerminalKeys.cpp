/*
 * Maps one character to a key string, testing named keys first because 8, 9, 10 and 13 also lie
 * within 1 to 26.
 */
#include "platform/terminal/TerminalKeys.h"

#include "platform/Keys.h"

namespace zyl {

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
