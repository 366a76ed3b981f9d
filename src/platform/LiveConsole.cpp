/*
 * Serves a polling or waiting program from one thread of control: input is pumped from the
 * back-end into a bounded key queue, and the screen is shown again only when the picture would
 * differ. poll(), wait() and sleep() each go through present(), which compares the screen's
 * revision and blink phase with those last shown. Waits are cut at the next blink change so that
 * the loop can redraw and resume.
 */
#include "platform/LiveConsole.h"

#include <algorithm>
#include <cmath>

#include "platform/Blink.h"
#include "platform/WallClock.h"

namespace zyl {

namespace {

// While the program polls (drawing, printing), the front-end is served at most this often.
constexpr double pollServiceMs = 16;

}  // namespace

void KeyBuffer::add(std::string key)
{
    if (!key.empty() && hasRoom())
        keys_.push_back(std::move(key));
}

std::string KeyBuffer::take()
{
    if (keys_.empty())
        return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

LiveConsole::LiveConsole(Screen& screen, std::unique_ptr<ConsoleBackEnd> backEnd)
    : screen_(screen), backEnd_(std::move(backEnd))
{
    present();
}

std::string LiveConsole::poll()
{
    const double now = backEnd_->milliseconds();
    if (now >= nextPollService_) {
        backEnd_->pump(keys_, 0);
        present();
        const double done = backEnd_->milliseconds();
        // The pause counts from the end of the service: one taking 10 ms is followed by 30 ms
        // without any, one taking 2 ms by 16.
        nextPollService_ = done + std::max(pollServiceMs, 3 * (done - now));
    }
    return keys_.take();
}

std::string LiveConsole::wait()
{
    backEnd_->pump(keys_, 0);
    // Pumping first keeps idle() from being called when a key was already waiting.
    if (keys_.empty())
        backEnd_->idle();
    for (;;) {
        present();
        if (!keys_.empty())
            return keys_.take();
        backEnd_->pump(keys_, msToBlink());
    }
}

void LiveConsole::flush()
{
    backEnd_->pump(keys_, 0);
    keys_.clear();
    backEnd_->dropTypedAhead();
}

void LiveConsole::tone(int hz, double ticks)
{
    const double duration = ticks * secondsPerTick;
    backEnd_->startTone(hz, duration);
    sleep(duration);
}

std::string LiveConsole::date() { return localDate(); }
std::string LiveConsole::time() { return localTimeOfDay(); }
double LiveConsole::seconds() { return backEnd_->milliseconds() / 1000; }

void LiveConsole::sleep(double s)
{
    // The end is fixed once, so a key that ends a pump early does not shorten the sleep.
    const double end = backEnd_->milliseconds() + s * 1000;
    for (;;) {
        present();
        const double left = end - backEnd_->milliseconds();
        if (left <= 0)
            return;
        // Rounding 0.3 ms up to 1 avoids a pump of 0, which would spin.
        const int ms = static_cast<int>(std::clamp(std::ceil(left), 1.0, 1000.0));
        const int blink = msToBlink();
        // -1 means no blink limit; min() would take it as an endless wait.
        backEnd_->pump(keys_, blink < 0 ? ms : std::min(ms, blink));
    }
}

int LiveConsole::msToBlink()
{
    if (screen_.inGraphics() || !showsBlinking(screen_.text))
        return -1;
    return msToNextBlink(static_cast<std::uint64_t>(backEnd_->milliseconds()));
}

void LiveConsole::present()
{
    const bool blinkOn = blinkOnAt(static_cast<std::uint64_t>(backEnd_->milliseconds()));
    const bool blinkChanged = !screen_.inGraphics() && blinkOn != shownBlink_ && showsBlinking(screen_.text);
    // Asked before the test below, since asking also resets the back-end's report.
    const bool lost = backEnd_->takeLostPicture();
    if (shown_ && !lost && !blinkChanged && screen_.revision() == shownRevision_)
        return;
    backEnd_->show(screen_, blinkOn);
    shown_ = true;
    shownRevision_ = screen_.revision();
    shownBlink_ = blinkOn;
}

}  // namespace zyl
