#pragma once
// The terminal front-end: shows the Screen in the terminal of standard
// input and output through curses, and is the program's keyboard, tones and
// clock. It lives in the terminal module, which the program opens through
// openModuleTerminal (posix/WindowModuleLoader.h); within the module, and in
// tests:
//
//     std::string whyNot;
//     auto terminal = zyl::openTerminalFrontEnd(screen, "", whyNot);
//     if (!terminal)
//         ...  // whyNot says why not
//
// The text screen is drawn in the 16 colours at the centre of the terminal,
// sending only the cells that changed; the graphics screen as an image or as
// symbols (TerminalPicture), redrawn only when it changed. The screen is
// shown at every poll() (at most every 16 ms, less often where drawing it is
// slow) and wait(), and during sleeps and tones. A terminal smaller than
// 80 x 25 shows one line saying so until it is made larger. The keyboard
// buffer holds 15 keys, as the old one did; what is typed or pasted beyond
// them waits in the terminal rather than being lost. A signal that
// ends the program makes the call that notices it throw ProgramEnd with
// status 128 + the signal; closing the front-end leaves the terminal as it was.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Screen.h"
#include "platform/Tones.h"
#include "platform/terminal/TerminalGuard.h"
#include "platform/terminal/TerminalPicture.h"

struct screen;

namespace zyl {

class TerminalFrontEnd final : public Keyboard, public Tones, public Clock {
public:
    ~TerminalFrontEnd() override;
    TerminalFrontEnd(const TerminalFrontEnd&) = delete;
    TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

    std::string poll() override;
    std::string wait() override;
    void flush() override;

    // The terminal's bell, at most once a second; returns when the tone's
    // time is over, the screen staying alive meanwhile.
    void tone(int hz, double ticks) override;

    std::string date() override;
    std::string time() override;
    double seconds() override;
    void sleep(double seconds) override;

private:
    friend std::unique_ptr<TerminalFrontEnd> openTerminalFrontEnd(Screen& screen, const std::string& graphics,
                                                                  std::string& whyNot);
    TerminalFrontEnd(Screen& screen, std::unique_ptr<TerminalGuard> guard, GraphicsProtocol protocol, CellSize cell,
                     std::optional<CellSize> largestImage);
    bool start(std::string& whyNot);

    // Reads what the terminal sent, waiting up to timeoutMs (-1: until
    // something comes), and acts on the signals that came.
    void service(int timeoutMs);
    bool hasRoom() const;
    // Takes the keys the terminal sent while there is room; whether any came.
    bool takeKeys();
    void addKey(const std::string& key);
    void resize();
    bool tooSmall() const;
    void present();
    void presentText();
    void presentGraphics();
    void showTooSmall();
    void putCell(int y, int x, char32_t symbol, int fg, int bg, bool blink);
    // Forgets what the terminal shows, so that all of it is drawn again.
    void invalidate();
    std::string takeKey();

    Screen& screen_;
    std::unique_ptr<TerminalGuard> guard_;
    ::screen* curses_ = nullptr;
    GraphicsProtocol protocol_;
    std::unique_ptr<TerminalPicture> picture_;
    CellSize cell_;
    std::optional<CellSize> largestImage_;  // in pixels, where the terminal has a limit
    bool colours_ = false;
    bool brightColours_ = false;
    std::string savedLocale_;
    std::deque<std::string> keys_;

    // What the terminal shows.
    enum class Shown { Nothing, Text, Graphics, TooSmall } shown_ = Shown::Nothing;
    std::vector<Cell> shownCells_;
    std::uint64_t shownRevision_ = 0;
    double nextPollService_ = 0;
    double lastBell_ = -1e9;
};

// Opens the front-end on standard input and output, or returns nothing and
// puts into whyNot a short reason (no full stop): they are not a terminal,
// or terminfo does not know it. graphics: "", "sixel", "kitty", "iterm",
// "symbols" (see ZylOpenTerminal).
std::unique_ptr<TerminalFrontEnd> openTerminalFrontEnd(Screen& screen, const std::string& graphics,
                                                       std::string& whyNot);

}  // namespace zyl
