#pragma once
// The programs the benchmarks measure the program beside. Each is run by
// its absolute path, never the first of its name on the search path (where
// a version manager's shim can stand, costing more than the interpreter it
// starts), and only when that path is the interpreter itself: a file that
// starts with "#!" is a script and refused. The first use prints which
// program it is and its version.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace zyl::bench {

struct Peer {
    std::string path;     // "" when the peer cannot be used
    std::string refusal;  // why not
};

// The first line a command prints (on standard output or error).
inline std::string firstLineOf(const std::string& command)
{
    std::string line;
    if (std::FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[256];
        if (std::fgets(buffer, sizeof buffer, pipe))
            line = buffer;
        pclose(pipe);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// The peer at `path`, asked for its version with `versionArgument`.
inline const Peer& peerAt(const std::string& path, const std::string& versionArgument = "--version")
{
    static std::map<std::string, Peer> known;
    if (const auto found = known.find(path); found != known.end())
        return found->second;
    Peer peer;
    char magic[4] = {};
    std::ifstream(path, std::ios::binary).read(magic, sizeof magic);
    if (access(path.c_str(), X_OK) != 0)
        peer.refusal = path + " is not installed";
    else if (magic[0] == '#' && magic[1] == '!')
        peer.refusal = path + " is a script, not the interpreter";
    else if (!(magic[0] == 0x7f && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F'))
        peer.refusal = path + " is not a program";
    else
        peer.path = path;
    if (peer.path.empty())
        std::fprintf(stderr, "peer refused: %s\n", peer.refusal.c_str());
    else
        std::fprintf(stderr, "peer: %s (%s)\n", path.c_str(),
                     versionArgument.empty() ? "no version" : firstLineOf(path + " " + versionArgument).c_str());
    return known.emplace(path, peer).first->second;
}

inline const Peer& python() { return peerAt("/usr/bin/python3"); }

inline const Peer& rscript() { return peerAt("/usr/bin/Rscript"); }

}  // namespace zyl::bench
