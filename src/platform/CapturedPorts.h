#pragma once
// Ports that keep every job's bytes in memory, so that tests read what the
// interactive hard copies and listings sent. (The batch verbs keep their
// jobs through the pure writers' sinks instead.)
#include <string>
#include <vector>

#include "platform/OutputPort.h"

namespace zyl {

struct CapturedJob {
    std::string port;
    bool raw = false;
    std::string bytes;
    bool closed = false;
};

class CapturedPorts : public OutputPorts {
public:
    std::vector<CapturedJob> jobs;

    std::unique_ptr<OutputPort> open(const std::string& name, bool raw) override;
    // The bytes of all jobs, one after another.
    std::string allBytes() const;
};

}  // namespace zyl
