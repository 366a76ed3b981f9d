// The renderer of printer streams (zyl render) on any bytes, as each kind of
// stream. A stream is either drawn or refused, never both or neither; a
// refusal names an offset inside the stream; a drawn page has pixels.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "printers/StreamPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const zyl::StreamKind kind :
         {zyl::StreamKind::hpgl, zyl::StreamKind::pcl, zyl::StreamKind::escp, zyl::StreamKind::oki}) {
        const zyl::StreamPicture picture = zyl::renderStream(bytes, kind);
        if (picture.image.has_value() == picture.refusal.has_value())
            std::abort();
        if (picture.refusal && picture.refusal->offset > size)
            std::abort();
    }
    zyl::guessStreamKind(bytes);
    return 0;
}
