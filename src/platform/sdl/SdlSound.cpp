/*
 * Computes a whole tone as square-wave samples and queues it on an SDL audio device, leaving the
 * wait to the caller. A device of 0 stands for silence: start returns early and the destructor has
 * nothing to undo.
 */
#include "platform/sdl/SdlSound.h"

#include <cmath>

#include "platform/sdl/QuietStandardError.h"

namespace zyl {

namespace {

// Loud enough to hear, well below full scale: the old speaker was shrill.
constexpr std::int16_t toneAmplitude = 6000;

}  // namespace

SdlSound::SdlSound()
{
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    // Only the rate may differ from the request, so the samples can stay 16-bit mono, but their
    // number and phase must follow have.freq.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRate_ = have.freq;
    // SDL opens a device paused; without this the queued tones would not be heard.
    SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound()
{
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSound::start(int hz, double seconds)
{
    if (device_ == 0)
        return;
    const std::vector<std::int16_t> samples = squareWave(hz, seconds, sampleRate_, toneAmplitude);
    if (!samples.empty())
        SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof samples[0]));
}

std::vector<std::int16_t> squareWave(int hz, double seconds, int sampleRate, std::int16_t amplitude)
{
    if (hz <= 0 || seconds <= 0 || 2 * hz >= sampleRate)
        return {};
    const auto count = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Position within the period, from 0 to 1, kept exact over long tones.
        const double phase = std::fmod(static_cast<double>(i) * hz / sampleRate, 1.0);
        // For 1000 Hz at 44100 samples a second, sample 22 has phase 0.499 and is high, sample 23
        // has 0.522 and is low.
        samples[i] = phase < 0.5 ? amplitude : static_cast<std::int16_t>(-amplitude);
    }
    return samples;
}

}  // namespace zyl
