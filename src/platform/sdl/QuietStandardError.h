#pragma once
// Keeps standard error shut while it lives. Libraries that SDL loads while
// looking for a display or a sound device (Wayland, ALSA) report what they do
// not find on standard error; the program reports a missing display itself
// in one line, and a missing sound device not at all.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace zyl {

class QuietStandardError {
public:
    QuietStandardError()
    {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0)
            dup2(null, STDERR_FILENO);
        if (null >= 0)
            close(null);
    }
    ~QuietStandardError()
    {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

}  // namespace zyl
