#pragma once
// What the configuration's texts mean to the plot and the hard copy. The
// texts themselves stay in the Configuration record, for the form that edits
// them and for ZYL.CFG, which keeps them as written; every other reader takes
// these settings, read from the texts by the rules below.
#include <array>
#include <optional>
#include <string>

#include "datafile/Configuration.h"
#include "datafile/Datafile.h"
#include "platform/Failure.h"

namespace zyl {

// A setting read from a text that a hand-made file can make unusable (a
// number beyond the range, a scale of no sigmas): the value, or the failure
// code that reading it meets. The failure is raised where the value is used,
// so such a text fails the operation that needs it, as reading the text
// there would, and no other.
template <typename T>
class SettingValue {
public:
    SettingValue(T value) : value_(value) {}
    static SettingValue failing(FailureCode code)
    {
        SettingValue v{T{}};
        v.failure_ = code;
        return v;
    }
    T get() const
    {
        if (failure_)
            throw Failure(*failure_);
        return value_;
    }
    std::optional<FailureCode> failure() const { return failure_; }

private:
    T value_;
    std::optional<FailureCode> failure_;
};

// The hard-copy devices by their numbers in the configuration.
enum class OutputDevice {
    ibmGraphics = 1,
    ibmProprinter = 2,
    epson = 3,
    okidata = 4,
    hpglPlotter = 5,
    laserJet3 = 6,
    laserJet2 = 7,
    paintJet = 8,
    paintJetHpgl = 9,
};

// How a device is driven: a copy of the screen in bit images, an HP-GL
// drawing of the plot, or a PCL raster copy of the screen.
enum class DeviceFamily { dotMatrix, hpgl, raster };
DeviceFamily familyOf(OutputDevice device);
// The device's number as the configuration and the command line give it.
int deviceNumber(OutputDevice device);

// The plot colours 0 to 6 of the parts of a plot, which are also the
// plotter's pen numbers: each the numeric value of its text as written (a
// text that is no number counts as 0). The screen rounds it and refuses one
// outside 0 to 6 when it draws; the plotter rounds it to a pen.
using PenNumber = SettingValue<double>;
struct PlotPens {
    PenNumber border = 0.0;
    PenNumber headings = 0.0;
    PenNumber coarseGrid = 0.0;
    PenNumber fineGrid = 0.0;
    PenNumber limits = 0.0;
    std::array<PenNumber, datasetCount> datasets{0.0, 0.0, 0.0, 0.0, 0.0};  // datasets 1 to 5 at 0 to 4
    const PenNumber& dataset(int k) const { return datasets[static_cast<std::size_t>(k - 1)]; }
};

struct Settings {
    bool normalLine = false;
    // The extent of the probability axis in standard deviations: the whole
    // part of the text's numeric value. One outside 1 to 100 fails as a
    // division by zero; the form allows only 3 and 4, and the upper bound
    // keeps a wild hand-typed value from overflowing the integer.
    SettingValue<int> sigmaScale = 3;
    // Confidence intervals at 90 or 95 percent, or none.
    std::optional<int> confidenceLevel;
    bool c4Correction = false;
    bool normalityBands = false;
    bool histogram = false;
    bool comparison = false;
    PlotPens pens;
    OutputDevice device = OutputDevice::ibmGraphics;
    // The port's name, upper case without blanks around it ("LPT1" ...);
    // what a name means is the port layer's business.
    std::string port;
};

// The settings of a configuration record. Texts are taken as written: "y" is
// not "Y", and a device other than exactly "1" to "9" (an empty one, "05",
// "5 ") prints as the IBM Graphics Printer does, on the dot-matrix path.
Settings readSettings(const Configuration& configuration);

}  // namespace zyl
