#pragma once
// What the terminal can show: its answers to the device-attributes and
// cell-size queries, and the graphics protocol chosen from them and from the
// environment.
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/TerminalPicture.h"

namespace zyl {

struct TerminalAnswers {
    bool sixel = false;            // the device attributes list 4
    std::optional<CellSize> cell;  // from CSI 6 ; height ; width t
    // The largest sixel image in pixels, from CSI ? 2 ; 0 ; width ; height S.
    std::optional<CellSize> largestSixel;
    bool attributesAnswered = false;
    // Every byte read meanwhile, answers and keys typed alike.
    std::string received;
};

// The answers among the bytes the terminal sent, in any order and among
// other bytes; attributesAnswered once the device attributes (asked last,
// so answered last) are in.
TerminalAnswers parseAnswers(std::string_view replies);

// One of terminalGraphicsNames (platform/WindowModule.h).
std::optional<GraphicsProtocol> protocolNamed(std::string_view name);

struct TerminalEnvironment {
    std::string term;          // TERM
    std::string termProgram;   // TERM_PROGRAM
    bool kittyWindow = false;  // KITTY_WINDOW_ID is set
};
TerminalEnvironment currentTerminalEnvironment();

// Kitty's own protocol in kitty, iTerm2's in iTerm, sixel where the
// terminal says it has it, otherwise symbols.
GraphicsProtocol chooseProtocol(const TerminalEnvironment& environment, const TerminalAnswers& answers);
// Whether the choice needs the terminal's answers at all.
bool needsAnswers(const TerminalEnvironment& environment);

// Sends the queries to the terminal of in and out, which must be
// terminals, then the device attributes' query, and waits for the answers
// up to timeoutMs; the modes of in are as before afterwards.
TerminalAnswers askTerminal(int in, int out, std::string_view queries, int timeoutMs);

// The queries: the cell size in pixels, and the largest sixel image (sent
// only to a terminal of sixel graphics: elsewhere its final S can read as
// scrolling up).
inline constexpr std::string_view cellSizeQuery = "\033[16t";
inline constexpr std::string_view largestSixelQuery = "\033[?2;1;0S";

}  // namespace zyl
