/*
 * Turns a Unicode character into one a terminal without UTF-8 can show. Plain ASCII, and Latin-1
 * where the locale has it, passes straight through; the rest goes by its code page 437 code to a
 * line-drawing letter, an unaccented letter or a question mark. The order of these tests decides
 * the result, as some codes match more than one.
 */
#include "platform/terminal/TerminalCharacters.h"

#include <string_view>

#include "platform/Cp437.h"

namespace zyl {

namespace {

// The lines of the frame characters 179 to 218 (code page 437, single and
// double alike): up, down, left, right.
enum : unsigned { U = 1, D = 2, L = 4, R = 8 };
// Indexed by code minus 179, so the order is fixed: code 196 is entry 17, L | R, which acsOfLines
// turns into q.
constexpr unsigned frameLines[] = {
    U | D,     U | D | L, U | D | L,     U | D | L,     D | L,         D | L,         U | D | L, U | D,
    D | L,     U | L,     U | L,         U | L,         D | L,         U | R,         U | L | R, D | L | R,
    U | D | R, L | R,     U | D | L | R, U | D | R,     U | D | R,     U | R,         D | R,     U | L | R,
    D | L | R, U | D | R, L | R,         U | D | L | R, U | L | R,     U | L | R,     D | L | R, D | L | R,
    U | R,     U | R,     D | R,         D | R,         U | D | L | R, U | D | L | R, U | L,     D | R,
};

char acsOfLines(unsigned lines)
{
    switch (lines) {
    case U | D: return 'x';
    case L | R: return 'q';
    case D | R: return 'l';
    case D | L: return 'k';
    case U | R: return 'm';
    case U | L: return 'j';
    case U | D | R: return 't';
    case U | D | L: return 'u';
    case D | L | R: return 'w';
    case U | L | R: return 'v';
    // Of the table's combinations only the crossing of all four lines gets here.
    default: return 'n';
    }
}

// The ACS letter of the other picture characters that have one.
char acsOf(unsigned code)
{
    switch (code) {
    case 176:
    case 177:
    case 178: return 'a';  // shades: the checker board
    case 219:
    case 220:
    case 221:
    case 222:
    case 223:
    case 254: return '0';  // blocks
    case 4: return '`';
    case 7:
    case 249:
    case 250: return '~';
    case 16:
    case 26: return '+';
    case 17:
    case 27: return ',';
    case 24:
    case 30: return '-';
    case 25:
    case 31: return '.';
    case 241: return 'g';
    case 242: return 'z';
    case 243: return 'y';
    case 248: return 'f';
    case 227: return '{';
    case 156: return '}';
    default: return 0;
    }
}

// The letters 128 to 168 without their accents.
constexpr std::string_view plainLetters = "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?";

}  // namespace

NarrowCharacter narrowCharacter(char32_t symbol, bool latin1)
{
    if (symbol >= 0x20 && symbol < 0x7f)
        return {static_cast<char>(symbol), false};
    // Comes before the code page lookup so that é (0xe9) keeps its accent; otherwise it would end
    // as a plain e.
    if (latin1 && symbol >= 0xa0 && symbol <= 0xff)
        return {static_cast<char>(symbol), false};
    const auto code = unicodeToCp437(symbol);
    // Characters without a code become blanks, not question marks; testing code first keeps the
    // later dereferences valid.
    if (!code || *code == 0 || *code == 255 || symbol < 0x20)
        return {' ', false};
    if (*code >= 179 && *code <= 218)
        return {acsOfLines(frameLines[*code - 179]), true};
    // Ahead of the plain letters, so 156 gives the ACS letter } and not the L of the table.
    if (const char acs = acsOf(*code))
        return {acs, true};
    if (*code >= 128 && *code < 128 + plainLetters.size())
        return {plainLetters[*code - 128], false};
    return {'?', false};
}

}  // namespace zyl
