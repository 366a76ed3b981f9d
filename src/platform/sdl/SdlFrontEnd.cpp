#include "platform/sdl/SdlFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "platform/Blink.h"
#include "platform/ProgramEnd.h"
#include "platform/ScreenImage.h"
#include "platform/WallClock.h"
#include "platform/sdl/QuietStandardError.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlView.h"

namespace zyl {

namespace {

// While the program polls (drawing, printing), the window is served at most this often.
constexpr std::uint64_t pollServiceMs = 16;
// The keyboard buffer of the old BIOS held 15 keys; further keys were lost.
constexpr std::size_t keyBufferSize = 15;

// Closing the window is switching the machine off: the program ends where it
// stands, at the key it waits for or the Escape check of its drawing, and
// writes nothing more. The end unwinds up to runProgram; the front-end
// closes SDL when main lets it go.
[[noreturn]] void endProgram() { throw ProgramEnd{exitQuit}; }

// Whether SDL_VIDEODRIVER (one name or a comma-separated list) names the driver.
bool userAskedFor(std::string_view driver)
{
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked)
        return false;
    std::string_view list = asked;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const std::string name(list.substr(0, comma));
        if (SDL_strcasecmp(name.c_str(), std::string(driver).c_str()) == 0)
            return true;
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return false;
}

// The largest whole multiple of 640 x 480 that fits the desktop.
int windowScale()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return 1;
    return std::max(1, std::min(usable.w / 640, (usable.h - 64) / 480));
}

}  // namespace

SdlFrontEnd::SdlFrontEnd(Screen& screen, std::unique_ptr<SdlView> view)
    : screen_(screen), view_(std::move(view)), sound_(std::make_unique<SdlSound>())
{
    present();
}

SdlFrontEnd::~SdlFrontEnd()
{
    sound_.reset();
    view_.reset();
    SDL_Quit();
}

std::string SdlFrontEnd::poll()
{
    const std::uint64_t now = SDL_GetTicks64();
    if (now >= nextPollService_) {
        pumpEvents();
        present();
        // Where painting is slow (no graphics acceleration), paint less
        // often, so that drawing a plot spends most of its time drawing.
        const std::uint64_t done = SDL_GetTicks64();
        nextPollService_ = done + std::max<std::uint64_t>(pollServiceMs, 3 * (done - now));
    }
    return takeKey();
}

std::string SdlFrontEnd::wait()
{
    for (;;) {
        pumpEvents();
        present();
        if (!keys_.empty())
            return takeKey();
        serviceAndWait(msToNextBlink(SDL_GetTicks64()));
    }
}

void SdlFrontEnd::flush()
{
    pumpEvents();
    keys_.clear();
}

void SdlFrontEnd::tone(int hz, double ticks)
{
    const double duration = ticks * secondsPerTick;
    sound_->start(hz, duration);
    sleep(duration);
}

std::string SdlFrontEnd::date() { return localDate(); }
std::string SdlFrontEnd::time() { return localTimeOfDay(); }
double SdlFrontEnd::seconds() { return steadySeconds(); }

void SdlFrontEnd::sleep(double s)
{
    const double end = seconds() + s;
    for (double left = s; left > 0; left = end - seconds()) {
        const int ms = static_cast<int>(std::clamp(left * 1000, 1.0, 1000.0));
        serviceAndWait(std::min(ms, msToNextBlink(SDL_GetTicks64())));
    }
    pumpEvents();
}

void SdlFrontEnd::serviceAndWait(int ms)
{
    pumpEvents();
    present();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, ms))
        handle(event);
}

void SdlFrontEnd::pumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

void SdlFrontEnd::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: endProgram();
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE)
            endProgram();
        windowChanged_ = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: windowChanged_ = true; break;
    case SDL_KEYDOWN: {
        if (event.key.keysym.sym == SDLK_F11 && !(event.key.keysym.mod & (KMOD_ALT | KMOD_CTRL))) {
            view_->toggleFullscreen();
            swallowText_ = true;
            break;
        }
        const std::string key = keyForSdlKey(event.key.keysym);
        // A key that gives a key string may also send text (Alt+1 can
        // send "1"); that text is the same key and must not count twice.
        swallowText_ = !key.empty();
        if (!key.empty() && keys_.size() < keyBufferSize)
            keys_.push_back(key);
        break;
    }
    case SDL_TEXTINPUT:
        if (swallowText_) {
            swallowText_ = false;
            break;
        }
        for (const char c : keysForSdlText(event.text.text))
            if (keys_.size() < keyBufferSize)
                keys_.emplace_back(1, c);
        break;
    default: break;
    }
}

void SdlFrontEnd::present()
{
    const bool blinkOn = blinkOnAt(SDL_GetTicks64());
    const bool text = !screen_.inGraphics();
    const bool blinkChanged = text && blinkOn != shownBlink_ && showsBlinking(screen_.text);
    if (!windowChanged_ && screen_.revision() == shownRevision_ && !blinkChanged)
        return;
    const Rgb border = text ? egaPalette[static_cast<std::size_t>(screen_.text.border() & 15)] : egaPalette[0];
    view_->show(renderScreen(screen_, blinkOn), border);
    shownRevision_ = screen_.revision();
    shownBlink_ = blinkOn;
    windowChanged_ = false;
}

std::string SdlFrontEnd::takeKey() { return takeFirstKey(keys_); }

std::unique_ptr<SdlFrontEnd> openSdlFrontEnd(Screen& screen, std::string& whyNot)
{
    // Ctrl+C on the terminal ends the program at once, as for any other
    // command; the blanking screen saver is not held off.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    int started = 0;
    {
        const QuietStandardError quiet;
        started = SDL_Init(SDL_INIT_VIDEO);
    }
    if (started != 0) {
        whyNot = std::string("no display to show it on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Without a display SDL falls back to drivers that draw nowhere; a
    // program waiting for keys in a window nobody sees would look hung.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !userAskedFor(driver)) {
        SDL_Quit();
        whyNot = "no display to show it on (SDL offers only its invisible \"" + driver + "\" video driver)";
        return nullptr;
    }

    const int scale = windowScale();
    SDL_Window* window = SDL_CreateWindow("Velmaris", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale,
                                          480 * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        whyNot = std::string("SDL could not create it (") + SDL_GetError() + ")";
        SDL_Quit();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        whyNot = std::string("SDL could not draw in it (") + SDL_GetError() + ")";
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 320, 240);
    SDL_StartTextInput();
    return std::unique_ptr<SdlFrontEnd>(new SdlFrontEnd(screen, std::make_unique<SdlView>(window, renderer)));
}

}  // namespace zyl
