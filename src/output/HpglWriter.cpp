#include "output/HpglWriter.h"

#include "datafile/NumberForm.h"
#include "output/HardCopyBox.h"
#include "platform/Failure.h"

namespace zyl {

namespace {
constexpr std::string_view lineEnd = "\r\n";
constexpr char labelTerminator = 3;
constexpr std::size_t zoneWidth = 14;
}  // namespace

std::string hpglSingle(double value) { return numberFormSingle(static_cast<float>(value)); }
std::string hpglDouble(double value) { return numberFormDouble(value); }
std::string hpglInteger(long long value) { return numberFormInteger(value); }

std::string zoneTab(std::string_view line) { return std::string(zoneWidth - line.size() % zoneWidth, ' '); }

std::string hpglLabel(std::string_view text)
{
    return "LB" + std::string(text) + labelTerminator + std::string(lineEnd);
}

std::string hpglRowText(int x, int y, std::string_view text)
{
    std::string statement = "PA" + hpglInteger(x);
    statement += zoneTab(statement);
    return statement + hpglInteger(y - 9) + hpglLabel(text);
}

HpglWriter::HpglWriter(Machine& machine, std::unique_ptr<OutputPort> port, std::string device)
    : machine_(machine), port_(std::move(port)), device_(std::move(device))
{}

void HpglWriter::send(std::string_view bytes)
{
    if (aborted_)
        return;
    try {
        port_->write(bytes);
    } catch (const Failure& failure) {
        // A device that does not take the statement in time loses it; the
        // plot goes on, and Escape still ends it.
        if (failure.code() != FailureCode::DeviceTimeout) {
            port_->close();
            throw;
        }
        abortCheck();
    }
}

void HpglWriter::raw(std::string_view bytes) { send(bytes); }

void HpglWriter::line(std::string_view statement) { send(std::string(statement) + std::string(lineEnd)); }

void HpglWriter::label(std::string_view text) { send(hpglLabel(text)); }

bool HpglWriter::abortCheck()
{
    if (aborted_)
        return true;
    if (!jobStopped(machine_, *port_))
        return false;
    try {
        if (device_ == "6")
            port_->write("\x1B%0A\f\x1B"
                         "E");
        else if (device_ == "9")
            port_->write("\x1B"
                         "E");
    } catch (const Failure& failure) {
        if (failure.code() != FailureCode::DeviceTimeout)
            throw;
    }
    port_->close();
    aborted_ = true;
    return true;
}

}  // namespace zyl
