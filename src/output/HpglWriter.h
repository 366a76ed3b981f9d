#pragma once
// The HP-GL statements of a plot on its port: numbers in the number form,
// the zone tab, labels with their terminator, and the plotter's own
// handling of a port that does not take a statement in time (the statement
// is lost and the output goes on) and of Escape (the device is reset, the
// port closed, and nothing more is written).
#include <memory>
#include <string>
#include <string_view>

#include "platform/Machine.h"
#include "platform/OutputPort.h"

namespace zyl {

// The number form of a value at single or double precision, and of an integer.
std::string hpglSingle(double value);
std::string hpglDouble(double value);
std::string hpglInteger(long long value);

// Blanks up to the next column that is a multiple of 14 of a line that
// holds `line` so far.
std::string zoneTab(std::string_view line);

// LB, the text, the label terminator (character 3) and the line end.
std::string hpglLabel(std::string_view text);

// The row-text form of the statistics block: PA, x as an integer, a zone
// tab, y - 9 as an integer, then the label.
std::string hpglRowText(int x, int y, std::string_view text);

class HpglWriter {
public:
    // device is "5", "6" or "9": what Escape sends to reset it.
    HpglWriter(Machine& machine, std::unique_ptr<OutputPort> port, std::string device);

    // Writes bytes as they stand (the device set-up and end sequences).
    void raw(std::string_view bytes);
    // Writes one statement and its line end.
    void line(std::string_view statement);
    // Writes the label of a text (hpglLabel), which ends its own line.
    void label(std::string_view text);
    // Reads one key without waiting: Escape resets the device and closes the
    // port. True once the output has been aborted.
    bool abortCheck();
    bool aborted() const { return aborted_; }
    OutputPort& port() { return *port_; }

private:
    void send(std::string_view bytes);
    Machine& machine_;
    std::unique_ptr<OutputPort> port_;
    std::string device_;
    bool aborted_ = false;
};

}  // namespace zyl
