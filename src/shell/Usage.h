#pragma once
// The usage of zyl, made from the verb table and the option groups: the
// list of `zyl --help`, the help of each verb, and the same list as the
// README shows it; zyl(1) and the bash completion are made from them too.
#include <string>
#include <string_view>
#include <vector>

#include "shell/BatchVerbs.h"

namespace zyl {

// One form of the command line: its synopsis and what it does.
struct UsageEntry {
    std::string synopsis;
    std::string_view summary;
};

// The front-ends, the verbs, the labelled option groups and the options
// every run takes, in the order of the usage.
std::vector<UsageEntry> usageEntries();

// The front-ends, the verbs and the options they all take, one entry each:
// its synopsis, then what it does from column 37, within 80 columns.
std::string usageListing();

// What zyl --help prints: the listing, then where the manual pages are and
// the README at readme.
std::string usageText(std::string_view readme);

// "zyl plot SOURCE [--png FILE] ... [HEADER] ...".
std::string verbSynopsis(const BatchVerb& verb);

// Every option a verb takes: those of its groups, then those of every run.
std::vector<const CommandOption*> verbOptions(const BatchVerb& verb);

// What zyl VERB --help prints: its synopsis, what it does and each of its
// options.
std::string verbUsageText(const BatchVerb& verb);

// What zyl --version prints: the name, the version and the copyright.
std::string versionText(std::string_view version);

}  // namespace zyl
