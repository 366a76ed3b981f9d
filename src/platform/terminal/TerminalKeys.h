#pragma once
// What the terminal sends, as the key strings of the keyboard (see
// platform/Keys.h): curses decodes the terminal's sequences through
// terminfo; these pure functions name the keys, so that the mapping is
// tested without a terminal.
#include <string>

namespace zyl {

// The key string of a function key as wget_wch reports it (KEY_CODE_YES):
// F1-F10, the cursor keys, Home, End, PgUp, PgDn, Ins, Del, Backspace, the
// keypad's Enter and corners; "" for a key the program has no use for.
std::string keyForCursesKey(int code);

// The key string of a character the terminal sent: Enter for CR and LF,
// Backspace for DEL and BS, Ctrl+letter as the control character the window
// gives for it (Ctrl+C = 3), other characters as typed in code page 437; ""
// for one outside it. Escape is the front-end's to tell from an Alt prefix.
std::string keyForCharacter(char32_t c);

}  // namespace zyl
