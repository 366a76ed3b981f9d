#pragma once
// Leaves the terminal as it was found on every way out of the program. It
// keeps the terminal's modes from before curses, and takes the signals:
// SIGTERM, SIGHUP and SIGINT ask the program to end, which it does at its
// next key check, unwinding so that nothing is left half-written; more of
// them change nothing, so that a save under way completes however many
// come (closing a terminal sends SIGHUP twice: the kernel's and the
// shell's). A crash (SIGSEGV, SIGABRT, SIGQUIT, ...) puts the terminal back
// at once and ends the process by the signal itself. SIGTSTP suspends the
// program with the terminal put back, as suspend() does; SIGCONT, after it
// or after an outside SIGSTOP, is noted for the front-end to take its
// terminal back; SIGWINCH is noted too. One guard at a time: signals have
// one handler.
#include <string>

namespace zyl {

class TerminalGuard {
public:
    explicit TerminalGuard(int terminal);
    ~TerminalGuard();  // the handlers as they were, the modes as they were
    TerminalGuard(const TerminalGuard&) = delete;
    TerminalGuard& operator=(const TerminalGuard&) = delete;

    // What puts the terminal's screen back (normal screen, cursor shown,
    // plain colours), written before the modes are restored wherever the
    // program ends by a signal.
    void setResetSequence(const std::string& sequence);
    // Readable whenever a signal came, to wake a wait for input.
    int wakeFd() const;
    // Empties wakeFd.
    void drainWake();
    // The signal that asked the program to end, or 0.
    int endRequested() const;
    // Whether the terminal's size changed since last asked.
    bool takeResize();
    // The modes of the terminal as they were when the guard was made.
    void restoreModes() const;
    // Puts the terminal back and stops the process as SIGTSTP does; returns
    // once it is continued.
    void suspend();
    // Whether the process was continued after a stop since last asked.
    bool takeContinued();
};

}  // namespace zyl
