#include "platform/posix/PtyCommandProcessor.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/Failure.h"
#include "platform/Keyboard.h"
#include "platform/Keys.h"
#include "platform/posix/SessionHangUp.h"
#include "platform/posix/TerminalScreen.h"

namespace zyl {

namespace {
using Clock = std::chrono::steady_clock;

std::string shellPath()
{
    const char* shell = std::getenv("SHELL");
    return shell && *shell ? shell : "/bin/sh";
}

// The child end of the terminal: the shell in the program's directory. An
// exec that fails sends its errno back through report.
[[noreturn]] void startShell(const std::string& shell, const std::filesystem::path& folder, int report)
{
    ::setenv("TERM", "xterm", 1);
    ::setenv("COLUMNS", "80", 1);
    ::setenv("LINES", "25", 1);
    // The shell's jobs get the terminal's signals whatever the program
    // itself ignores or blocks (started in the background, say).
    for (int sig : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD, SIGPIPE, SIGHUP, SIGTERM})
        ::signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    int err = 0;
    if (::chdir(folder.c_str()) != 0) {
        err = errno;
    } else {
        ::execl(shell.c_str(), shell.c_str(), static_cast<char*>(nullptr));
        err = errno;
    }
    [[maybe_unused]] const ssize_t n = ::write(report, &err, sizeof err);
    ::_exit(127);
}

// The errno of a shell that could not be started, or 0 once it runs: the
// report pipe closes without a word when the exec succeeds.
int startError(int report)
{
    int err = 0;
    ssize_t n;
    do
        n = ::read(report, &err, sizeof err);
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof err) ? err : 0;
}

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            if (errno == EAGAIN) {
                pollfd p{fd, POLLOUT, 0};
                ::poll(&p, 1, 100);
                continue;
            }
            return;  // the shell has gone; what it did not take is dropped
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The line typed to the shell itself, to see EXIT in capitals (or any
// case, as DOS took it), which the program's band asks for and Linux
// shells do not know.
class TypedLine {
public:
    // Keys that move the cursor or edit elsewhere make the line unknown until the next Enter.
    void add(const std::string& key)
    {
        if (key == key::Backspace) {
            if (!line_.empty())
                line_.pop_back();
        } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32) {
            line_ += key;
        } else {
            known_ = false;
        }
    }
    bool isExit() const
    {
        if (!known_)
            return false;
        const auto first = line_.find_first_not_of(' ');
        if (first == std::string::npos)
            return false;
        const std::string word = line_.substr(first, line_.find_last_not_of(' ') + 1 - first);
        return word.size() == 4 && std::equal(word.begin(), word.end(), "EXIT", [](char a, char b) {
                   return std::toupper(static_cast<unsigned char>(a)) == b;
               });
    }
    void clear()
    {
        line_.clear();
        known_ = true;
    }

private:
    std::string line_;
    bool known_ = true;
};

class Session {
public:
    Session(int master, pid_t child, TextScreen& text)
        : master_(master), child_(child), terminal_(text, [this](std::string_view b) { writeAll(master_, b); })
    {}

    // Reads what the shell wrote within timeout; false once it has gone.
    // A job the shell left running in the background may hold the terminal
    // open, so the shell's own end counts, not only the terminal's.
    bool readOutput(std::chrono::milliseconds timeout, bool& gotOutput)
    {
        gotOutput = false;
        pollfd p{master_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
        if (ready < 0)
            return errno == EINTR;
        if (ready > 0) {
            char buffer[8192];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                return true;
            if (n <= 0)
                return false;  // EIO: the last process on the terminal has closed it
            terminal_.write(std::string_view(buffer, static_cast<std::size_t>(n)));
            gotOutput = true;
            return true;
        }
        // The shell stays unreaped until the session is hung up, so that its
        // process number still names the session.
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
    }

    void press(const std::string& key)
    {
        if (key == key::Enter && shellReads() && line_.isExit()) {
            // Clear the line and give the shell the exit it knows.
            writeAll(master_, "\x15");
            writeAll(master_, "exit\r");
            line_.clear();
            return;
        }
        if (key == key::Enter)
            line_.clear();
        else if (shellReads())
            line_.add(key);
        terminal_.press(key);
    }

    void update() { terminal_.update(); }

    // Leaving the shell (EXIT, the end of the program or of a key script)
    // hangs up its terminal: nothing started in it outlives the session.
    ~Session()
    {
        ::close(master_);
        hangUpSession(child_);
    }

private:
    // The shell, not a program it started, is reading the keys.
    bool shellReads() const { return ::tcgetpgrp(master_) == child_; }

    int master_;
    pid_t child_;
    TerminalScreen terminal_;
    TypedLine line_;
};

void runLive(Session& session, Keyboard& keyboard)
{
    for (;;) {
        for (std::string k = keyboard.poll(); !k.empty(); k = keyboard.poll())
            session.press(k);
        bool got = false;
        const bool alive = session.readOutput(std::chrono::milliseconds(10), got);
        session.update();
        if (!alive)
            return;
    }
}

void runScripted(Session& session, Keyboard& keyboard)
{
    for (;;) {
        const auto limit = Clock::now() + PtyCommandProcessor::settleLimit;
        for (;;) {
            bool got = false;
            if (!session.readOutput(PtyCommandProcessor::quietTime, got)) {
                session.update();
                return;
            }
            if (!got || Clock::now() >= limit)
                break;
        }
        session.update();
        session.press(keyboard.wait());
    }
}
}  // namespace

void PtyCommandProcessor::runInteractive(TextScreen& screen, Keyboard& keyboard)
{
    const std::string shell = shellPath();
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        throw Failure(failureCodeForErrno(errno));
    winsize size{};
    size.ws_row = TerminalScreen::rows;
    size.ws_col = TerminalScreen::columns;
    int master = -1;
    const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
    if (child < 0) {
        const int err = errno;
        ::close(report[0]);
        ::close(report[1]);
        throw Failure(failureCodeForErrno(err));
    }
    if (child == 0) {
        ::close(report[0]);
        startShell(shell, files_.hostDirectory(), report[1]);
    }
    ::close(report[1]);
    const int err = startError(report[0]);
    ::close(report[0]);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    Session session(master, child, screen);
    if (err != 0)
        throw Failure(err == ENOENT ? FailureCode::FileNotFound : failureCodeForErrno(err), "cannot start " + shell);
    if (pacing_ == Pacing::Live)
        runLive(session, keyboard);
    else
        runScripted(session, keyboard);
}

}  // namespace zyl
