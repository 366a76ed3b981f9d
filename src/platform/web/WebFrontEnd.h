#pragma once
// The browser front-end: shows the Screen on the page's <canvas id="screen">
// and is the program's keyboard, tones and clock. In the browser build the
// page is the program's window: openModuleWindow opens this front-end. The page's script
// (index.html) turns key events into key codes, plays tones through Web
// Audio and keeps the working folder in the browser's IndexedDB.
//
// The program runs as it does in the window, drawing as it goes; the page is
// given back to the browser at every wait() until a key arrives, and at most
// every 16 ms while the program polls (drawing, printing), so the tab never
// freezes. This relies on the build's Asyncify: a wait here is a return to
// the browser's event loop, resumed where it stopped.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/Screen.h"
#include "platform/posix/WindowModuleLoader.h"

namespace zyl {

class WebFrontEnd final : public WindowFrontEnd {
public:
    explicit WebFrontEnd(Screen& screen);

    std::string poll() override;
    std::string wait() override;
    void flush() override;

    // A square wave through Web Audio; returns when it ends.
    void tone(int hz, double ticks) override;

    std::string date() override;  // "mm-dd-yyyy", local time
    std::string time() override;  // "hh:mm:ss"
    double seconds() override;
    void sleep(double seconds) override;

private:
    // Takes the page's key codes into the key buffer.
    void collectKeys();
    // Draws on the canvas when the screen or the blink phase changed.
    void present();
    // Gives the page back to the browser for up to ms, keys and drawing meanwhile.
    void yieldFor(int ms);

    Screen& screen_;
    std::deque<std::string> keys_;
    std::uint64_t shownRevision_ = ~std::uint64_t{0};
    bool shownBlink_ = false;
    double nextPollService_ = 0;  // ms of the page's clock
};

// A key code of the page: a Unicode code point of typed text (> 0), or the
// negative of a key the page recognised: a control character (1 to 31), 256
// and a scan code, or altKeyCodes and the digit or letter of an Alt key.
inline constexpr int altKeyCodes = 1024;
std::string keyForPageCode(int code);

}  // namespace zyl
