#pragma once
// The SHA-256 digest (FIPS 180-4) of a file's bytes, which a report names
// its source by so that a reader can tell the very file it was made from.
// The digest comes from a hashing library of the system; a build without
// one (the browser's) has no digest to give.
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace zyl {

// The 64 lower-case hexadecimal digits of the digest of `bytes`; nothing
// where the build has no hashing library.
std::optional<std::string> sha256Hex(std::string_view bytes);

// The same of what the reader gives to its end, read a block at a time, and
// the number of bytes it gave.
struct StreamDigest {
    std::optional<std::string> sha256;
    long long size = 0;
};
StreamDigest sha256HexOf(FileReader& reader);

}  // namespace zyl
