#pragma once
// The command processor the user can leave the program for.

namespace zyl {

class Keyboard;
class TextScreen;

class CommandProcessor {
public:
    virtual ~CommandProcessor() = default;
    // Runs an interactive command processor until the user leaves it. It
    // works on the text screen as its terminal, starting from the screen as
    // it stands with the cursor where it is, and takes its keys from the
    // keyboard. One that cannot be started is a Failure.
    virtual void runInteractive(TextScreen& screen, Keyboard& keyboard) = 0;
    // Whether this machine has a command processor at all: a browser tab
    // has none, and the program says so instead of failing.
    virtual bool available() const { return true; }
};

}  // namespace zyl
