#pragma once
// Key strings as the keyboard delivers them: "" for no key, one character for
// an ordinary key, NUL followed by the scan code for an extended key.
#include <string>
#include <string_view>

#include "platform/Cp437.h"

namespace zyl::key {

inline std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// The keys with names, one row each, as every source of keys knows them: the
// name in a key script ({HOME}), KeyboardEvent.key of a browser, SDL's key
// name, and the terminal's sequences for it (CSI number ~ of the VT220, and
// the final letter of CSI letter or SS3 letter, the xterm forms). The key
// itself is a control character or the scan code of an extended key.
struct NamedKey {
    std::string_view script;
    std::string_view page;
    std::string_view window;
    char control;  // the key's character, or 0 for an extended key
    int scanCode;
    int vt;      // 0: none
    char final;  // 0: none
    std::string key() const { return control != 0 ? std::string(1, control) : extended(scanCode); }
};

inline constexpr NamedKey namedKeys[] = {
    {"ENTER", "Enter", "Return", '\r', 0, 0, 0},
    {"ESC", "Escape", "Escape", '\x1b', 0, 0, 0},
    {"BKSP", "Backspace", "Backspace", '\b', 0, 0, 0},
    {"TAB", "Tab", "Tab", '\t', 0, 0, 0},
    {"F1", "F1", "F1", 0, 59, 11, 'P'},
    {"F2", "F2", "F2", 0, 60, 12, 'Q'},
    {"F3", "F3", "F3", 0, 61, 13, 'R'},
    {"F4", "F4", "F4", 0, 62, 14, 'S'},
    {"F5", "F5", "F5", 0, 63, 15, 0},
    {"F6", "F6", "F6", 0, 64, 17, 0},
    {"F7", "F7", "F7", 0, 65, 18, 0},
    {"F8", "F8", "F8", 0, 66, 19, 0},
    {"F9", "F9", "F9", 0, 67, 20, 0},
    {"F10", "F10", "F10", 0, 68, 21, 0},
    {"HOME", "Home", "Home", 0, 71, 1, 'H'},
    {"UP", "ArrowUp", "Up", 0, 72, 0, 'A'},
    {"PGUP", "PageUp", "PageUp", 0, 73, 5, 0},
    {"LEFT", "ArrowLeft", "Left", 0, 75, 0, 'D'},
    {"RIGHT", "ArrowRight", "Right", 0, 77, 0, 'C'},
    {"END", "End", "End", 0, 79, 4, 'F'},
    {"DOWN", "ArrowDown", "Down", 0, 80, 0, 'B'},
    {"PGDN", "PageDown", "PageDown", 0, 81, 6, 0},
    {"INS", "Insert", "Insert", 0, 82, 2, 0},
    {"DEL", "Delete", "Delete", 0, 83, 3, 0},
};

// The key of a row of namedKeys by its script name; "" for none.
inline std::string named(std::string_view scriptName)
{
    for (const NamedKey& k : namedKeys)
        if (k.script == scriptName)
            return k.key();
    return {};
}

// F1 to F10 by number.
inline std::string function(int number) { return named("F" + std::to_string(number)); }

inline const std::string Enter = named("ENTER");
inline const std::string Escape = named("ESC");
inline const std::string Backspace = named("BKSP");
inline const std::string Tab = named("TAB");
inline const std::string F1 = function(1);
inline const std::string F2 = function(2);
inline const std::string F3 = function(3);
inline const std::string F4 = function(4);
inline const std::string F5 = function(5);
inline const std::string F6 = function(6);
inline const std::string F7 = function(7);
inline const std::string F8 = function(8);
inline const std::string F9 = function(9);
inline const std::string F10 = function(10);
inline const std::string Home = named("HOME");
inline const std::string Up = named("UP");
inline const std::string PgUp = named("PGUP");
inline const std::string Left = named("LEFT");
inline const std::string Right = named("RIGHT");
inline const std::string End = named("END");
inline const std::string Down = named("DOWN");
inline const std::string PgDn = named("PGDN");
inline const std::string Ins = named("INS");
inline const std::string Del = named("DEL");

// Alt with a top-row digit or a letter (either case) as the old BIOS gave
// it: digits 1-9 are 120-128 and 0 is 129, letters their key's scan code on
// the US keyboard (Alt+I = 23, Alt+P = 25, Alt+S = 31); "" for anything else.
inline std::string altOf(char c)
{
    if (c >= '1' && c <= '9')
        return extended(119 + (c - '0'));
    if (c == '0')
        return extended(129);
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    constexpr std::string_view rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    constexpr int firstCode[] = {16, 30, 44};
    for (int r = 0; r < 3; ++r) {
        const auto at = rows[r].find(lower);
        if (lower != '\0' && at != std::string_view::npos)
            return extended(firstCode[r] + static_cast<int>(at));
    }
    return {};
}

// Alt+1 to Alt+5, and the Alt letters the program uses.
inline std::string alt(int digit) { return altOf(static_cast<char>('0' + digit)); }
inline const std::string AltI = altOf('i');
inline const std::string AltP = altOf('p');
inline const std::string AltS = altOf('s');

// A typed character as its CP437 key; "" for one outside code page 437 and
// for the picture characters of codes 0-31 and 127, which would read as
// control keys.
inline std::string typed(char32_t codePoint)
{
    const auto code = unicodeToCp437(codePoint);
    if (!code || *code < 32 || *code == 127)
        return {};
    return std::string(1, static_cast<char>(*code));
}

}  // namespace zyl::key
