#pragma once

namespace zyl {

// A clock tick of the old PC timer: the unit in which tone lengths are given.
inline constexpr double secondsPerTick = 1.0 / 18.2;

class Tones {
public:
    virtual ~Tones() = default;
    // Sounds a square wave of hz for the given clock ticks and returns when it ends.
    virtual void tone(int hz, double ticks) = 0;
};

// The refusal sound: 50 Hz for 10 clock ticks.
inline void beep(Tones& tones) { tones.tone(50, 10); }

}  // namespace zyl
