#include "output/DatafilePrintout.h"

#include "datafile/DatafileIo.h"
#include "datafile/DatafileListing.h"
#include "output/HardCopyBox.h"
#include "output/ListingStream.h"
#include "ui/Pause.h"
#include "ui/Window.h"

namespace zyl {

namespace {

constexpr int messageRow = 10, messageColumn = 30;

void refuseFormat(Machine& machine)
{
    TextScreen& text = machine.text();
    drawWindow(text, {.row = 9, .column = 8, .height = 1, .width = 64});
    // The window lies over blue rows: its shadow is drawn again in black on blue.
    text.setColour(0, 1);
    text.printAt(9, 74, std::string(2, '\xDC'));
    text.printAt(12, 10, std::string(66, '\xDF'));
    text.setColour(11, 1);
    text.printAt(10, 12, "Datafile not in correct format - press any key to continue.");
    waitForKeyAfterBeep(machine);
}

// The listing on its port, opened at its first page, with the printer's
// messages over the screen; Escape stops it (jobStopped).
class ListingSink : public JobSink {
public:
    ListingSink(Machine& machine, int portDigit) : machine_(machine), portDigit_(portDigit) {}

    void started() override
    {
        TextScreen& text = machine_.text();
        if (!port_) {
            text.setColour(15, 1);
            text.printAt(messageRow, messageColumn, "     Check printer!        ");
            port_ = machine_.ports.open("LPT" + std::to_string(portDigit_), false);
        }
        text.setColour(31, 1);
        text.printAt(messageRow, messageColumn, "  Printing datafile...     ");
    }
    void write(std::string_view bytes) override { port_->write(bytes); }
    bool stopRequested() override
    {
        stopped_ = stopped_ || jobStopped(machine_, *port_);
        return stopped_;
    }
    bool stopped() const override { return stopped_; }

    // Ends the job and names the file it went to, when the port made one.
    void finish()
    {
        if (!port_)
            return;
        port_->close();
        const std::string file = port_->jobFile();
        if (file.empty())
            return;
        TextScreen& text = machine_.text();
        text.setColour(15, 1);
        text.printAt(messageRow, messageColumn, "  Printed to " + file + "  ");
        pauseAndFlush(machine_, 2);
    }

private:
    Machine& machine_;
    int portDigit_;
    std::unique_ptr<OutputPort> port_;
    bool stopped_ = false;
};

}  // namespace

void printDatafile(Machine& machine, const std::string& name, int portDigit)
{
    const std::optional<ListedDatafile> datafile = readListedDatafile(machine.files.readFile(fileNameOf(name)));
    if (!datafile) {
        refuseFormat(machine);
        return;
    }
    ListingSink sink(machine, portDigit);
    writeListing(*datafile, {machine.clock.date(), machine.clock.time(), name}, sink);
    sink.finish();
}

}  // namespace zyl
