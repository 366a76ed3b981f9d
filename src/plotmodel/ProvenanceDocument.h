#pragma once
// Where a document's figures come from, so that an auditor can tell the
// program, the build, the very source, the settings and the method behind
// every figure: the `provenance` object of zyl stats --json, and the same
// as "# " comment lines before the rows of --csv. Nothing in it changes
// between two runs on the same input with the same options, unless a time
// is asked for.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "datafile/Configuration.h"

namespace zyl {

struct Provenance {
    std::string program;  // "zyl"
    std::string version;
    std::string build;  // the commit the program was built from, or "unknown"
    std::string sourceName;
    std::optional<long long> sourceSize;      // bytes; nothing for standard input
    std::optional<std::string> sourceSha256;  // nothing for standard input or without a hashing library
    Configuration configuration;              // ZYL.CFG as read (the defaults without one)
    std::vector<std::string> arguments;       // the command line after the program's name
    std::optional<std::string> timestamp;     // ISO 8601 UTC, only when asked for
};

// "Velmaris zyl 3.30 (build 1a2b3c4)", as a document names its maker.
std::string provenanceProgram(const Provenance& provenance);
// "s.csv, 1234 bytes, SHA-256 0123...": the source with its size and
// digest, the digest cut to its first `digestLength` hexadecimal digits
// and "..." when shorter than it is.
std::string provenanceSource(const Provenance& provenance, std::size_t digestLength = 64);
// One line for the foot of a page: the program, the source with the
// first 16 digits of its digest, and the command line.
std::string provenanceFooter(const Provenance& provenance);

nlohmann::ordered_json provenanceObject(const Provenance& provenance);

// The object as comment lines "# provenance: {...}" (one compact JSON line),
// each ended by LF.
std::string provenanceComment(const Provenance& provenance);

}  // namespace zyl
