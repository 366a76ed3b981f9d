#pragma once
// A program run as a whole process for the benchmarks: in a folder, with no
// input and its output thrown away, and what it cost.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace zyl::bench {

struct Measured {
    int status = -1;
    double seconds = 0;     // wall time
    double cpuSeconds = 0;  // user and system time
    double peakMiB = 0;     // the largest resident set
};

// Until the program starts, the child shares the memory of this process,
// which then counts in its peak: so a benchmark of the peak runs before this
// process ever holds a large text.
inline Measured runMeasured(const std::filesystem::path& dir, const std::vector<std::string>& args)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<std::string> all = args;
    std::vector<char*> argv;
    for (std::string& a : all)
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
        const auto seconds = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec);
        };
        m.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        m.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024;
    }
    posix_spawn_file_actions_destroy(&actions);
    return m;
}

}  // namespace zyl::bench
