#pragma once
// The browser front-end: the back-end of the live console (platform/
// LiveConsole.h) that shows the Screen on the page's <canvas id="screen">
// and takes the page's keys. In the browser build the page is the
// program's window: PageFrontEnds opens this front-end. The page's script
// (index.html) turns key events into key codes, plays tones through Web
// Audio and keeps the working folder in the browser's IndexedDB.
//
// The program runs as it does in the window, drawing as it goes; the page
// is given back to the browser whenever the console pumps the input, for
// at most 16 ms at a time, so the tab never freezes. This relies on the
// build's Asyncify: a wait here is a return to the browser's event loop,
// resumed where it stopped.
#include "platform/LiveConsole.h"

namespace zyl {

class WebFrontEnd final : public ConsoleBackEnd {
public:
    // Tells the page the names of the keys it hands over.
    WebFrontEnd();

    void pump(KeyBuffer& keys, int waitMs) override;
    void show(const Screen& screen, bool blinkOn) override;
    void dropTypedAhead() override;
    // The page keeps its working folder while the program waits.
    void idle() override;
    // A square wave through Web Audio.
    void startTone(int hz, double seconds) override;
    double milliseconds() override;
};

// The page is the window of the browser build; it has no terminal.
class PageFrontEnds final : public LiveFrontEnds {
public:
    bool terminalInsteadOfWindow() const override { return false; }
    std::unique_ptr<LiveFrontEnd> openWindow(Screen& screen, std::string& whyNot) override;
    std::unique_ptr<LiveFrontEnd> openTerminal(Screen& screen, const std::string& graphics,
                                               std::string& whyNot) override;
};

// A key code of the page: a Unicode code point of typed text (> 0), or the
// negative of a key the page recognised: a control character (1 to 31), 256
// and a scan code, or altKeyCodes and the digit or letter of an Alt key.
inline constexpr int altKeyCodes = 1024;
std::string keyForPageCode(int code);

}  // namespace zyl
