#pragma once
// Where a printer job goes as it is made: the hard copies and the listing
// write their bytes to a sink, which either sends them to a port with the
// box, the progress bar and Escape over the screen, or keeps them whole in
// memory for a batch verb. The job's bytes are the same either way.
#include <string>
#include <string_view>

namespace zyl {

class JobSink {
public:
    virtual ~JobSink() = default;
    virtual void write(std::string_view bytes) = 0;
    // A point the screen shows: a page of the listing begins, or the printer
    // took the set-up of a screen copy.
    virtual void started() {}
    // One step of the job done.
    virtual void stepBar() {}
    // Asked between steps: true ends the job, and stays true.
    virtual bool stopRequested() { return false; }
    // True once the job has been stopped, without asking again.
    virtual bool stopped() const { return false; }
};

// A job kept whole in memory: nothing stops it.
class KeptJob : public JobSink {
public:
    std::string bytes;
    void write(std::string_view more) override { bytes += more; }
};

// The steps of a job that reads rows: one each time floor(row / step)
// passes the value it last reached.
class RowSteps {
public:
    explicit RowSteps(int step) : step_(step) {}
    void atRow(JobSink& sink, int row)
    {
        if (row / step_ > reached_) {
            reached_ = row / step_;
            sink.stepBar();
        }
    }

private:
    int step_;
    int reached_ = 0;
};

}  // namespace zyl
