#pragma once
// The terminal front-end: the back-end of the live console (platform/
// LiveConsole.h) that shows the Screen in the terminal of standard input and
// output through curses and takes the keys it sends. It lives in the
// terminal module, which the program opens through ModuleFrontEnds
// (posix/WindowModuleLoader.h); within the module, and in tests:
//
//     std::string whyNot;
//     auto terminal = zyl::openTerminalFrontEnd("", whyNot);
//     if (!terminal)
//         ...  // whyNot says why not
//
// The text screen is drawn in the 16 colours at the centre of the terminal,
// sending only the cells that changed, in the locale's characters (in one
// other than UTF-8, with the terminal's own line drawing); the graphics
// screen as an image or as symbols (TerminalPicture) with its text as
// characters, redrawn only when it changed. A terminal too small for the
// 80 x 25 screen says so until it is made larger.
//
// Keys are decoded from the terminal's bytes (TerminalInput); pasted text
// arrives as typed. What is typed or pasted beyond the keyboard buffer
// waits in the terminal rather than being lost. Ctrl+L draws the whole
// screen again; Ctrl+Z (or SIGTSTP) suspends the program with the terminal
// put back, and once continued, after it or after an outside SIGSTOP, the
// program takes its modes back and draws the screen again.
//
// A signal that ends the program makes the pump that notices it throw
// ProgramEnd with status 128 + the signal; closing the front-end leaves the
// terminal as it was.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/LiveConsole.h"
#include "platform/terminal/TerminalGuard.h"
#include "platform/terminal/TerminalInput.h"
#include "platform/terminal/TerminalPicture.h"

struct screen;

namespace zyl {

class TerminalFrontEnd final : public ConsoleBackEnd {
public:
    ~TerminalFrontEnd() override;
    TerminalFrontEnd(const TerminalFrontEnd&) = delete;
    TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

    void pump(KeyBuffer& keys, int waitMs) override;
    void show(const Screen& screen, bool blinkOn) override;
    bool takeLostPicture() override;
    void dropTypedAhead() override;
    // The terminal's bell, at most once a second.
    void startTone(int hz, double seconds) override;
    double milliseconds() override;

private:
    friend std::unique_ptr<TerminalFrontEnd> openTerminalFrontEnd(const std::string& graphics, std::string& whyNot);
    explicit TerminalFrontEnd(std::unique_ptr<TerminalGuard> guard);
    bool start(std::optional<GraphicsProtocol> asked, std::string& whyNot);

    // Reads what the terminal sent into the decoder; false once it is gone.
    bool readInput();
    // Takes the decoded keys while there is room; whether any came.
    bool takeKeys(KeyBuffer& keys);
    void addKey(KeyBuffer& keys, const std::string& key);
    void suspend();
    // Takes the terminal back after the process was stopped.
    void resume();
    void resize();
    bool tooSmall() const;
    void presentText(const TextScreen& text);
    void presentGraphics(const GraphicsScreen& graphics);
    void showTooSmall();
    void putCell(int y, int x, char32_t symbol, int fg, int bg, bool blink);
    // Forgets what the terminal shows, so that all of it is drawn again.
    void invalidate();

    std::unique_ptr<TerminalGuard> guard_;
    ::screen* curses_ = nullptr;
    GraphicsProtocol protocol_ = GraphicsProtocol::Symbols;
    std::unique_ptr<TerminalPicture> picture_;
    CellSize cell_;
    std::optional<CellSize> largestImage_;  // in pixels, where the terminal has a limit
    bool colours_ = false;
    bool brightColours_ = false;
    std::string savedLocale_;
    TerminalCharset charset_ = TerminalCharset::Utf8;
    TerminalInput input_{TerminalCharset::Utf8};
    double lastInputMs_ = 0;
    // What puts the program's modes back on the terminal after a stop.
    std::string startSequence_;
    // Said once on the last line with the first graphics screen.
    std::string notice_;

    // What the terminal shows.
    enum class Shown { Nothing, Text, Graphics, TooSmall } shown_ = Shown::Nothing;
    std::vector<Cell> shownCells_;
    std::uint64_t shownRevision_ = 0;
    double lastBell_ = -1e9;
};

// Opens the front-end on standard input and output, or returns nothing and
// puts into whyNot a short reason (no full stop): they are not a terminal,
// or terminfo does not know it (found out before anything is sent to it).
// graphics: "", "sixel", "kitty", "iterm", "symbols" (see ZylOpenTerminal);
// sixel asked of a terminal that does not say it draws it gives symbols,
// and a word on the last line.
std::unique_ptr<TerminalFrontEnd> openTerminalFrontEnd(const std::string& graphics, std::string& whyNot);

}  // namespace zyl
