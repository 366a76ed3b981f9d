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
};

// The answers among the bytes the terminal sent, in any order and among
// other bytes; attributesAnswered once the device attributes (asked last,
// so answered last) are in.
TerminalAnswers parseAnswers(std::string_view replies);

// "sixel", "kitty", "iterm" or "symbols".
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

// Asks the terminal of in and out, which must be terminals, and waits for
// its answers up to timeoutMs; the modes of in are as before afterwards.
TerminalAnswers askTerminal(int in, int out, int timeoutMs);

}  // namespace zyl
