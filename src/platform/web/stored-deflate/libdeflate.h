/* The calls of libdeflate that the PNG writer makes, for the browser build,
 * which has no libdeflate (emscripten's ports would be downloaded). Their
 * zlib streams are of stored blocks, without compression: a picture has the
 * same pixels as the native build's, in a larger file. */
#pragma once
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct libdeflate_compressor;

struct libdeflate_compressor* libdeflate_alloc_compressor(int compression_level);
size_t libdeflate_zlib_compress_bound(struct libdeflate_compressor* compressor, size_t in_nbytes);
size_t libdeflate_zlib_compress(struct libdeflate_compressor* compressor, const void* in, size_t in_nbytes, void* out,
                                size_t out_nbytes_avail);
void libdeflate_free_compressor(struct libdeflate_compressor* compressor);
uint32_t libdeflate_crc32(uint32_t crc, const void* buffer, size_t len);

#ifdef __cplusplus
}
#endif
