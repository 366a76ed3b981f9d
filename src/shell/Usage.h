#pragma once
// The usage of zyl, made from the verb table: the list of `zyl --help`, and
// the same list as the README shows it.
#include <string>

namespace zyl {

// The front-ends, the verbs and the options they all take, one entry each:
// its synopsis, then what it does from column 37, within 80 columns.
std::string usageListing();

// What zyl --help prints.
std::string usageText();

}  // namespace zyl
