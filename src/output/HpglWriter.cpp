/*
 * Builds HP-GL statements as strings and hands them to a sink. The free functions only make text
 * and can be used without a writer. In the class, line and label both go through raw, the one
 * place that asks whether the sink has stopped, so a caller may go on issuing statements after a
 * stop.
 */
#include "output/HpglWriter.h"

#include "datafile/NumberForm.h"
#include "datafile/PrinterText.h"

namespace zyl {

namespace {
constexpr std::string_view lineEnd = "\r\n";
constexpr char labelTerminator = 3;
constexpr std::size_t zoneWidth = 14;
}  // namespace

std::string hpglSingle(double value) { return numberFormSingle(static_cast<float>(value)); }
std::string hpglDouble(double value) { return numberFormDouble(value); }
std::string hpglInteger(long long value) { return numberFormInteger(value); }

// A line that already ends on a multiple of 14 gets a whole zone more, so the result is never
// empty: 5 characters give 9 blanks, 14 give 14.
std::string zoneTab(std::string_view line) { return std::string(zoneWidth - line.size() % zoneWidth, ' '); }

std::string hpglLabel(std::string_view text)
{
    // Every label passes here, the datafile's texts among them.
    return "LB" + printerText(text) + labelTerminator + std::string(lineEnd);
}

std::string hpglRowText(int x, int y, std::string_view text)
{
    // For x = 100, "PA100" has 5 characters and 9 blanks follow, so y - 9 starts after column 14;
    // the blanks are what separates the two numbers.
    std::string statement = "PA" + hpglInteger(x);
    statement += zoneTab(statement);
    return statement + hpglInteger(y - 9) + hpglLabel(text);
}

std::string hpglDeviceReset(OutputDevice device)
{
    // The literals are split before the E because a hex escape takes in every hex digit after it,
    // and E is one.
    if (device == OutputDevice::laserJet3)
        return "\x1B%0A\f\x1B"
               "E";
    if (device == OutputDevice::paintJetHpgl)
        return "\x1B"
               "E";
    return {};
}

void HpglWriter::raw(std::string_view bytes)
{
    if (!sink_.stopped())
        sink_.write(bytes);
}

void HpglWriter::line(std::string_view statement) { raw(std::string(statement) + std::string(lineEnd)); }

void HpglWriter::label(std::string_view text) { raw(hpglLabel(text)); }

}  // namespace zyl
