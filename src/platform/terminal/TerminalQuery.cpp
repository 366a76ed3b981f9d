/*
 * Finds out how pictures can be shown in the terminal. The environment is weighed before the
 * terminal's answers, and needsAnswers tells a caller when asking can be skipped. askTerminal puts
 * the input in raw mode, sends the queries and runs all the bytes received so far through
 * parseAnswers until the device attributes arrive or the wait ends.
 */
#include "platform/terminal/TerminalQuery.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/WindowModule.h"

namespace zyl {

namespace {

// The numbers of a control sequence's parameters "a;b;c", or nothing when
// one is not a number.
std::optional<std::vector<int>> parameters(std::string_view text)
{
    std::vector<int> numbers;
    int value = 0;
    bool digits = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            // Tested before multiplying, so value stays at most 1000009 and cannot overflow an
            // int.
            if (value > 100000)
                return std::nullopt;
            value = value * 10 + (c - '0');
            digits = true;
        } else if (c == ';') {
            // A parameter left empty before a semicolon counts as 0, so ";4" gives 0 and 4.
            numbers.push_back(value);
            value = 0;
            digits = false;
        } else {
            return std::nullopt;
        }
    }
    // Nothing is added after a trailing semicolon, and empty text gives an empty list, so callers
    // check the size before indexing.
    if (digits)
        numbers.push_back(value);
    return numbers;
}

}  // namespace

TerminalAnswers parseAnswers(std::string_view replies)
{
    TerminalAnswers answers;
    for (std::size_t at = replies.find("\033["); at != std::string_view::npos; at = replies.find("\033[", at + 2)) {
        std::size_t end = at + 2;
        const bool privateMarker = end < replies.size() && replies[end] == '?';
        if (privateMarker)
            ++end;
        const std::size_t body = end;
        while (end < replies.size() && ((replies[end] >= '0' && replies[end] <= '9') || replies[end] == ';'))
            ++end;
        // The sequence is cut off at the end of the bytes; askTerminal parses again from the start
        // once more have come.
        if (end >= replies.size())
            break;
        const auto numbers = parameters(replies.substr(body, end - body));
        if (!numbers)
            continue;
        if (privateMarker && replies[end] == 'c') {
            answers.attributesAnswered = true;
            // The first number is the terminal's class, not a feature, so it is skipped:
            // "?62;4;6c" sets sixel through its second number.
            for (std::size_t i = 1; i < numbers->size(); ++i)
                answers.sixel = answers.sixel || (*numbers)[i] == 4;
        } else if (!privateMarker && replies[end] == 't' && numbers->size() == 3 && (*numbers)[0] == 6 &&
                   (*numbers)[1] > 0 && (*numbers)[2] > 0) {
            // The height comes first in this reply: "6;20;10t" is a cell 10 wide and 20 high.
            answers.cell = CellSize{(*numbers)[2], (*numbers)[1]};
        } else if (privateMarker && replies[end] == 'S' && numbers->size() == 4 && (*numbers)[0] == 2 &&
                   (*numbers)[1] == 0 && (*numbers)[2] > 0 && (*numbers)[3] > 0) {
            answers.largestSixel = CellSize{(*numbers)[2], (*numbers)[3]};
        }
    }
    return answers;
}

std::optional<GraphicsProtocol> protocolNamed(std::string_view name)
{
    // The index becomes the enum value, so the names must stand in the order of GraphicsProtocol.
    for (std::size_t i = 0; i < std::size(terminalGraphicsNames); ++i)
        if (terminalGraphicsNames[i] == name)
            return static_cast<GraphicsProtocol>(i);
    return std::nullopt;
}

TerminalEnvironment currentTerminalEnvironment()
{
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    return {variable("TERM"), variable("TERM_PROGRAM"), std::getenv("KITTY_WINDOW_ID") != nullptr};
}

bool needsAnswers(const TerminalEnvironment& environment)
{
    // These tests must match the first two of chooseProtocol, or a terminal would be asked
    // needlessly or chosen without its answers.
    return !(environment.term == "xterm-kitty" || environment.kittyWindow || environment.termProgram == "iTerm.app");
}

GraphicsProtocol chooseProtocol(const TerminalEnvironment& environment, const TerminalAnswers& answers)
{
    if (environment.term == "xterm-kitty" || environment.kittyWindow)
        return GraphicsProtocol::Kitty;
    if (environment.termProgram == "iTerm.app")
        return GraphicsProtocol::Iterm;
    return answers.sixel ? GraphicsProtocol::Sixel : GraphicsProtocol::Symbols;
}

TerminalAnswers askTerminal(int in, int out, std::string_view queries, int timeoutMs)
{
    termios saved{};
    if (tcgetattr(in, &saved) != 0)
        return {};
    termios raw = saved;
    // Raw as the program's own modes are: Ctrl+C typed meanwhile is a key.
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    // With both at 0 a read returns at once; the waiting is left to poll, which keeps to the
    // deadline.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    tcsetattr(in, TCSANOW, &raw);
    // The device attributes last: every terminal answers those, and
    // answers in order, so theirs ends the waiting.
    const std::string sent = std::string(queries) + "\033[c";
    std::string replies;
    // A short or failed write skips the waiting but still reaches the restoring of the modes
    // below.
    if (write(out, sent.data(), sent.size()) == static_cast<ssize_t>(sent.size())) {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
        while (!parseAnswers(replies).attributesAnswered && replies.size() < 4096) {
            // Recomputed on each round, so keys typed meanwhile cannot stretch the wait past the
            // deadline.
            const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
            pollfd p{in, POLLIN, 0};
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0)
                break;
            char bytes[256];
            const ssize_t got = read(in, bytes, sizeof bytes);
            if (got <= 0)
                break;
            replies.append(bytes, static_cast<std::size_t>(got));
        }
    }
    tcsetattr(in, TCSANOW, &saved);
    // Parsed before the move below empties replies.
    TerminalAnswers answers = parseAnswers(replies);
    answers.received = std::move(replies);
    return answers;
}

}  // namespace zyl
