#pragma once
// The command processor on Linux: the user's $SHELL (else /bin/sh) in a
// pseudo-terminal, drawn inside the program's text screen. It starts in the
// program's current directory. Typing EXIT, as the program asks, leaves it
// as exit does.
#include <chrono>

#include "platform/CommandProcessor.h"
#include "platform/posix/PosixFileSystem.h"

namespace zyl {

class PtyCommandProcessor : public CommandProcessor {
public:
    // Live: the keys are polled while the output is shown as it comes (a
    // window). Scripted: before each key is read the output is let settle,
    // so a key script sees the screen its keys led to: settled means no
    // output for quietTime, or settleLimit since the last key.
    enum class Pacing { Live, Scripted };
    static constexpr std::chrono::milliseconds quietTime{150};
    static constexpr std::chrono::milliseconds settleLimit{5000};

    PtyCommandProcessor(const PosixFileSystem& files, Pacing pacing) : files_(files), pacing_(pacing) {}
    void runInteractive(TextScreen& screen, Keyboard& keyboard) override;

private:
    const PosixFileSystem& files_;
    Pacing pacing_;
};

}  // namespace zyl
