#pragma once
// The usage of zyl, made from the verb table: the list of `zyl --help`, and
// the same list as the README shows it.
#include <string>
#include <string_view>
#include <vector>

namespace zyl {

// One form of the command line: its synopsis and what it does.
struct UsageEntry {
    std::string synopsis;
    std::string_view summary;
};

// The front-ends, the verbs and the options they all take, in the order of
// the usage; the manual page and the bash completion are made from them too.
std::vector<UsageEntry> usageEntries();

// The front-ends, the verbs and the options they all take, one entry each:
// its synopsis, then what it does from column 37, within 80 columns.
std::string usageListing();

// What zyl --help prints.
std::string usageText();

}  // namespace zyl
