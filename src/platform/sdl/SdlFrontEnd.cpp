#include "platform/sdl/SdlFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/ProgramEnd.h"
#include "platform/ScreenImage.h"
#include "platform/sdl/QuietStandardError.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlView.h"
#include "platform/sdl/WindowIcon.h"

namespace zyl {

namespace {

// The StartupWMClass of the desktop entry (packaging/velmaris.desktop).
constexpr const char* windowClass = "velmaris";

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

SdlFrontEnd::SdlFrontEnd(std::unique_ptr<SdlView> view) : view_(std::move(view)), sound_(std::make_unique<SdlSound>())
{}

SdlFrontEnd::~SdlFrontEnd()
{
    sound_.reset();
    view_.reset();
    SDL_Quit();
}

void SdlFrontEnd::pump(KeyBuffer& keys, int waitMs)
{
    SDL_Event event;
    bool any = false;
    while (SDL_PollEvent(&event)) {
        handle(event, keys);
        any = true;
    }
    if (any || waitMs == 0)
        return;
    if (waitMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, waitMs))
        handle(event, keys);
    while (SDL_PollEvent(&event))
        handle(event, keys);
}

void SdlFrontEnd::startTone(int hz, double seconds) { sound_->start(hz, seconds); }

double SdlFrontEnd::milliseconds() { return static_cast<double>(SDL_GetTicks64()); }

bool SdlFrontEnd::takeLostPicture() { return std::exchange(windowChanged_, false); }

void SdlFrontEnd::handle(const SDL_Event& event, KeyBuffer& keys)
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
        keys.add(key);
        break;
    }
    case SDL_TEXTINPUT:
        if (swallowText_) {
            swallowText_ = false;
            break;
        }
        for (const char c : keysForSdlText(event.text.text))
            keys.add(std::string(1, c));
        break;
    default: break;
    }
}

void SdlFrontEnd::show(const Screen& screen, bool blinkOn)
{
    const bool text = !screen.inGraphics();
    const Rgb border = text ? egaPalette[static_cast<std::size_t>(screen.text.border() & 15)] : egaPalette[0];
    view_->show(renderScreen(screen, blinkOn), border);
}

std::unique_ptr<SdlFrontEnd> openSdlFrontEnd(std::string& whyNot)
{
    // Ctrl+C on the terminal ends the program at once, as for any other
    // command; the blanking screen saver is not held off.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The window's class is the one the desktop entry names (StartupWMClass),
    // so that a dock shows the entry's icon and name for it; one set by the
    // user stays.
    setenv("SDL_VIDEO_X11_WMCLASS", windowClass, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass, 0);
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
    // _NET_WM_ICON: the icon of the window for docks and task switchers.
    if (SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(windowIconRgba), windowIconWidth,
                                               windowIconHeight, 32, windowIconWidth * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_SetWindowMinimumSize(window, 320, 240);
    SDL_StartTextInput();
    return std::unique_ptr<SdlFrontEnd>(new SdlFrontEnd(std::make_unique<SdlView>(window, renderer)));
}

}  // namespace zyl
