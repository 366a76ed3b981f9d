#pragma once
// Ending a terminal session as closing a terminal does: every process of
// the session (the shell, its background jobs, a program that ignores the
// hang-up) gets SIGHUP, and what is still there after a short grace is
// killed. A process that left the session (a daemon) is not touched.
#include <sys/types.h>

#include <chrono>

namespace zyl {

inline constexpr std::chrono::milliseconds hangUpGrace{500};

// leader is the session's leader, a child of this process: it is reaped.
void hangUpSession(pid_t leader, std::chrono::milliseconds grace = hangUpGrace);

}  // namespace zyl
