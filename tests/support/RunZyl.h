#pragma once
// Runs the zyl binary as a user would, in a fresh working folder, and
// collects its exit status, output and snapshots.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Cp437.h"
#include "support/TempDir.h"

extern char** environ;

namespace zyl::test {

namespace fs = std::filesystem;

inline std::string readText(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The lines of a text as getline splits it (LF ends a line).
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines of a text file without their line ends (CRLF or LF).
inline std::vector<std::string> fileLines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::istringstream in(readText(file));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A piece of key script typed times times over.
inline std::string repeatKeys(const std::string& keys, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += keys;
    return all;
}

struct RunResult {
    int status = -1;
    std::string out, err;
};

// How a run starts, where a test needs more than the built binary in the
// test's own environment.
struct Launch {
    std::string binary = ZYL_BINARY;
    std::vector<std::string> environment;  // NAME=VALUE, added to the test's own
};

// Runs zyl with args in folder dir; standard input is empty unless a file of
// the folder is named for it. Standard output is collected unless it is
// sent to a path (/dev/full), or is "" for none at all (closed).
inline RunResult runZyl(const fs::path& dir, const std::vector<std::string>& args, const Launch& launch = {},
                        const std::string& standardInput = "",
                        const std::optional<std::string>& standardOutput = std::nullopt)
{
    const fs::path outFile = dir / ".stdout", errFile = dir / ".stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const fs::path input = standardInput.empty() ? fs::path("/dev/null") : dir / standardInput;
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    if (!standardOutput)
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    else if (standardOutput->empty())
        posix_spawn_file_actions_addclose(&actions, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, standardOutput->c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<std::string> all{launch.binary};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = launch.environment;
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        envp.push_back(*e);
    for (auto& v : variables)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    RunResult r;
    if (posix_spawn(&pid, launch.binary.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int ws = 0;
        waitpid(pid, &ws, 0);
        r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    }
    posix_spawn_file_actions_destroy(&actions);
    r.out = standardOutput ? "" : readText(outFile);
    r.err = readText(errFile);
    if (r.status == -1)
        r.err = "cannot start " + launch.binary;
    fs::remove(outFile);
    fs::remove(errFile);
    return r;
}

// A headless session: the key script is written to the folder, snapshots go
// to dir/snaps.
inline RunResult runHeadless(const fs::path& dir, const std::string& keys, std::vector<std::string> extra = {})
{
    writeText(dir / ".keys", keys);
    std::vector<std::string> args = {"--headless",         "--keys", ".keys", "--snap-dir", "snaps", "--clock",
                                     "12-22-2026 10:00:00"};
    args.insert(args.end(), extra.begin(), extra.end());
    RunResult r = runZyl(dir, args);
    fs::remove(dir / ".keys");
    return r;
}

// The rows of a text snapshot in CP437, 1-based (row 0 is empty), so that
// columns can be compared as the screen counts them. A snapshot the session
// never wrote fails the test by name rather than leaving it to index rows
// that are not there.
inline std::vector<std::string> snapshotRows(const fs::path& txt)
{
    if (!fs::exists(txt))
        throw std::runtime_error("the session wrote no snapshot " + txt.string());
    std::vector<std::string> rows{""};
    std::istringstream in(readText(txt));
    for (std::string line; std::getline(in, line);) {
        std::string row;
        for (std::size_t pos = 0; pos < line.size();)
            row += static_cast<char>(unicodeToCp437(nextCodePoint(line, pos)).value_or('?'));
        rows.push_back(row);
    }
    return rows;
}

}  // namespace zyl::test
