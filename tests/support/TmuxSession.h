#pragma once
// The program in a terminal as a person sees it: a tmux server of its own
// (socket in the test's folder) running one command in a pane, its screen
// read with capture-pane and keys typed with send-keys. Waiting polls the
// screen with a generous bound, never sleeping a fixed time.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/RunZyl.h"

namespace zyl::test {

// A word for sh, in single quotes.
inline std::string shellWord(const std::string& word)
{
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string commandLine(const std::vector<std::string>& words)
{
    std::string line;
    for (const std::string& w : words)
        line += (line.empty() ? "" : " ") + shellWord(w);
    return line;
}

// The output of a shell command line, and whether it succeeded.
inline std::pair<bool, std::string> shellOutput(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {false, ""};
    std::string out;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, got);
    const int status = pclose(pipe);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, out};
}

inline bool tmuxAvailable() { return shellOutput("tmux -V >/dev/null 2>&1").first; }

class TmuxSession {
public:
    // Runs command (its words) in dir in a pane of columns x rows. A shell
    // waits after it and says its status, so that the terminal it left
    // behind can be looked at as the user's shell would find it.
    // term: what the pane tells its programs it is (TERM).
    TmuxSession(const fs::path& dir, const std::vector<std::string>& command, int columns, int rows,
                const std::string& term = "tmux-256color")
        : socket_(dir / ".tmux.sock"), config_(dir / ".tmux.conf"), pidFile_(dir / ".command.pid"),
          bellFile_(dir / ".bells")
    {
        writeText(config_, "set -g default-terminal " + term +
                               "\n"
                               "set -g escape-time 0\n"
                               "set -g history-limit 0\n"
                               "set -g monitor-bell on\n"
                               "set-hook -g alert-bell " +
                               shellWord("run-shell " + shellWord("echo >> " + shellWord(bellFile_.string()))) + "\n");
        // No core file of a command that crashes on purpose.
        const std::string inner = "ulimit -c 0; cd " + shellWord(dir.string()) + " && sh -c " +
                                  shellWord("echo $$ > " + shellWord(pidFile_.string()) + "; exec \"$@\"") + " sh " +
                                  commandLine(command) + "; echo \"[exited $?]\"; exec sleep 3600";
        const auto [ok, out] = tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
                                    " " + shellWord(inner));
        if (!ok)
            throw std::runtime_error("tmux did not start: " + out);
    }
    ~TmuxSession() { tmux("kill-server"); }
    TmuxSession(const TmuxSession&) = delete;
    TmuxSession& operator=(const TmuxSession&) = delete;

    // The pane's text, or with escapes its colours and attributes too.
    std::string screen(bool escapes = false) const
    {
        return tmux(std::string("capture-pane -p") + (escapes ? " -e" : "")).second;
    }
    // A value of the pane in tmux's format language, e.g. "#{alternate_on}".
    std::string format(const std::string& f) const
    {
        std::string out = tmux("display-message -p " + shellWord(f)).second;
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
            out.pop_back();
        return out;
    }
    // Waits until the screen satisfies shows, up to seconds.
    bool waitFor(const std::function<bool(const std::string&)>& shows, double seconds = 30) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (shows(screen()))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return shows(screen());
    }
    bool waitForText(const std::string& text, double seconds = 30) const
    {
        return waitFor([&](const std::string& s) { return s.find(text) != std::string::npos; }, seconds);
    }
    // Keys as send-keys names them: "Escape", "F1", "Enter", or literal text with literal.
    void keys(const std::string& keys, bool literal = false) const
    {
        tmux(std::string("send-keys ") + (literal ? "-l " : "") + shellWord(keys));
    }
    // Bytes written to the pane as a terminal would send them, past tmux's key names.
    void bytes(std::string_view raw) const
    {
        std::string hex;
        for (const char c : raw) {
            char byte[4];
            std::snprintf(byte, sizeof byte, " %02x", static_cast<unsigned char>(c));
            hex += byte;
        }
        tmux("send-keys -H" + hex);
    }
    void resize(int columns, int rows) const
    {
        tmux("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
    }
    // The bells the command rang so far.
    int bells() const
    {
        const std::string lines = readText(bellFile_);
        return static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
    }
    // Closes the pane, as closing a terminal window does.
    void killPane() const { tmux("kill-pane"); }
    // Sends the signal to the command.
    void signal(int sig) const { ::kill(std::stoi(readText(pidFile_)), sig); }
    // The command's exit status once it has ended, within seconds.
    std::optional<int> exitStatus(double seconds = 30) const
    {
        static const std::string said = "[exited ";
        std::optional<int> status;
        waitFor(
            [&](const std::string& s) {
                const auto at = s.find(said);
                if (at != std::string::npos)
                    status = std::atoi(s.c_str() + at + said.size());
                return status.has_value();
            },
            seconds);
        return status;
    }

private:
    std::pair<bool, std::string> tmux(const std::string& arguments) const
    {
        return shellOutput("LC_ALL=C.UTF-8 tmux -u -S " + shellWord(socket_.string()) + " -f " +
                           shellWord(config_.string()) + " " + arguments + " 2>&1");
    }

    fs::path socket_, config_, pidFile_, bellFile_;
};

}  // namespace zyl::test
