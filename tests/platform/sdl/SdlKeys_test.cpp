/*
 * Checks the two ways SDL input reaches the program: keyForSdlKey() turns a key press into a key
 * string, and keysForSdlText() turns UTF-8 text into code page 437 characters. Plain letters and
 * digits must give an empty string on the first path, because the second one delivers them. The
 * key test walks a table of presses built by press(); the text test feeds in literal UTF-8 bytes.
 */
#include "platform/sdl/SdlKeys.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"

namespace zyl {
namespace {

// Digits carry their scan code: the Alt digits go by key position.
SDL_Keysym press(SDL_Keycode sym, Uint16 mod = KMOD_NONE, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN)
{
    // The empty braces zero the fields that are not set below, so no case depends on leftover
    // memory.
    SDL_Keysym key{};
    key.sym = sym;
    key.mod = mod;
    key.scancode = scancode;
    return key;
}

struct KeyCase {
    const char* name;
    SDL_Keysym key;
    // Empty means that the press gives no key string.
    std::string expected;
};

TEST(SdlKeys, SpecialKeysGiveTheirKeyStrings)
{
    // Left Alt selects the Alt keys, while right Alt, or Ctrl together with Alt, gives nothing.
    // Ctrl with a letter gives the letter's place in the alphabet as a control character: C is 3
    // and Z is 26, or 0x1a.
    const KeyCase cases[] = {
        {"Enter", press(SDLK_RETURN), key::Enter},
        {"keypad Enter", press(SDLK_KP_ENTER, KMOD_NUM), key::Enter},
        {"Esc", press(SDLK_ESCAPE), key::Escape},
        {"Backspace", press(SDLK_BACKSPACE), key::Backspace},
        {"Tab", press(SDLK_TAB), key::Tab},
        {"F1", press(SDLK_F1), key::F1},
        {"F5", press(SDLK_F5), key::F5},
        {"F10", press(SDLK_F10), key::F10},
        {"Home", press(SDLK_HOME), key::Home},
        {"End", press(SDLK_END), key::End},
        {"PgUp", press(SDLK_PAGEUP), key::PgUp},
        {"PgDn", press(SDLK_PAGEDOWN), key::PgDn},
        {"Up", press(SDLK_UP), key::Up},
        {"Down", press(SDLK_DOWN), key::Down},
        {"Left", press(SDLK_LEFT), key::Left},
        {"Right", press(SDLK_RIGHT), key::Right},
        {"Ins", press(SDLK_INSERT), key::Ins},
        {"Del", press(SDLK_DELETE), key::Del},
        {"shifted Down", press(SDLK_DOWN, KMOD_LSHIFT), key::Down},
        {"keypad 8 without Num Lock", press(SDLK_KP_8), key::Up},
        {"keypad 3 without Num Lock", press(SDLK_KP_3), key::PgDn},
        {"keypad . without Num Lock", press(SDLK_KP_PERIOD), key::Del},
        {"keypad 8 with Num Lock types", press(SDLK_KP_8, KMOD_NUM), ""},
        {"Alt+1", press(SDLK_1, KMOD_LALT, SDL_SCANCODE_1), key::alt(1)},
        {"Alt+5", press(SDLK_5, KMOD_LALT, SDL_SCANCODE_5), key::alt(5)},
        {"Alt+I", press(SDLK_i, KMOD_LALT), key::AltI},
        {"Alt+P", press(SDLK_p, KMOD_LALT), key::AltP},
        {"Alt+S", press(SDLK_s, KMOD_LALT), key::AltS},
        {"Alt+Shift+S", press(SDLK_s, KMOD_LALT | KMOD_LSHIFT), key::AltS},
        {"Alt+1 on a layout printing & there", press(SDLK_AMPERSAND, KMOD_LALT, SDL_SCANCODE_1), key::alt(1)},
        {"AltGr+2 is left to the text", press(SDLK_2, KMOD_RALT, SDL_SCANCODE_2), ""},
        {"Ctrl+Alt+1", press(SDLK_1, KMOD_LALT | KMOD_LCTRL, SDL_SCANCODE_1), ""},
        {"Ctrl+C", press(SDLK_c, KMOD_LCTRL), "\x03"},
        {"Ctrl+Z", press(SDLK_z, KMOD_RCTRL), "\x1a"},
        {"Ctrl+Alt+C is left to the text", press(SDLK_c, KMOD_LCTRL | KMOD_RALT), ""},
        {"plain letter types", press(SDLK_a), ""},
        {"plain digit types", press(SDLK_1, KMOD_NONE, SDL_SCANCODE_1), ""},
        {"F11 is not a key of the program", press(SDLK_F11), ""},
        {"Shift alone", press(SDLK_LSHIFT, KMOD_LSHIFT), ""},
    };
    // EXPECT lets the loop go on after a mismatch, and the name tells which case failed.
    for (const KeyCase& c : cases)
        EXPECT_EQ(keyForSdlKey(c.key), c.expected) << c.name;
}

TEST(SdlKeys, TypedTextBecomesCp437Characters)
{
    EXPECT_EQ(keysForSdlText("a"), "a");
    EXPECT_EQ(keysForSdlText("Z~ "), "Z~ ");
    // Two UTF-8 bytes shrink to one character: C3 A9 is U+00E9, which code page 437 holds at 0x82.
    EXPECT_EQ(keysForSdlText("\xC3\xA9"), "\x82") << "e acute";
    EXPECT_EQ(keysForSdlText("\xC2\xB5"), "\xE6") << "micro sign";
    EXPECT_EQ(keysForSdlText("\xE2\x82\xAC"), "") << "euro sign: not in code page 437";
    EXPECT_EQ(keysForSdlText("\xE2\x97\x98"), "") << "inverse bullet would read as Backspace (8)";
    EXPECT_EQ(keysForSdlText("\xE2\x8C\x82"), "") << "house (127)";
    // The literals are split because a hex escape takes in all hex digits that follow: without the
    // break, the 2 would become part of the escape before it.
    EXPECT_EQ(keysForSdlText("1\xC3\xA4"
                             "2"),
              "1\x84"
              "2");
}

}  // namespace
}  // namespace zyl
