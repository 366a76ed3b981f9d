// The ZYL.CFG reader on any bytes. A configuration that loads saves, and
// the saved file loads again to the same 20 values.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "datafile/ConfigurationFile.h"
#include "platform/Failure.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    zyl::Configuration loaded;
    try {
        loaded = zyl::parseConfiguration(text);
    } catch (const zyl::Failure&) {
        return 0;  // more items than the record holds: the error box
    }
    const zyl::Configuration again = zyl::parseConfiguration(zyl::formatConfiguration(loaded));
    for (int i = 1; i <= zyl::cfg::comparison; ++i)
        if (again[i] != loaded[i])
            std::abort();
    return 0;
}
