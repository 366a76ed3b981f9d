#pragma once
// The box of a hard copy over the plot, right of it in text rows and columns
// over the graphics: its frame, title and prompts, the progress bar under
// them, and the name of the file the job went to.
#include <string>
#include <string_view>

#include "output/JobSink.h"
#include "platform/Machine.h"
#include "platform/OutputPort.h"
#include "ui/Window.h"

namespace zyl {

// The cleared box with its frame in colour 11 (1 on a monochrome display)
// and the title at row 5, column 61.
void drawHardCopyBox(TextScreen& text, bool colourDisplay, std::string_view title);

// "   Check printer!" at row 7: shown until the printer takes the first bytes.
void showCheckPrinter(TextScreen& text);
// Clears row 7 of the box (24 blanks from column 56).
void clearBoxRow(TextScreen& text, int row);

// The progress bar of a hard copy under the box.
class RowProgress {
public:
    RowProgress(GraphicsScreen& graphics, bool colourDisplay) : graphics_(graphics), highlight_(colourDisplay ? 1 : 0)
    {}
    void start() { bar_.show(graphics_, 0, highlight_); }
    void stepBar() { bar_.show(graphics_, 1, highlight_); }

private:
    GraphicsScreen& graphics_;
    ProgressBar bar_;
    int highlight_;
};

// A screen copy on its port: the printer taking the set-up clears "Check
// printer!" and starts the bar, Escape stops the job (jobStopped), and port
// failures are raised.
class PortCopySink : public JobSink {
public:
    PortCopySink(Machine& machine, std::unique_ptr<OutputPort> port, bool colourDisplay)
        : machine_(machine), port_(std::move(port)), progress_(machine.graphics(), colourDisplay)
    {}
    void write(std::string_view bytes) override { port_->write(bytes); }
    void started() override;
    void stepBar() override { progress_.stepBar(); }
    bool stopRequested() override;
    bool stopped() const override { return stopped_; }
    OutputPort& port() { return *port_; }

private:
    Machine& machine_;
    std::unique_ptr<OutputPort> port_;
    RowProgress progress_;
    bool stopped_ = false;
};

// Escape stops a job: read without waiting between pieces (and told to the
// port, which ends a command at once), or already seen by the port while
// its device was slow to take them.
bool jobStopped(Machine& machine, OutputPort& port);

// The port of configuration value 15 ("LPT1", "COM2" ...), trimmed.
std::unique_ptr<OutputPort> openConfiguredPort(Machine& machine, const std::string& port, bool raw);

// Ends the job: closes the port and, when the job went to a file of the
// port's own, names it under the box (row 12), where it stays while the
// options box is drawn again.
void finishJob(Machine& machine, OutputPort& port, bool colourDisplay);

}  // namespace zyl
