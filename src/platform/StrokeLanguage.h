#pragma once
// The reader of the stroke language: U D L R E F G H with counts, B (the
// next move is made without drawing), C colour, S scale, TA angle; case and
// blanks ignored, letters the language does not have skipped. The graphics
// screen draws what it reads, and the vector outputs read the stroke font's
// glyphs with it, so both see the same strokes.
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace zyl {

struct StrokeStep {
    enum class Kind { move, colour, scale, angle };
    Kind kind = Kind::move;
    int dx = 0, dy = 0;  // a move, in units; y grows downwards
    bool draw = true;
    long value = 0;  // colour, scale or angle
};

// Calls step(const StrokeStep&) for each command of the string, in order.
template <class Step>
void readStrokes(std::string_view commands, Step&& step)
{
    std::size_t i = 0;
    const std::size_t n = commands.size();
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    // An optional signed decimal number after blanks; false when there is none.
    // Counts beyond a million are held there: no stroke goes that far.
    const auto readNumber = [&](long& value) {
        while (i < n && commands[i] == ' ')
            ++i;
        bool negative = false;
        if (i < n && (commands[i] == '-' || commands[i] == '+')) {
            negative = commands[i] == '-';
            ++i;
        }
        bool any = false;
        long v = 0;
        while (i < n && commands[i] >= '0' && commands[i] <= '9') {
            v = std::min(v * 10 + (commands[i] - '0'), 1000000L);
            any = true;
            ++i;
        }
        if (any)
            value = negative ? -v : v;
        return any;
    };
    const auto setting = [&](StrokeStep::Kind kind) {
        StrokeStep s;
        s.kind = kind;
        if (readNumber(s.value))
            step(s);
    };

    bool blind = false;
    while (i < n) {
        const char c = upper(commands[i++]);
        int dx = 0, dy = 0;
        switch (c) {
        case 'U': dy = -1; break;
        case 'D': dy = 1; break;
        case 'L': dx = -1; break;
        case 'R': dx = 1; break;
        case 'E':
            dx = 1;
            dy = -1;
            break;
        case 'F':
            dx = 1;
            dy = 1;
            break;
        case 'G':
            dx = -1;
            dy = 1;
            break;
        case 'H':
            dx = -1;
            dy = -1;
            break;
        case 'B': blind = true; continue;
        case 'C': setting(StrokeStep::Kind::colour); continue;
        case 'S': setting(StrokeStep::Kind::scale); continue;
        case 'T': {
            std::size_t j = i;
            while (j < n && commands[j] == ' ')
                ++j;
            if (j < n && upper(commands[j]) == 'A') {
                i = j + 1;
                setting(StrokeStep::Kind::angle);
            }
            continue;
        }
        default:  // blanks and letters the language does not have
            continue;
        }
        long count = 1;
        readNumber(count);
        StrokeStep s;
        s.dx = static_cast<int>(dx * count);
        s.dy = static_cast<int>(dy * count);
        s.draw = !blind;
        step(s);
        blind = false;
    }
}

}  // namespace zyl
