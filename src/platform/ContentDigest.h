#pragma once
// The SHA-256 digest (FIPS 180-4) of a file's bytes, which a report names
// its source by so that a reader can tell the very file it was made from.
// The digest comes from a hashing library of the system; a build without
// one (the browser's) has no digest to give.
#include <optional>
#include <string>
#include <string_view>

namespace zyl {

// The 64 lower-case hexadecimal digits of the digest of `bytes`; nothing
// where the build has no hashing library.
std::optional<std::string> sha256Hex(std::string_view bytes);

}  // namespace zyl
