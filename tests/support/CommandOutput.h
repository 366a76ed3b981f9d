#pragma once
// What a command of the shell prints on standard output, for the tests that
// read the program's files back with a peer (pdfinfo, pdftotext, pdftoppm).
#include <cstdio>
#include <string>

namespace zyl::test {

inline std::string commandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

}  // namespace zyl::test
