#pragma once
// The headless front-end: keys from a script, a virtual clock, tones to
// sound.log and snapshots of the screen, for tests and automation.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/ProgramEnd.h"
#include "platform/Screen.h"
#include "platform/Tones.h"
#include "platform/headless/KeyScript.h"

namespace zyl {

// Makes the snapshot folder (and the folders above it) when it is not there.
// Throws std::invalid_argument when it cannot be a folder.
void prepareSnapshotFolder(const std::string& dir);

// Date and time at the start ("MM-DD-YYYY HH:MM:SS") plus the virtual seconds
// that pauses and tones have taken.
class VirtualClock : public Clock {
public:
    // Throws std::invalid_argument for a malformed start.
    explicit VirtualClock(const std::optional<std::string>& start);
    std::string date() override;
    std::string time() override;
    double seconds() override { return elapsed_; }
    void sleep(double s) override
    {
        if (s > 0)
            elapsed_ += s;
    }

private:
    std::int64_t startEpoch_ = 0;  // seconds since 1970, local calendar
    double elapsed_ = 0;
};

class SoundLog : public Tones {
public:
    // Starts a fresh log at path (empty: no log).
    SoundLog(VirtualClock& clock, std::string path);
    void tone(int hz, double ticks) override;

private:
    VirtualClock& clock_;
    std::string path_;  // empty: no log
};

// Writes DIR/name.txt and DIR/name.png of the visible screen, each replaced
// whole. A snapshot that cannot be written is reported on standard error and
// ends the program with exitSnapshotFailed (ProgramEnd), past the error box.
void writeSnapshot(const Screen& screen, const std::string& dir, const std::string& name);

class ScriptKeyboard : public Keyboard {
public:
    ScriptKeyboard(std::vector<ScriptStep> steps, const Screen& screen, std::string snapDir);
    std::string poll() override;
    // When the script has run out: ends the program with status 3
    // (ProgramEnd), the program left waiting for a key.
    std::string wait() override;
    void flush() override { buffer_.clear(); }
    // The end snapshot, the last screen, written when the program ends;
    // a {SNAP end} of the script's own keeps the screen it was taken at.
    void writeEndSnapshot();
    static constexpr const char* endSnapshot = "end";

private:
    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    std::deque<std::string> buffer_;
    const Screen& screen_;
    std::string snapDir_;
    bool scriptTookEnd_ = false;
};

}  // namespace zyl
