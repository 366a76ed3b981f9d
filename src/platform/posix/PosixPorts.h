#pragma once
// The printer ports on Linux. Each of LPT1-3 and COM1-2 has a target:
//   a path     a device (/dev/usb/lp0, /dev/ttyUSB0) or a file, appended to;
//   |COMMAND   each job piped to the command run by /bin/sh (for example
//              "|lp -d QUEUE -o raw"); its exit status or a broken pipe is a
//              device fault;
//   NAME.pdf, NAME.svg
//              each job drawn as the printer would print it, into a new
//              file NAME-0001.pdf, NAME-0002.pdf, ... (given a renderer);
//   nothing    each job goes to a new file in the working folder,
//              LPT1-0001.PRN, LPT1-0002.PRN, ..., created so that no file
//              is ever overwritten.
// A COM target that is a terminal is set to 9600 baud, 7 data bits, space
// parity, 1 stop bit, RTS/CTS flow control; bytes it does not take within
// the clear-to-send time-out are the failure DEVICE TIMEOUT.
// A job to a file the port makes for it alone leaves no file when it fails.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>

#include "platform/JobRenderer.h"
#include "platform/Keyboard.h"
#include "platform/OutputPort.h"

namespace zyl {

// Targets by port name ("LPT1" -> "/dev/usb/lp0").
using PortTargets = std::map<std::string, std::string>;

// The targets that ZYL_PORT_LPT1 ... ZYL_PORT_COM2 of the environment set.
PortTargets portTargetsFromEnvironment();

// The clear-to-send time-out of the serial ports, also the longest wait for
// a pipe or terminal that does not read.
inline constexpr double portTimeoutSeconds = 65;

// How long a port waits for a device that takes nothing, and the keyboard
// whose Escape stops the job during that wait (none in the batch verbs).
struct PortWaits {
    double timeoutSeconds;
    Keyboard* keyboard;
    bool escapePressed() const;
    bool expired(std::chrono::steady_clock::time_point since) const;
};

class PosixOutputPorts : public OutputPorts {
public:
    explicit PosixOutputPorts(PortTargets targets,
                              std::filesystem::path workingFolder = std::filesystem::current_path(),
                              double timeoutSeconds = portTimeoutSeconds, JobRenderer* renderer = nullptr);
    // Both modes pass every byte as written: the program writes its own line
    // ends, and the bit images of the screen copies hold every byte value.
    std::unique_ptr<OutputPort> open(const std::string& name, bool raw) override;
    // Escape of this keyboard stops a job while its device is slow.
    void stopOnEscapeFrom(Keyboard& keyboard);

private:
    PortTargets targets_;
    std::filesystem::path workingFolder_;
    PortWaits waits_;
    JobRenderer* renderer_;
};

}  // namespace zyl
