#pragma once
// A character the terminal sent, as the key strings of the keyboard (see
// platform/Keys.h): a pure function, so that the mapping is tested without
// a terminal.
#include <string>

namespace zyl {

// The key string of a character the terminal sent: Enter for CR and LF,
// Backspace for DEL and BS, Ctrl+letter as the control character the window
// gives for it (Ctrl+C = 3), other characters as typed in code page 437; ""
// for one outside it.
std::string keyForCharacter(char32_t c);

}  // namespace zyl
