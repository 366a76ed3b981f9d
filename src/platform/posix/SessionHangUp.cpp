#include "platform/posix/SessionHangUp.h"

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace zyl {

namespace {

// The session and state of a process from /proc/PID/stat: the command name
// in parentheses may hold blanks and parentheses itself, so the fields are
// read after its last ')'.
bool inSession(pid_t pid, pid_t session)
{
    char path[32];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    FILE* file = std::fopen(path, "re");
    if (!file)
        return false;
    char line[1024];
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    const char* end = read ? std::strrchr(line, ')') : nullptr;
    if (!end)
        return false;
    char state = 0;
    int parent = 0, group = 0, sid = 0;
    if (std::sscanf(end + 1, " %c %d %d %d", &state, &parent, &group, &sid) != 4)
        return false;
    // A process that has ended but is not yet reaped holds nothing.
    return sid == session && state != 'Z' && state != 'X';
}

std::vector<pid_t> sessionProcesses(pid_t session)
{
    std::vector<pid_t> found;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid > 0 && *end == '\0' && inSession(static_cast<pid_t>(pid), session))
            found.push_back(static_cast<pid_t>(pid));
    }
    ::closedir(proc);
    return found;
}

void signalAll(const std::vector<pid_t>& processes, int signal)
{
    for (pid_t pid : processes)
        ::kill(pid, signal);
}

void reap(pid_t leader, bool& reaped)
{
    int status = 0;
    if (!reaped && ::waitpid(leader, &status, WNOHANG) == leader)
        reaped = true;
}

// The processes of the session still there when they are all gone or the
// time has come.
std::vector<pid_t> waitForSession(pid_t leader, bool& reaped, std::chrono::steady_clock::time_point until)
{
    std::vector<pid_t> left = sessionProcesses(leader);
    while (!left.empty() && std::chrono::steady_clock::now() < until) {
        ::usleep(10000);
        reap(leader, reaped);
        left = sessionProcesses(leader);
    }
    return left;
}

}  // namespace

void hangUpSession(pid_t leader, std::chrono::milliseconds grace)
{
    bool reaped = false;
    reap(leader, reaped);
    // Stopped jobs go on to take the hang-up.
    const std::vector<pid_t> first = sessionProcesses(leader);
    signalAll(first, SIGHUP);
    signalAll(first, SIGCONT);
    const auto until = std::chrono::steady_clock::now() + grace;
    std::vector<pid_t> left = waitForSession(leader, reaped, until);
    signalAll(left, SIGKILL);
    // A killed process takes a moment to go; the session is left only then.
    waitForSession(leader, reaped, std::chrono::steady_clock::now() + grace);
    if (!reaped)
        while (::waitpid(leader, nullptr, 0) < 0 && errno == EINTR) {
        }
}

}  // namespace zyl
