// Condensing a million numbers: the two passes over the items in memory,
// and `zyl condense` as a whole process beside numpy (loadtxt + histogram)
// and R (scan + hist) on the same file. The goal for the whole process is
// 0.09 s and 25 MiB; a run above it is marked in its label.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "datafile/Condense.h"
#include "support/RunZyl.h"

extern char** environ;

namespace zyl {
namespace {

constexpr int normalCount = 999999;
constexpr double goalSeconds = 0.09, goalMiB = 25;

// 999,999 numbers of a normal distribution about 50 with deviation 10, one
// a line with four decimals (9 MB), the same on every run: a fixed seed
// and the Box-Muller transform of mt19937, which the standard fixes. Each
// line goes to the sink as it is made.
template <typename Sink>
void normalCsvLines(Sink&& sink)
{
    std::mt19937 random(20261224);
    const auto uniform = [&random] { return (static_cast<double>(random()) + 0.5) / 4294967296.0; };
    char line[32];
    for (int i = 0; i < normalCount; ++i) {
        const double z = std::sqrt(-2 * std::log(uniform())) * std::cos(6.283185307179586 * uniform());
        sink(line, std::snprintf(line, sizeof line, "%.4f\r\n", 50 + 10 * z));
    }
}

struct Measured {
    int status = -1;
    double seconds = 0;
    double peakMiB = 0;
};

// Runs a program in dir with its output thrown away; the time is the wall
// time of the whole process, the peak its largest resident set. Until the
// program starts, the child shares the memory of this process, which then
// counts in its peak: so the process benchmarks come first, before this
// process ever holds a large text.
Measured runMeasured(const test::fs::path& dir, const std::vector<std::string>& args)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<std::string> all = args;
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Measured m;
    pid_t pid = 0;
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int ws = 0;
        rusage usage{};
        wait4(pid, &ws, 0, &usage);
        clock_gettime(CLOCK_MONOTONIC, &end);
        m.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
        m.seconds =
            static_cast<double>(end.tv_sec - start.tv_sec) + 1e-9 * static_cast<double>(end.tv_nsec - start.tv_nsec);
        m.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    }
    posix_spawn_file_actions_destroy(&actions);
    return m;
}

// The folder with the source file, written once line by line.
const test::TempDir& sourceFolder()
{
    static const test::TempDir dir;
    static const bool written = [] {
        std::FILE* file = std::fopen((dir.path / "NORMAL.CSV").c_str(), "wb");
        normalCsvLines(
            [file](const char* line, int size) { std::fwrite(line, 1, static_cast<std::size_t>(size), file); });
        return std::fclose(file) == 0;
    }();
    (void)written;
    return dir;
}

void measureProcess(benchmark::State& state, const std::vector<std::string>& args, bool againstGoal)
{
    double peak = 0, fastest = 1e9;
    for (auto _ : state) {
        const Measured m = runMeasured(sourceFolder().path, args);
        if (m.status != 0) {
            state.SkipWithError((args[0] + " failed").c_str());
            return;
        }
        state.SetIterationTime(m.seconds);
        peak = std::max(peak, m.peakMiB);
        fastest = std::min(fastest, m.seconds);
    }
    state.counters["peak_MiB"] = peak;
    state.counters["fastest_s"] = fastest;
    if (againstGoal)
        state.SetLabel(fastest <= goalSeconds && peak <= goalMiB ? "within 0.09 s and 25 MiB"
                                                                 : "ABOVE THE GOAL of 0.09 s and 25 MiB");
}

void BM_ZylCondenseWholeProcess(benchmark::State& state)
{
    measureProcess(state, {ZYL_BINARY, "condense", "NORMAL.CSV", "CONDENSE", "--overwrite"}, true);
}
BENCHMARK(BM_ZylCondenseWholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The first of the programs that runs with the arguments given (and so
// has what the comparison needs), or "" when none does.
std::string findProgram(const std::vector<std::string>& candidates, const std::vector<std::string>& check)
{
    for (const std::string& program : candidates) {
        std::vector<std::string> args{program};
        args.insert(args.end(), check.begin(), check.end());
        if (runMeasured(sourceFolder().path, args).status == 0)
            return program;
    }
    return "";
}

void BM_NumpyLoadtxtHistogram(benchmark::State& state)
{
    static const std::string python = findProgram({"/usr/bin/python3", "python3"}, {"-c", "import numpy"});
    if (python.empty()) {
        state.SkipWithError("skipped: python3 with numpy is not installed");
        return;
    }
    measureProcess(state,
                   {python, "-c",
                    "import numpy\n"
                    "v = numpy.loadtxt('NORMAL.CSV', dtype=numpy.float32)\n"
                    "counts, edges = numpy.histogram(v, bins=50)\n"
                    "numpy.savetxt('NUMPY.CSV', numpy.column_stack(((edges[:-1] + edges[1:]) / 2, counts)), "
                    "delimiter=',')\n"},
                   false);
}
BENCHMARK(BM_NumpyLoadtxtHistogram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RScanHist(benchmark::State& state)
{
    static const std::string r = findProgram({"Rscript"}, {"--version"});
    if (r.empty()) {
        state.SkipWithError("skipped: R (Rscript) is not installed");
        return;
    }
    measureProcess(state,
                   {r, "-e",
                    "v <- scan('NORMAL.CSV', quiet = TRUE); h <- hist(v, breaks = 50, plot = FALSE); "
                    "write.csv(data.frame(h$mids, h$counts), 'R.CSV', row.names = FALSE)"},
                   false);
}
BENCHMARK(BM_RScanHist)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The two passes and the classes on the text in memory.
void BM_CondensePassesInMemory(benchmark::State& state)
{
    std::string text;
    normalCsvLines([&text](const char* line, int size) { text.append(line, static_cast<std::size_t>(size)); });
    for (auto _ : state) {
        ItemStream first(text);
        const CondenseRange range = condenseRange(first, false);
        CondenseClasses classes = condenseClasses(range);
        ItemStream second(text);
        countClasses(second, false, classes);
        benchmark::DoNotOptimize(classes.counts.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_CondensePassesInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zyl
