#pragma once
// Ports that keep every job's bytes in memory, so that tests read what the
// interactive hard copies and listings sent. (The batch verbs keep their
// jobs through the pure writers' sinks instead.)
#include <memory>
#include <string>
#include <vector>

#include "platform/OutputPort.h"

namespace zyl::test {

struct CapturedJob {
    std::string port;
    bool raw = false;
    std::string bytes;
    bool closed = false;
};

class CapturedPorts : public OutputPorts {
public:
    std::vector<CapturedJob> jobs;

    std::unique_ptr<OutputPort> open(const std::string& name, bool raw) override
    {
        jobs.push_back({name, raw, {}, false});
        return std::make_unique<Port>(jobs, jobs.size() - 1);
    }

    // The bytes of all jobs, one after another.
    std::string allBytes() const
    {
        std::string all;
        for (const CapturedJob& job : jobs)
            all += job.bytes;
        return all;
    }

private:
    class Port : public OutputPort {
    public:
        Port(std::vector<CapturedJob>& jobs, std::size_t index) : jobs_(jobs), index_(index) {}
        void write(std::string_view bytes) override { jobs_[index_].bytes += bytes; }
        void close() override { jobs_[index_].closed = true; }

    private:
        // Jobs may be added while this one is open: held by index, not by reference.
        std::vector<CapturedJob>& jobs_;
        std::size_t index_;
    };
};

}  // namespace zyl::test
