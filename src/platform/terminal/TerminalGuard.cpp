/*
 * Turns signals into flags that ordinary code polls, and puts the terminal back before the process
 * stops or dies by one. Most handlers set a pending flag, then write a byte to a pipe, so that a
 * wait on its read end returns and the flags can be asked. Handlers get no object, so the state is
 * at namespace scope; the constructor sets the modes, descriptor and pipe before it installs them.
 * The destructor gives the old handlers back first, then restores the modes and closes the pipe.
 */
#include "platform/terminal/TerminalGuard.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace zyl {

namespace {

constexpr std::array endSignals{SIGTERM, SIGHUP, SIGINT};
constexpr std::array crashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

// What the handlers need, in storage they may touch: no allocation, no
// locks, only async-signal-safe calls.
int terminalFd = -1;
termios savedModes{};
char resetSequence[256] = "";
std::size_t resetLength = 0;
int wakePipe[2] = {-1, -1};
volatile std::sig_atomic_t pendingEnd = 0;
volatile std::sig_atomic_t pendingResize = 0;
volatile std::sig_atomic_t pendingContinue = 0;
// Indexed by signal number; only the slots of the signals taken are filled.
struct sigaction previous[NSIG];

// Keeps errno, as a handler may land between a failed call and the code that reads its error. When
// the pipe is full the byte is lost, but the read end is readable already.
void wake()
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(wakePipe[1], &byte, 1);
    errno = saved;
}

void putTerminalBack()
{
    if (resetLength > 0) [[maybe_unused]]
        const ssize_t ignored = write(terminalFd, resetSequence, resetLength);
    tcsetattr(terminalFd, TCSADRAIN, &savedModes);
}

// Ends the process by the signal itself, as if it had not been caught.
[[noreturn]] void endBy(int sig)
{
    putTerminalBack();
    signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    // A signal is blocked while its handler runs: without this, raise() would leave it pending and
    // _exit would give a plain status instead, 139 for SIGSEGV (11).
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);
    _exit(128 + sig);
}

void onEndSignal(int sig)
{
    if (pendingEnd == 0)
        pendingEnd = sig;
    wake();
}

void onCrash(int sig) { endBy(sig); }

void onResize(int)
{
    pendingResize = 1;
    wake();
}

void take(int sig, void (*handler)(int), struct sigaction* old = nullptr)
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, old);
}

void onContinue(int)
{
    pendingContinue = 1;
    wake();
}

// Only async-signal-safe calls: this is the handler of SIGTSTP as well.
void suspendNow(int)
{
    const int saved = errno;
    putTerminalBack();
    // With this handler still in place, raise() would run it again instead of stopping the
    // process.
    signal(SIGTSTP, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(SIGTSTP);
    // Continued (or never stopped, in a process group no shell watches).
    take(SIGTSTP, suspendNow);
    pendingContinue = 1;
    wake();
    errno = saved;
}

}  // namespace

TerminalGuard::TerminalGuard(int terminal)
{
    // Both calls that can throw come before the first handler is installed, so a failure leaves
    // the signals untouched.
    if (tcgetattr(terminal, &savedModes) != 0)
        throw std::runtime_error(std::string("cannot read the terminal's modes: ") + std::strerror(errno));
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    terminalFd = terminal;
    resetLength = 0;
    pendingEnd = 0;
    pendingResize = 0;
    pendingContinue = 0;
    // Taken before curses starts, so that curses leaves them to us.
    for (const int sig : endSignals)
        take(sig, onEndSignal, &previous[sig]);
    for (const int sig : crashSignals)
        take(sig, onCrash, &previous[sig]);
    const std::pair<int, void (*)(int)> noted[] = {{SIGWINCH, onResize}, {SIGTSTP, suspendNow}, {SIGCONT, onContinue}};
    for (const auto& [sig, handler] : noted)
        take(sig, handler, &previous[sig]);
}

TerminalGuard::~TerminalGuard()
{
    for (const int sig : endSignals)
        sigaction(sig, &previous[sig], nullptr);
    for (const int sig : crashSignals)
        sigaction(sig, &previous[sig], nullptr);
    for (const int sig : {SIGWINCH, SIGTSTP, SIGCONT})
        sigaction(sig, &previous[sig], nullptr);
    restoreModes();
    close(wakePipe[0]);
    close(wakePipe[1]);
    wakePipe[0] = wakePipe[1] = -1;
}

void TerminalGuard::setResetSequence(const std::string& sequence)
{
    // Handlers read the length: the text is in place before it is.
    resetLength = 0;
    // Longer text is cut at 256 bytes; no closing zero is needed, as handlers write by length.
    const std::size_t length = std::min(sequence.size(), sizeof resetSequence);
    std::memcpy(resetSequence, sequence.data(), length);
    resetLength = length;
}

int TerminalGuard::wakeFd() const { return wakePipe[0]; }

// Call it before asking the flags: the other way round, a signal in between would lose its
// wake-up. The loop ends because the empty pipe fails the read instead of blocking.
void TerminalGuard::drainWake()
{
    char bytes[64];
    while (read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
}

int TerminalGuard::endRequested() const { return pendingEnd; }

bool TerminalGuard::takeResize()
{
    const bool resized = pendingResize != 0;
    pendingResize = 0;
    return resized;
}

void TerminalGuard::restoreModes() const { tcsetattr(terminalFd, TCSADRAIN, &savedModes); }

void TerminalGuard::suspend() { suspendNow(SIGTSTP); }

bool TerminalGuard::takeContinued()
{
    const bool continued = pendingContinue != 0;
    pendingContinue = 0;
    return continued;
}

}  // namespace zyl
