#include "platform/web/WebFrontEnd.h"

#include <emscripten.h>

#include <algorithm>
#include <array>

#include "platform/Blink.h"
#include "platform/Keys.h"
#include "platform/ScreenImage.h"
#include "platform/WallClock.h"

// The page's side (index.html keeps Module.page): each call is short and
// never waits, the waiting is emscripten_sleep's.
EM_JS(int, zyl_page_take_key, (), { return Module.page.takeKey(); });
EM_JS(void, zyl_page_flush_keys, (), { Module.page.flushKeys(); });
EM_JS(void, zyl_page_idle, (), { Module.page.idle(); });
EM_JS(void, zyl_page_show, (const unsigned char* pixels, int width, int height, const unsigned char* palette), {
    Module.page.show(HEAPU8.subarray(pixels, pixels + width * height), width, height,
                     HEAPU8.subarray(palette, palette + 48));
});
EM_JS(void, zyl_page_tone, (int hz, double seconds), { Module.page.tone(hz, seconds); });

namespace zyl {

namespace {

// While the program polls (drawing, printing), the page is served at most this often.
constexpr double pollServiceMs = 16;
// The keyboard buffer of the old BIOS held 15 keys; further keys were lost.
constexpr std::size_t keyBufferSize = 15;

std::uint64_t nowMs() { return static_cast<std::uint64_t>(emscripten_get_now()); }

}  // namespace

std::string keyForPageCode(int code)
{
    if (code > 0)
        return key::typed(static_cast<char32_t>(code));
    const int named = -code;
    if (named >= 1 && named <= 31)  // Enter, Escape, Backspace, Tab, Ctrl+letter
        return std::string(1, static_cast<char>(named));
    if (named > 256 && named < 512)  // an extended key by its scan code
        return key::extended(named - 256);
    if (named > altKeyCodes && named < altKeyCodes + 128)  // Alt with the digit or letter of its key
        return key::altOf(static_cast<char>(named - altKeyCodes));
    return {};
}

WebFrontEnd::WebFrontEnd(Screen& screen) : screen_(screen) { present(); }

std::string WebFrontEnd::poll()
{
    const double now = emscripten_get_now();
    if (now >= nextPollService_) {
        present();
        emscripten_sleep(0);
        collectKeys();
        nextPollService_ = emscripten_get_now() + pollServiceMs;
    }
    return takeFirstKey(keys_);
}

std::string WebFrontEnd::wait()
{
    collectKeys();
    if (keys_.empty())
        zyl_page_idle();
    for (;;) {
        collectKeys();
        present();
        if (!keys_.empty())
            return takeFirstKey(keys_);
        yieldFor(std::min(msToNextBlink(nowMs()), 16));
    }
}

void WebFrontEnd::flush()
{
    zyl_page_flush_keys();
    keys_.clear();
}

void WebFrontEnd::tone(int hz, double ticks)
{
    const double duration = ticks * secondsPerTick;
    zyl_page_tone(hz, duration);
    sleep(duration);
}

std::string WebFrontEnd::date() { return localDate(); }
std::string WebFrontEnd::time() { return localTimeOfDay(); }
double WebFrontEnd::seconds() { return emscripten_get_now() / 1000; }

void WebFrontEnd::sleep(double s)
{
    const double end = seconds() + s;
    for (double left = s; left > 0; left = end - seconds())
        yieldFor(static_cast<int>(std::clamp(left * 1000, 1.0, 16.0)));
    collectKeys();
}

void WebFrontEnd::yieldFor(int ms)
{
    present();
    emscripten_sleep(static_cast<unsigned>(ms));
    collectKeys();
}

void WebFrontEnd::collectKeys()
{
    for (int code = zyl_page_take_key(); code != 0; code = zyl_page_take_key()) {
        std::string key = keyForPageCode(code);
        if (!key.empty() && keys_.size() < keyBufferSize)
            keys_.push_back(std::move(key));
    }
}

void WebFrontEnd::present()
{
    const bool blinkOn = blinkOnAt(nowMs());
    const bool text = !screen_.inGraphics();
    const bool blinkChanged = text && blinkOn != shownBlink_ && showsBlinking(screen_.text);
    if (screen_.revision() == shownRevision_ && !blinkChanged)
        return;
    const PaletteImage image = renderScreen(screen_, blinkOn);
    static const auto palette = [] {
        std::array<unsigned char, 3 * egaPalette.size()> rgb{};
        for (std::size_t i = 0; i < egaPalette.size(); ++i) {
            rgb[3 * i] = egaPalette[i].r;
            rgb[3 * i + 1] = egaPalette[i].g;
            rgb[3 * i + 2] = egaPalette[i].b;
        }
        return rgb;
    }();
    zyl_page_show(image.pixels.data(), image.width, image.height, palette.data());
    shownRevision_ = screen_.revision();
    shownBlink_ = blinkOn;
}

std::unique_ptr<WindowFrontEnd> openModuleWindow(Screen& screen, std::string&)
{
    return std::make_unique<WebFrontEnd>(screen);
}

// A page has no terminal of its own: the program always runs in the page.
bool terminalInsteadOfWindow() { return false; }

std::unique_ptr<WindowFrontEnd> openModuleTerminal(Screen&, const std::string&, std::string& whyNot)
{
    whyNot = "a browser tab has no terminal";
    return nullptr;
}

}  // namespace zyl
