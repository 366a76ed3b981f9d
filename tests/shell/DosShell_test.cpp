#include "shell/DosShell.h"

#include <gtest/gtest.h>

#include "support/TestMachine.h"

namespace zyl {
namespace {

// A machine without a command processor, as a browser tab is.
class NoCommandProcessor : public CommandProcessor {
public:
    void runInteractive(TextScreen&, Keyboard&) override { ADD_FAILURE() << "no command processor to run"; }
    bool available() const override { return false; }
};

// Keeps the lines of the message the program shows while it waits for a key.
class WatchingKeyboard : public test::QueueKeyboard {
public:
    explicit WatchingKeyboard(const TextScreen& text) : text_(text) {}
    std::string wait() override
    {
        shown = text_.textAt(11, 22, 37) + " " + text_.textAt(12, 22, 8) + "|" + text_.textAt(13, 22, 25);
        return QueueKeyboard::wait();
    }
    std::string shown;

private:
    const TextScreen& text_;
};

TEST(DosShell, WithoutACommandProcessorTheProgramSaysSoAndWaitsForAKey)
{
    test::TestMachine m;
    NoCommandProcessor none;
    WatchingKeyboard keyboard(m.screen.text);
    keyboard.type("x");
    Machine machine{m.screen, keyboard, m.tones, m.clock, m.files, m.ports, none};
    std::vector<std::string> list{"RAW"};
    dosShell(machine, list);
    EXPECT_EQ(keyboard.shown, "The DOS shell is not available in the browser.|Press any key to continue");
    EXPECT_EQ(m.tones.played.size(), 1u);  // the refusal beep
    EXPECT_TRUE(keyboard.keys.empty());
    EXPECT_EQ(m.screen.text.textAt(11, 22, 37), std::string(37, ' '));  // a cleared screen for the menu
    EXPECT_EQ(list, std::vector<std::string>{"RAW"});
}

}  // namespace
}  // namespace zyl
