#pragma once
// The console of every front-end a person works at (the window, the
// terminal, the page): the program's keyboard, tones and clock over a
// back-end that only pumps its input, shows the screen, sounds a tone and
// tells the time. What they share lives here once: the keyboard buffer of
// 15 keys, the pacing of the screen while the program polls, the blink, and
// the waits of wait(), sleep() and tone(), during which the screen stays
// shown and keys are collected.
//
// The program draws into the Screen as it goes; the console shows it at
// every wait(), at most every 16 ms while the program polls (less often
// where showing it is slow, so that drawing a plot spends most of its time
// drawing), and during sleeps and tones; only when the screen changed, the
// blink phase changed what it shows, or the back-end lost its picture.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/LiveFrontEnds.h"
#include "platform/Screen.h"

namespace zyl {

// The keyboard buffer of the old BIOS: it held 15 keys, further keys were lost.
class KeyBuffer {
public:
    static constexpr std::size_t size = 15;
    bool hasRoom(std::size_t keys = 1) const { return keys_.size() + keys <= size; }
    bool empty() const { return keys_.empty(); }
    // Adds a key; "" and keys beyond the fifteenth are dropped.
    void add(std::string key);
    // The first key, taken out; "" when there is none.
    std::string take();
    void clear() { keys_.clear(); }

private:
    std::deque<std::string> keys_;
};

class ConsoleBackEnd {
public:
    virtual ~ConsoleBackEnd() = default;
    // Takes what the user typed into keys; when nothing was waiting, waits up
    // to waitMs for something (0: not at all, -1: as long as it takes). The
    // end of the program (a window closed, a terminal gone, a signal) is
    // thrown from here as ProgramEnd.
    virtual void pump(KeyBuffer& keys, int waitMs) = 0;
    // Shows the screen, with blinking characters and the cursor in the
    // phase given.
    virtual void show(const Screen& screen, bool blinkOn) = 0;
    // Whether the picture was lost (a window resized or exposed, a terminal
    // resized or asked to redraw) since last asked: it is shown again then.
    virtual bool takeLostPicture() { return false; }
    // Drops what was typed ahead and still waits outside the buffer.
    virtual void dropTypedAhead() {}
    // The program waits for a key with none in the buffer.
    virtual void idle() {}
    // Starts a square wave of hz for the given time and returns at once.
    virtual void startTone(int hz, double seconds) = 0;
    // A steady clock in milliseconds.
    virtual double milliseconds() = 0;
};

class LiveConsole final : public LiveFrontEnd {
public:
    LiveConsole(Screen& screen, std::unique_ptr<ConsoleBackEnd> backEnd);

    std::string poll() override;
    std::string wait() override;
    void flush() override;
    // The back-end's tone; returns when it ends.
    void tone(int hz, double ticks) override;
    std::string date() override;  // "mm-dd-yyyy", local time
    std::string time() override;  // "hh:mm:ss"
    double seconds() override;
    void sleep(double seconds) override;

    ConsoleBackEnd& backEnd() { return *backEnd_; }

private:
    void present();
    // How long a wait may last before the blink phase changes what is shown; -1: no limit.
    int msToBlink();

    Screen& screen_;
    std::unique_ptr<ConsoleBackEnd> backEnd_;
    KeyBuffer keys_;
    bool shown_ = false;
    std::uint64_t shownRevision_ = 0;
    bool shownBlink_ = false;
    double nextPollService_ = 0;  // ms
};

}  // namespace zyl
