// The libdeflate calls of the PNG writer for the browser build: zlib
// streams of stored blocks (stored-deflate/libdeflate.h).
#include <libdeflate.h>

#include <array>
#include <cstring>

namespace {

// A stored block gives its length in 16 bits, so it can hold no more.
constexpr std::size_t largestStoredBlock = 65535;

// A block's header: the last-block flag, then its length and the length's complement.
unsigned char* putBlockHeader(unsigned char* out, std::size_t length, bool last)
{
    *out++ = last ? 1 : 0;
    *out++ = static_cast<unsigned char>(length & 0xFF);
    *out++ = static_cast<unsigned char>(length >> 8);
    *out++ = static_cast<unsigned char>(~length & 0xFF);
    *out++ = static_cast<unsigned char>((~length >> 8) & 0xFF);
    return out;
}

}  // namespace

struct libdeflate_compressor {};

extern "C" {

// The level is ignored, as nothing is compressed; the empty object only serves as a handle.
libdeflate_compressor* libdeflate_alloc_compressor(int) { return new libdeflate_compressor; }

void libdeflate_free_compressor(libdeflate_compressor* compressor) { delete compressor; }

size_t libdeflate_zlib_compress_bound(libdeflate_compressor*, size_t in_nbytes)
{
    // Rounded up generously: 0 bytes need one block, and exactly 65535 are counted as two though
    // one is written. Added to the data are the 2-byte header, 5 bytes a block and the 4-byte
    // checksum, so empty input gives 11.
    const std::size_t blocks = in_nbytes / largestStoredBlock + 1;
    return 2 + in_nbytes + 5 * blocks + 4;
}

size_t libdeflate_zlib_compress(libdeflate_compressor* compressor, const void* in, size_t in_nbytes, void* out,
                                size_t out_nbytes_avail)
{
    // The full bound is demanded up front, so the writes below need no checks of their own; 0
    // tells the caller there was no room.
    if (out_nbytes_avail < libdeflate_zlib_compress_bound(compressor, in_nbytes))
        return 0;
    const auto* from = static_cast<const unsigned char*>(in);
    auto* to = static_cast<unsigned char*>(out);
    *to++ = 0x78;  // deflate, 32 KiB window
    *to++ = 0x01;  // no dictionary, fastest; the check bits make 0x7801 a multiple of 31
    // The two sums of Adler-32, taken over the input alone; both stay below 65521, so b fits the
    // upper 16 bits.
    std::uint32_t a = 1, b = 0;
    std::size_t at = 0;
    // Runs once even for empty input, which still needs a last block. 70000 bytes make a block of
    // 65535, then a last one of 4465.
    do {
        const std::size_t length = std::min(largestStoredBlock, in_nbytes - at);
        to = putBlockHeader(to, length, at + length == in_nbytes);
        std::memcpy(to, from + at, length);
        for (std::size_t i = 0; i < length; ++i) {
            a = (a + from[at + i]) % 65521;
            b = (b + a) % 65521;
        }
        to += length;
        at += length;
    } while (at < in_nbytes);
    const std::uint32_t adler = b << 16 | a;
    // Highest byte first, unlike the block lengths.
    for (int shift = 24; shift >= 0; shift -= 8)
        *to++ = static_cast<unsigned char>(adler >> shift);
    return static_cast<std::size_t>(to - static_cast<unsigned char*>(out));
}

uint32_t libdeflate_crc32(uint32_t crc, const void* buffer, size_t len)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    // Inverted here and again on return, so an earlier result can be passed in to continue over
    // more bytes, starting from 0.
    crc = ~crc;
    for (std::size_t i = 0; i < len; ++i)
        crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

}  // extern "C"
