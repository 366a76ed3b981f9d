#pragma once
// A fixed 64-bit hash (FNV-1a) of bytes, for tests that hold an output as the
// hash of what an earlier build wrote: the same on every machine and compiler,
// unlike std::hash.
#include <cstdint>
#include <string_view>
#include <vector>

namespace zyl::test {

inline std::uint64_t contentHash(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return hash;
}

inline std::uint64_t contentHash(const std::vector<std::uint8_t>& bytes)
{
    return contentHash(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace zyl::test
