#pragma once
// SDL keyboard events as the key strings of the keyboard (see platform/Keys.h).
// Pure functions, so that the mapping is tested without a display.
#include <SDL.h>

#include <string>
#include <string_view>

namespace zyl {

// The key string of a key press, or "" when the key types text (its
// SDL_TEXTINPUT event brings the character) or means nothing to the program.
// Left Alt with a letter or digit gives the extended code of the old BIOS
// (Alt+1 to Alt+5 = 120 to 124 by key position, Alt+I = 23, Alt+P = 25,
// Alt+S = 31 by key label); right Alt is left alone, being AltGr on many
// layouts. The keypad gives the cursor keys while Num Lock is off.
std::string keyForSdlKey(const SDL_Keysym& key);

// The characters of an SDL_TEXTINPUT event (UTF-8) as CP437 key strings, one
// character each; characters outside code page 437, and the picture
// characters of codes 0-31 and 127 (which would read as control keys), are
// dropped.
std::string keysForSdlText(std::string_view utf8Text);

}  // namespace zyl
