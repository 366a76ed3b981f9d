// The closing table of make bench, printed once every benchmark has run.
#include "ResultTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zyl::bench {

namespace {

std::vector<PeerResult>& results()
{
    static std::vector<PeerResult> all;
    return all;
}

// A ratio below 1 reads as a fraction of the peer, "1/80", unless it is a
// goal that is no such fraction (0.08).
std::string shown(double ratio, bool goal = false)
{
    char text[32];
    const double inverse = 1 / ratio;
    if (ratio > 0 && ratio < 1 && (!goal || std::abs(inverse - std::round(inverse)) < 1e-9))
        std::snprintf(text, sizeof text, "1/%.3g", inverse);
    else
        std::snprintf(text, sizeof text, "%.3g", ratio);
    return text;
}

}  // namespace

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void recordResult(PeerResult result)
{
    // A benchmark's function runs more than once (a trial run first): the
    // last run's figures stand.
    std::erase_if(results(), [&](const PeerResult& r) { return r.work == result.work; });
    results().push_back(std::move(result));
}

void printResultTable()
{
    if (results().empty())
        return;
    std::printf("\n%-46s %-36s %-22s %-8s %s\n", "work", "peer", "ratio (min..max)", "goal", "met");
    for (const PeerResult& r : results()) {
        if (r.ratios.empty()) {
            std::printf("%-42s %-28s %-28s %-8s %s\n", r.work.c_str(), r.peer.c_str(), "-", shown(r.goal, true).c_str(),
                        ("skipped: " + r.skipped).c_str());
            continue;
        }
        const auto [low, high] = std::minmax_element(r.ratios.begin(), r.ratios.end());
        const double m = median(r.ratios);
        const std::string ratio = shown(m) + " (" + shown(*low) + ".." + shown(*high) + ")";
        std::printf("%-42s %-28s %-28s %-8s %s\n", r.work.c_str(), r.peer.c_str(), ratio.c_str(),
                    shown(r.goal, true).c_str(), m <= r.goal ? "yes" : "NO");
    }
}

}  // namespace zyl::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zyl::bench::printResultTable();
    return 0;
}
