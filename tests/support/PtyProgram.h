#pragma once
// The program on a pseudo-terminal of a given size, for reading exactly what
// it sends to a terminal and typing to it.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "support/RunZyl.h"

namespace zyl::test {

class PtyProgram {
public:
    // zyl with args in dir on a terminal of columns x rows cells of cellWidth
    // x cellHeight pixels, TERM=xterm-256color in the C.UTF-8 locale, unless
    // the environment's NAME=VALUE say otherwise.
    PtyProgram(const fs::path& dir, const std::vector<std::string>& args, int columns, int rows, int cellWidth = 8,
               int cellHeight = 16, const std::vector<std::string>& environment = {})
    {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_xpixel = static_cast<unsigned short>(columns * cellWidth);
        size.ws_ypixel = static_cast<unsigned short>(rows * cellHeight);
        std::vector<std::string> all{ZYL_BINARY};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        child_ = forkpty(&master_, nullptr, nullptr, &size);
        if (child_ == 0) {
            if (chdir(dir.c_str()) != 0)
                _exit(127);
            setenv("TERM", "xterm-256color", 1);
            setenv("LC_ALL", "C.UTF-8", 1);
            for (const std::string& variable : environment)
                putenv(const_cast<char*>(variable.c_str()));
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            execv(ZYL_BINARY, argv.data());
            _exit(127);
        }
    }
    ~PtyProgram()
    {
        if (child_ > 0) {
            kill(child_, SIGTERM);
            readUntilQuiet(100);
            waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0)
            close(master_);
    }
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    void type(std::string_view keys) const
    {
        if (write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
            throw std::runtime_error("cannot type to the program");
    }
    // Whether output comes within ms; it is left to be read.
    bool waitForOutput(int ms) const
    {
        pollfd p{master_, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }
    // What the program sent until it sent text, or seconds passed.
    std::string readUntil(std::string_view text, double seconds = 30) const
    {
        std::string out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (out.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline)
            out += readUntilQuiet(20);
        return out;
    }
    // What the program sent until ms passed without output.
    std::string readUntilQuiet(int ms) const
    {
        std::string out;
        pollfd p{master_, POLLIN, 0};
        while (::poll(&p, 1, ms) > 0) {
            char buffer[65536];
            const ssize_t got = read(master_, buffer, sizeof buffer);
            if (got <= 0)
                break;
            out.append(buffer, static_cast<std::size_t>(got));
        }
        return out;
    }

private:
    int master_ = -1;
    pid_t child_ = -1;
};

}  // namespace zyl::test
