#pragma once
// The window front-end: shows the Screen in an SDL2 window and is the
// program's keyboard, tones and clock. It lives in the window module, which
// the program opens through openModuleWindow (posix/WindowModuleLoader.h);
// within the module, and in tests:
//
//     std::string whyNot;
//     std::unique_ptr<zyl::SdlFrontEnd> window = zyl::openSdlFrontEnd(screen, whyNot);
//     if (!window)
//         ...  // whyNot says why there is no window
//
// The program draws into the Screen as it goes; the window shows it at every
// poll() and wait() (at most every 16 ms while polling) and during sleeps and
// tones, and handles its events there. Closing the window ends the program:
// the call that handles the event throws ProgramEnd with status 0. F11
// switches between window and full screen.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Screen.h"
#include "platform/Tones.h"

union SDL_Event;

namespace zyl {

class SdlView;
class SdlSound;

class SdlFrontEnd final : public Keyboard, public Tones, public Clock {
public:
    ~SdlFrontEnd() override;
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    std::string poll() override;
    std::string wait() override;
    void flush() override;

    // A square wave through the sound device (silent without one); returns
    // when the tone ends, the window staying alive meanwhile.
    void tone(int hz, double ticks) override;

    std::string date() override;  // "mm-dd-yyyy", local time
    std::string time() override;  // "hh:mm:ss"
    double seconds() override;
    // Waits, showing the screen and collecting keys meanwhile.
    void sleep(double seconds) override;

private:
    friend std::unique_ptr<SdlFrontEnd> openSdlFrontEnd(Screen& screen, std::string& whyNot);
    SdlFrontEnd(Screen& screen, std::unique_ptr<SdlView> view);

    void handle(const SDL_Event& event);
    void pumpEvents();
    // Repaints when the screen, the blink phase or the window changed.
    void present();
    // Events and repaint; then waits up to ms for the next event.
    void serviceAndWait(int ms);
    std::string takeKey();

    Screen& screen_;
    std::unique_ptr<SdlView> view_;
    std::unique_ptr<SdlSound> sound_;
    std::deque<std::string> keys_;
    bool swallowText_ = false;  // the next text event belongs to a key already given
    bool windowChanged_ = true;
    std::uint64_t shownRevision_ = 0;
    bool shownBlink_ = false;
    std::uint64_t nextPollService_ = 0;  // SDL ticks
};

// Opens the window, or returns nothing and puts into whyNot a short reason
// (no full stop) when there is no display to open it on: SDL's video cannot
// start, or SDL fell back to its invisible "offscreen" or "dummy" driver
// without the user asking for it in SDL_VIDEODRIVER.
std::unique_ptr<SdlFrontEnd> openSdlFrontEnd(Screen& screen, std::string& whyNot);

}  // namespace zyl
