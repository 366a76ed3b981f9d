#pragma once
// A terminal on the program's own 80 x 25 text screen, through libvterm:
// what a command processor writes is interpreted by libvterm and drawn
// into the text screen with its colours and cursor, and the keys of the
// keyboard are turned into what a terminal sends.
#include <functional>
#include <string>
#include <string_view>

#include "platform/TextScreen.h"

struct VTerm;
struct VTermScreen;

namespace zyl {

class TerminalScreen {
public:
    // The bytes a terminal sends for the keys typed go to send.
    TerminalScreen(TextScreen& text, std::function<void(std::string_view)> send);
    // The cursor is shown or hidden again as it was before.
    ~TerminalScreen();
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;

    static constexpr int rows = 25;
    static constexpr int columns = TextScreen::columns;

    // Output of the command processor.
    void write(std::string_view bytes);
    // A key string of the keyboard ("a", "\r", NUL and a scan code ...).
    void press(const std::string& key);
    // Draws what changed into the text screen.
    void update();

private:
    void seedFromText();
    void copyToText();

    TextScreen& text_;
    std::function<void(std::string_view)> send_;
    VTerm* vterm_;
    VTermScreen* screen_;
    bool damaged_ = true;
    int cursorRow_ = 0, cursorColumn_ = 0;
    bool cursorVisible_ = true;
    bool cursorWasVisible_;

    friend struct TerminalCallbacks;
};

}  // namespace zyl
