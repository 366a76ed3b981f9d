#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace zyl {

// A byte stream to LPT1 to LPT3 or COM1, COM2 (9600 baud, space parity,
// 7 data bits, 1 stop bit). Failures are raised as Failure with the device
// codes (24 time-out, 25 fault, 27 out of paper, 57 I/O error, 68
// unavailable, 70 permission denied, 76 path not found); code 24 alone says
// that the device did not take the bytes in time.
class OutputPort {
public:
    virtual ~OutputPort() = default;
    virtual void write(std::string_view bytes) = 0;
    // Ends the job; a device that failed only at the end (a print command
    // that exits with an error) fails here.
    virtual void close() = 0;
    // The file this job went to when the port made one of its own for it
    // ("LPT1-0001.PRN"), so that the screen can name it; else empty.
    virtual std::string jobFile() const { return {}; }
    // True once Escape stopped the job while the device was slow to take
    // it: the rest of the job is dropped, and the writer ends it as it
    // would on Escape.
    virtual bool stopped() const { return false; }
    // Escape stopped the job in the writer, between pieces. A device that
    // prints what it was given takes what the writer still sends (its
    // reset) and is closed as usual; a command given the job is ended at
    // once, with whatever it started.
    virtual void endOnEscape() {}
};

class OutputPorts {
public:
    virtual ~OutputPorts() = default;
    // name is "LPT1".."LPT3", "COM1", "COM2"; raw selects the untranslated mode.
    virtual std::unique_ptr<OutputPort> open(const std::string& name, bool raw) = 0;
};

// The port names the program knows, as the configuration writes them.
inline constexpr std::string_view portNames[] = {"LPT1", "LPT2", "LPT3", "COM1", "COM2"};

}  // namespace zyl
