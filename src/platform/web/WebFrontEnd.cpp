#include "platform/web/WebFrontEnd.h"

#include <emscripten.h>

#include <algorithm>
#include <array>

#include "platform/Keys.h"
#include "platform/ScreenImage.h"
#include "platform/UnsavedWork.h"

// The page's side (index.html keeps Module.page): each call is short and
// never waits, the waiting is emscripten_sleep's.
EM_JS(int, zyl_page_take_key, (), { return Module.page.takeKey(); });
EM_JS(void, zyl_page_flush_keys, (), { Module.page.flushKeys(); });
EM_JS(void, zyl_page_idle, (), { Module.page.idle(); });
EM_JS(void, zyl_page_name_key, (const char* name, int code), { Module.page.namedKeys[UTF8ToString(name)] = code; });
EM_JS(void, zyl_page_show, (const unsigned char* pixels, int width, int height, const unsigned char* palette), {
    Module.page.show(HEAPU8.subarray(pixels, pixels + width * height), width, height,
                     HEAPU8.subarray(palette, palette + 48));
});
EM_JS(void, zyl_page_tone, (int hz, double seconds), { Module.page.tone(hz, seconds); });
EM_JS(void, zyl_page_holds_unsaved_work, (bool holds), { Module.page.holdsUnsavedWork(holds); });

namespace zyl {

namespace {

// The longest the page is given back to the browser at a time: its keys
// are read only when the program runs again.
constexpr int longestYieldMs = 16;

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

WebFrontEnd::WebFrontEnd()
{
    // Closing the tab asks first while the program holds unsaved work.
    listenForUnsavedWork(zyl_page_holds_unsaved_work);
    for (const key::NamedKey& named : key::namedKeys)
        zyl_page_name_key(std::string(named.page).c_str(),
                          named.control != 0 ? -named.control : -(256 + named.scanCode));
}

void WebFrontEnd::pump(KeyBuffer& keys, int waitMs)
{
    // Even a pump that does not wait gives the page back for a moment, so
    // that it draws and hands over the keys typed meanwhile.
    emscripten_sleep(static_cast<unsigned>(waitMs < 0 ? longestYieldMs : std::min(waitMs, longestYieldMs)));
    for (int code = zyl_page_take_key(); code != 0; code = zyl_page_take_key())
        keys.add(keyForPageCode(code));
}

void WebFrontEnd::dropTypedAhead() { zyl_page_flush_keys(); }

void WebFrontEnd::idle() { zyl_page_idle(); }

void WebFrontEnd::startTone(int hz, double seconds) { zyl_page_tone(hz, seconds); }

double WebFrontEnd::milliseconds() { return emscripten_get_now(); }

void WebFrontEnd::show(const Screen& screen, bool blinkOn)
{
    const PaletteImage image = renderScreen(screen, blinkOn);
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
}

std::unique_ptr<LiveFrontEnd> PageFrontEnds::openWindow(Screen& screen, std::string&)
{
    return std::make_unique<LiveConsole>(screen, std::make_unique<WebFrontEnd>());
}

std::unique_ptr<LiveFrontEnd> PageFrontEnds::openTerminal(Screen&, const std::string&, std::string& whyNot)
{
    whyNot = "a browser tab has no terminal";
    return nullptr;
}

}  // namespace zyl
