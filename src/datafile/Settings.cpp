/*
 * Turns the texts of a configuration record into typed settings, with one small reader for each
 * kind of text. readSettings picks every field by its cfg position and hands it to the matching
 * reader. A Failure met while reading a number is not passed on: its code is stored in the
 * SettingValue, and get() throws it once that value is used. One bad text therefore leaves the
 * other settings readable.
 */
#include "datafile/Settings.h"

#include <cmath>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"

namespace zyl {

namespace {

bool yes(const std::string& text) { return text == "Y"; }

// The numeric value of a text, or the failure of reading one beyond the
// range.
SettingValue<double> numberOf(const std::string& text)
{
    try {
        return doubleFromText(text);
    } catch (const Failure& f) {
        return SettingValue<double>::failing(f.code());
    }
}

SettingValue<int> sigmaScaleOf(const std::string& text)
{
    const SettingValue<double> number = numberOf(text);
    // Handed on by its code, because the double and int settings are different types.
    if (const auto failure = number.failure())
        return SettingValue<int>::failing(*failure);
    const double value = std::trunc(number.get());
    // Checked while still a double, since casting one beyond the range of int is undefined. The
    // negated form also turns away a NaN, which fails both comparisons. A value of 3.9 was cut to
    // 3 and passes; 0.5 became 0 and fails.
    if (!(value >= 1 && value <= 100))
        return SettingValue<int>::failing(FailureCode::DivisionByZero);
    return static_cast<int>(value);
}

std::optional<int> confidenceLevelOf(const std::string& text)
{
    if (text == "90")
        return 90;
    if (text == "95")
        return 95;
    return std::nullopt;
}

OutputDevice deviceOf(const std::string& text)
{
    // The digit is the enumerator's number, '7' - '0' = 7 being laserJet2, so the enumerators must
    // keep the values 1 to 9 without a gap.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '9')
        return static_cast<OutputDevice>(text[0] - '0');
    return OutputDevice::ibmGraphics;
}

}  // namespace

DeviceFamily familyOf(OutputDevice device)
{
    switch (device) {
    case OutputDevice::hpglPlotter:
    case OutputDevice::laserJet3:
    case OutputDevice::paintJetHpgl: return DeviceFamily::hpgl;
    case OutputDevice::laserJet2:
    case OutputDevice::paintJet: return DeviceFamily::raster;
    // Takes devices 1 to 4; a device added to the enum lands here too unless it gets a case above.
    default: return DeviceFamily::dotMatrix;
    }
}

int deviceNumber(OutputDevice device) { return static_cast<int>(device); }

Settings readSettings(const Configuration& configuration)
{
    Settings s;
    s.normalLine = yes(configuration[cfg::normalLine]);
    s.sigmaScale = sigmaScaleOf(configuration[cfg::sigmaScale]);
    s.confidenceLevel = confidenceLevelOf(configuration[cfg::confidenceIntervals]);
    s.c4Correction = yes(configuration[cfg::c4Correction]);
    s.normalityBands = yes(configuration[cfg::normalityBands]);
    s.histogram = yes(configuration[cfg::histogram]);
    s.comparison = yes(configuration[cfg::comparison]);
    const auto pen = [&](int position) { return numberOf(configuration[position]); };
    s.pens.border = pen(cfg::borderColour);
    s.pens.headings = pen(cfg::headingColour);
    s.pens.coarseGrid = pen(cfg::coarseGridColour);
    s.pens.fineGrid = pen(cfg::fineGridColour);
    s.pens.limits = pen(cfg::limitsColour);
    // Relies on the five dataset colours standing one after another in the record: dataset 3 is
    // read at dataset1Colour + 2 and stored at index 2.
    for (int k = 1; k <= datasetCount; ++k)
        s.pens.datasets[static_cast<std::size_t>(k - 1)] = pen(cfg::dataset1Colour + k - 1);
    s.device = deviceOf(configuration[cfg::outputDevice]);
    s.port = upperCase(trim(configuration[cfg::outputPort]));
    return s;
}

}  // namespace zyl
