#pragma once
// The HP-GL statements of a plot: numbers in the number form, the zone tab,
// labels with their terminator, and the device's reset, written to a sink.
#include <string>
#include <string_view>

#include "datafile/Settings.h"
#include "output/JobSink.h"

namespace zyl {

// The number form of a value at single or double precision, and of an integer.
std::string hpglSingle(double value);
std::string hpglDouble(double value);
std::string hpglInteger(long long value);

// Blanks up to the next column that is a multiple of 14 of a line that
// holds `line` so far.
std::string zoneTab(std::string_view line);

// LB, the text (its control bytes as blanks: printerText), the label
// terminator (character 3) and the line end.
std::string hpglLabel(std::string_view text);

// The row-text form of the statistics block: PA, x as an integer, a zone
// tab, y - 9 as an integer, then the label.
std::string hpglRowText(int x, int y, std::string_view text);

// What ends a job on the device and ejects its page: the PCL reset around
// HP-GL on the LaserJet III and the PaintJet XL; nothing for the pen
// plotter.
std::string hpglDeviceReset(OutputDevice device);

// The statements of one plot on a sink; nothing is written once it stopped.
class HpglWriter {
public:
    explicit HpglWriter(JobSink& sink) : sink_(sink) {}

    // Writes bytes as they stand (the device set-up and end sequences).
    void raw(std::string_view bytes);
    // Writes one statement and its line end.
    void line(std::string_view statement);
    // Writes the label of a text (hpglLabel), which ends its own line.
    void label(std::string_view text);
    void stepBar() { sink_.stepBar(); }
    // True once the plot is to end.
    bool abortCheck() { return sink_.stopRequested(); }
    bool aborted() const { return sink_.stopped(); }

private:
    JobSink& sink_;
};

}  // namespace zyl
