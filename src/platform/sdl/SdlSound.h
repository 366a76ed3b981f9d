#pragma once
// Square-wave tones through SDL audio, like the PC speaker. Without a sound
// device the tones are silent; nothing is printed.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace zyl {

class SdlSound {
public:
    SdlSound();  // opens the default output device, if there is one
    ~SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Starts a tone of hz for the given seconds and returns at once; the
    // caller waits for its end. Frequencies the device cannot play are silent.
    void start(int hz, double seconds);

private:
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
};

// Samples of a square wave of hz at sampleRate for the given seconds,
// starting with the high half; empty when hz is not below half the rate.
std::vector<std::int16_t> squareWave(int hz, double seconds, int sampleRate, std::int16_t amplitude);

}  // namespace zyl
