#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace zyl {

// A byte stream to LPT1 to LPT3 or COM1, COM2 (9600 baud, space parity,
// 7 data bits, 1 stop bit). Failures are raised as Failure with the device
// codes (24 timeout, 25 fault, 27 out of paper, 57 I/O error, 68 unavailable).
class OutputPort {
public:
    virtual ~OutputPort() = default;
    virtual void write(std::string_view bytes) = 0;
    virtual void close() = 0;
};

class OutputPorts {
public:
    virtual ~OutputPorts() = default;
    // name is "LPT1".."LPT3", "COM1", "COM2"; raw selects the untranslated mode.
    virtual std::unique_ptr<OutputPort> open(const std::string& name, bool raw) = 0;
};

class CommandProcessor {
public:
    virtual ~CommandProcessor() = default;
    // Starts an interactive command processor and returns when the user leaves it.
    virtual void runInteractive() = 0;
};

}  // namespace zyl
