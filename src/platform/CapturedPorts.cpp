#include "platform/CapturedPorts.h"

namespace zyl {

namespace {
class CapturedPort : public OutputPort {
public:
    CapturedPort(std::vector<CapturedJob>& jobs, std::size_t index) : jobs_(jobs), index_(index) {}
    void write(std::string_view bytes) override { jobs_[index_].bytes += bytes; }
    void close() override { jobs_[index_].closed = true; }

private:
    // Jobs may be added while this one is open: held by index, not by reference.
    std::vector<CapturedJob>& jobs_;
    std::size_t index_;
};
}  // namespace

std::unique_ptr<OutputPort> CapturedPorts::open(const std::string& name, bool raw)
{
    jobs.push_back({name, raw, {}, false});
    return std::make_unique<CapturedPort>(jobs, jobs.size() - 1);
}

std::string CapturedPorts::allBytes() const
{
    std::string all;
    for (const CapturedJob& job : jobs)
        all += job.bytes;
    return all;
}

}  // namespace zyl
