#pragma once
// A browser tab has no command processor to leave the program for; the
// program shows that in its own window instead of starting one.
#include "platform/CommandProcessor.h"
#include "platform/Failure.h"

namespace zyl {

class BrowserShell final : public CommandProcessor {
public:
    void runInteractive(TextScreen&, Keyboard&) override { throw Failure(FailureCode::DeviceUnavailable); }
    bool available() const override { return false; }
};

}  // namespace zyl
