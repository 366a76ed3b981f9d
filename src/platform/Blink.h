#pragma once
// The blink of the text screen as the old adapter showed it: blinking
// characters and the cursor change phase every 270 ms. Shared by the
// front-ends that show the screen to a person.
#include <cstdint>

#include "platform/TextScreen.h"

namespace zyl {

inline constexpr std::uint64_t blinkPhaseMs = 270;

inline bool blinkOnAt(std::uint64_t ms) { return (ms / blinkPhaseMs) % 2 == 0; }
inline int msToNextBlink(std::uint64_t ms) { return static_cast<int>(blinkPhaseMs - ms % blinkPhaseMs); }

// Whether the blink phase changes anything on the text screen.
bool showsBlinking(const TextScreen& text);

}  // namespace zyl
