// SHA-256 through Nettle, the hashing library of GnuTLS.
#include "platform/ContentDigest.h"

#ifndef __EMSCRIPTEN__
#include <nettle/sha2.h>
#endif

namespace zyl {

std::optional<std::string> sha256Hex(std::string_view bytes)
{
#ifdef __EMSCRIPTEN__
    static_cast<void>(bytes);
    return std::nullopt;
#else
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += hex[byte >> 4];
        text += hex[byte & 15];
    }
    return text;
#endif
}

}  // namespace zyl
