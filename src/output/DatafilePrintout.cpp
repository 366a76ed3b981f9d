#include "output/DatafilePrintout.h"

#include "datafile/DatafileIo.h"
#include "datafile/DatafileListing.h"
#include "output/HardCopyBox.h"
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

// The listing's port, opened at its first page.
class Listing {
public:
    Listing(Machine& machine, int portDigit) : machine_(machine), portDigit_(portDigit) {}

    void startPage(const ListedDatafile& datafile, const ListedDataset& dataset, const ListingStamp& stamp)
    {
        TextScreen& text = machine_.text();
        if (!port_) {
            text.setColour(15, 1);
            text.printAt(messageRow, messageColumn, "     Check printer!        ");
            port_ = machine_.ports.open("LPT" + std::to_string(portDigit_), false);
        }
        ++page_;
        text.setColour(31, 1);
        text.printAt(messageRow, messageColumn, "  Printing datafile...     ");
        port_->write(listingPageLeadIn(page_) + listingPageHeader(datafile, dataset, stamp, page_));
    }
    void write(const std::string& bytes) { port_->write(bytes); }
    bool stopped(Machine& machine) const { return jobStopped(machine, *port_); }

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
    int page_ = 0;
};

}  // namespace

void printDatafile(Machine& machine, const std::string& name, int portDigit)
{
    const std::optional<ListedDatafile> datafile = readListedDatafile(machine.files.readFile(fileNameOf(name)));
    if (!datafile) {
        refuseFormat(machine);
        return;
    }
    const ListingStamp stamp{machine.clock.date(), machine.clock.time(), name};
    Listing listing(machine, portDigit);
    for (const ListedDataset& dataset : datafile->datasets) {
        const auto n = static_cast<int>(dataset.values.size());
        for (int s = 1; s <= n; s += listingValuesPerBlock) {
            listing.startPage(*datafile, dataset, stamp);
            for (int k = 1; k <= listingRowsPerBlock; ++k) {
                listing.write(listingRow(dataset, s, k));
                if (listing.stopped(machine)) {
                    listing.finish();
                    return;
                }
            }
        }
    }
    if (!datafile->datasets.empty())
        listing.write("\f");
    listing.finish();
}

}  // namespace zyl
