#pragma once
// The datafiles of a folder (and the folders below it) that no longer read
// after a session of keys: cut off or damaged. One rewritten with other
// settings or numbers is fine, and so is a file of other bytes that the
// user gave a datafile's name (a CSV file exported or copied as X.ZYL):
// what the program writes as a datafile starts with its header, so a
// file counts only when it does, or is cut off before its end.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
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
        const std::string bytes = text.str();
        constexpr std::string_view header = "ZYL V";
        if (!header.starts_with(bytes.substr(0, header.size())))
            continue;
        auto datafile = std::make_unique<Datafile>();
        try {
            if (!parseDatafile(bytes, *datafile))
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
