#pragma once
// The datafiles of a folder (and the folders below it) that no longer read
// after a session of keys: not datafiles, cut off or damaged. One rewritten
// with other settings or numbers is fine.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datafile/DatafileFormat.h"
#include "platform/Failure.h"

namespace zyl::test {

inline std::vector<std::string> unreadableDatafiles(const std::filesystem::path& dir)
{
    std::vector<std::string> bad;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        std::string ext = entry.path().extension().string();
        for (char& c : ext)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!entry.is_regular_file() || ext != ".ZYL")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        auto datafile = std::make_unique<Datafile>();
        try {
            if (!parseDatafile(text.str(), *datafile))
                bad.push_back(entry.path().filename().string() + " (not a datafile)");
        } catch (const Failure& f) {
            // Numbers the user typed may leave figures that cannot be worked
            // out (frequencies summing to 0); a cut-off or damaged file is bad.
            if (f.code() != FailureCode::DivisionByZero && f.code() != FailureCode::Overflow)
                bad.push_back(entry.path().filename().string() + " (failure " +
                              std::to_string(failureNumber(f.code())) + ")");
        }
    }
    return bad;
}

}  // namespace zyl::test
