#pragma once
// Key strings as the keyboard delivers them: "" for no key, one character for
// an ordinary key, NUL followed by the scan code for an extended key.
#include <string>
#include <string_view>

#include "platform/Cp437.h"

namespace zyl::key {

inline std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

inline const std::string Enter = "\r";
inline const std::string Escape = "\x1b";
inline const std::string Backspace = "\b";
inline const std::string Tab = "\t";
inline const std::string F1 = extended(59);
inline const std::string F2 = extended(60);
inline const std::string F3 = extended(61);
inline const std::string F4 = extended(62);
inline const std::string F5 = extended(63);
inline const std::string F6 = extended(64);
inline const std::string F7 = extended(65);
inline const std::string F8 = extended(66);
inline const std::string F9 = extended(67);
inline const std::string F10 = extended(68);
inline const std::string Home = extended(71);
inline const std::string Up = extended(72);
inline const std::string PgUp = extended(73);
inline const std::string Left = extended(75);
inline const std::string Right = extended(77);
inline const std::string End = extended(79);
inline const std::string Down = extended(80);
inline const std::string PgDn = extended(81);
inline const std::string Ins = extended(82);
inline const std::string Del = extended(83);
inline const std::string AltI = extended(23);
inline const std::string AltP = extended(25);
inline const std::string AltS = extended(31);
// Alt+1 to Alt+5.
inline std::string alt(int digit) { return extended(119 + digit); }

// Alt with a top-row digit or a letter (either case) as the old BIOS gave
// it: digits 1-9 are 120-128 and 0 is 129, letters their key's scan code on
// the US keyboard (Alt+I = 23, Alt+P = 25, Alt+S = 31); "" for anything else.
inline std::string altOf(char c)
{
    if (c >= '1' && c <= '9')
        return alt(c - '0');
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
