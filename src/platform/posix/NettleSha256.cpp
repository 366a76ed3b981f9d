// SHA-256 through Nettle, the hashing library of GnuTLS.
#include "platform/ContentDigest.h"

#ifndef __EMSCRIPTEN__
#include <nettle/sha2.h>
#endif

namespace zyl {

#ifndef __EMSCRIPTEN__
namespace {

// Finishes the hash and spells it in lower case, high half of each byte first: 0xA7 becomes "a7",
// and the 32 bytes give 64 characters.
std::string hexOf(sha256_ctx& context)
{
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += hex[byte >> 4];
        text += hex[byte & 15];
    }
    return text;
}

}  // namespace
#endif

// In the browser build there is no hash and the caller gets nothing, which it must tell apart from
// a digest.
std::optional<std::string> sha256Hex(std::string_view bytes)
{
#ifdef __EMSCRIPTEN__
    static_cast<void>(bytes);
    return std::nullopt;
#else
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return hexOf(context);
#endif
}

// Hashes block by block, so memory use does not grow with the input. A read of 0 bytes ends the
// loop. The size is counted in every build, while sha256 is set only where Nettle is present.
StreamDigest sha256HexOf(FileReader& reader)
{
    StreamDigest result;
    char block[65536];
#ifndef __EMSCRIPTEN__
    sha256_ctx context;
    sha256_init(&context);
#endif
    while (const std::size_t got = reader.read(block, sizeof block)) {
        result.size += static_cast<long long>(got);
#ifndef __EMSCRIPTEN__
        sha256_update(&context, got, reinterpret_cast<const std::uint8_t*>(block));
#endif
    }
#ifndef __EMSCRIPTEN__
    result.sha256 = hexOf(context);
#endif
    return result;
}

}  // namespace zyl
