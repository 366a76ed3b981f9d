#include "output/HpglOutput.h"

#include "output/HardCopyBox.h"
#include "output/HpglStream.h"
#include "platform/Failure.h"
#include "platform/Keys.h"

namespace zyl {

namespace {

// The plot on the configured port with the progress bar over the screen.
// A port that does not take a statement in time loses it and the plot goes
// on; Escape resets the device, closes the port and ends the plot.
class PortSink : public JobSink {
public:
    PortSink(Machine& machine, std::unique_ptr<OutputPort> port, OutputDevice device, RowProgress& progress)
        : machine_(machine), port_(std::move(port)), device_(device), progress_(progress)
    {}

    void write(std::string_view bytes) override
    {
        if (stopped_)
            return;
        try {
            port_->write(bytes);
        } catch (const Failure& failure) {
            if (failure.code() != FailureCode::DeviceTimeout) {
                port_->close();
                throw;
            }
            stopRequested();
        }
    }
    void stepBar() override { progress_.stepBar(); }
    bool stopRequested() override
    {
        if (stopped_)
            return true;
        if (!jobStopped(machine_, *port_))
            return false;
        try {
            port_->write(hpglDeviceReset(device_));
        } catch (const Failure& failure) {
            if (failure.code() != FailureCode::DeviceTimeout)
                throw;
        }
        port_->close();
        stopped_ = true;
        return true;
    }
    bool stopped() const override { return stopped_; }
    OutputPort& port() { return *port_; }

private:
    Machine& machine_;
    std::unique_ptr<OutputPort> port_;
    OutputDevice device_;
    RowProgress& progress_;
    bool stopped_ = false;
};

// The plotter's ready prompt: Enter goes on, Escape gives up before
// anything is opened or sent.
bool paperLoaded(Machine& machine)
{
    TextScreen& text = machine.text();
    text.printAt(7, 56, "Load paper in plotter.");
    text.printAt(8, 56, "Press <RET> when ready.");
    text.printAt(10, 60, " <ESC> to abort");
    for (;;) {
        // Any key but Escape and Enter is dropped and the wait goes on.
        const std::string k = machine.keyboard.wait();
        if (k == key::Escape)
            return false;
        if (k == key::Enter) {
            clearBoxRow(text, 7);
            clearBoxRow(text, 8);
            return true;
        }
    }
}

}  // namespace

void plotHpgl(Machine& machine, const PlotInput& input, PlotRecords& records)
{
    const Settings& settings = input.settings;
    const OutputDevice device = settings.device;
    TextScreen& text = machine.text();
    drawHardCopyBox(text, input.colourDisplay, device == OutputDevice::hpglPlotter ? "[ PLOTTING ]" : "[ PRINTING ]");
    if (device == OutputDevice::hpglPlotter) {
        if (!paperLoaded(machine))
            return;
    } else {
        text.printAt(10, 60, " <ESC> to abort");
    }
    RowProgress progress(machine.graphics(), input.colourDisplay);
    progress.start();
    PortSink sink(machine, openConfiguredPort(machine, settings.port, false), device, progress);
    writeHpglPlot(input, records, {device, machine.clock.date(), machine.clock.time()}, sink);
    finishJob(machine, sink.port(), input.colourDisplay);
}

}  // namespace zyl
