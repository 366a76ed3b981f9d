#pragma once
// The window front-end: the back-end of the live console (platform/
// LiveConsole.h) that shows the Screen in an SDL2 window and takes its
// keys. It lives in the window module, which the program opens through
// ModuleFrontEnds (posix/WindowModuleLoader.h); within the module, and in
// tests:
//
//     std::string whyNot;
//     std::unique_ptr<zyl::SdlFrontEnd> window = zyl::openSdlFrontEnd(whyNot);
//     if (!window)
//         ...  // whyNot says why there is no window
//     zyl::LiveConsole console(screen, std::move(window));
//
// Closing the window ends the program: the pump that handles the event
// throws ProgramEnd with status 0. F11 switches between window and full
// screen.
#include <memory>
#include <string>

#include "platform/LiveConsole.h"

union SDL_Event;

namespace zyl {

class SdlView;
class SdlSound;

class SdlFrontEnd final : public ConsoleBackEnd {
public:
    ~SdlFrontEnd() override;
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    void pump(KeyBuffer& keys, int waitMs) override;
    void show(const Screen& screen, bool blinkOn) override;
    bool takeLostPicture() override;
    // A square wave through the sound device (silent without one).
    void startTone(int hz, double seconds) override;
    double milliseconds() override;

private:
    friend std::unique_ptr<SdlFrontEnd> openSdlFrontEnd(std::string& whyNot);
    explicit SdlFrontEnd(std::unique_ptr<SdlView> view);

    void handle(const SDL_Event& event, KeyBuffer& keys);

    std::unique_ptr<SdlView> view_;
    std::unique_ptr<SdlSound> sound_;
    bool swallowText_ = false;  // the next text event belongs to a key already given
    bool windowChanged_ = true;
};

// Opens the window, or returns nothing and puts into whyNot a short reason
// (no full stop) when there is no display to open it on: SDL's video cannot
// start, or SDL fell back to its invisible "offscreen" or "dummy" driver
// without the user asking for it in SDL_VIDEODRIVER.
std::unique_ptr<SdlFrontEnd> openSdlFrontEnd(std::string& whyNot);

}  // namespace zyl
