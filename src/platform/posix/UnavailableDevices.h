#pragma once
// Printer ports and the command processor until their own back-ends land:
// every use is the failure "DEVICE UNAVAILABLE".
#include "platform/CommandProcessor.h"
#include "platform/Failure.h"
#include "platform/OutputPort.h"

namespace zyl {

class UnavailableDevices : public OutputPorts, public CommandProcessor {
public:
    std::unique_ptr<OutputPort> open(const std::string&, bool) override
    {
        throw Failure(FailureCode::DeviceUnavailable);
    }
    void runInteractive(TextScreen&, Keyboard&) override { throw Failure(FailureCode::DeviceUnavailable); }
};

}  // namespace zyl
