#pragma once
// The screen's characters for a terminal whose locale is not UTF-8: its own
// line drawing (the alternate character set that curses names ACS, which
// falls back to ASCII where the terminal has none), the characters of a
// Latin-1 locale, else ASCII. Pure, so that the choice is tested without a
// terminal.

namespace zyl {

struct NarrowCharacter {
    char character;  // the byte, or the ACS letter (q for ACS_HLINE, ...)
    bool lineDrawing;
    bool operator==(const NarrowCharacter&) const = default;
};

NarrowCharacter narrowCharacter(char32_t symbol, bool latin1);

}  // namespace zyl
