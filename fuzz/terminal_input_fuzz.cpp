// The terminal's bytes, decoded into keys, on any bytes. Every key is one
// the keyboard can deliver (one character, or NUL and a scan code), and the
// keys do not depend on how the bytes were cut into reads: the first byte
// says where the rest is cut in two.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/TerminalInput.h"

namespace {

std::vector<std::string> keysOf(std::string_view first, std::string_view second, zyl::TerminalCharset charset)
{
    zyl::TerminalInput input(charset);
    std::vector<std::string> keys;
    const auto take = [&] {
        for (std::string k; !(k = input.next()).empty();)
            keys.push_back(k);
    };
    input.feed(first);
    take();
    input.feed(second);
    take();
    input.quiet(zyl::TerminalInput::sequenceDelayMs);
    take();
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = data[0] % (bytes.size() + 1);
    for (const auto charset : {zyl::TerminalCharset::Utf8, zyl::TerminalCharset::Latin1, zyl::TerminalCharset::Ascii}) {
        const std::vector<std::string> whole = keysOf(bytes, {}, charset);
        for (const std::string& k : whole)
            if (!(k.size() == 1 || (k.size() == 2 && k[0] == '\0' && k[1] != '\0')))
                std::abort();
        if (keysOf(bytes.substr(0, cut), bytes.substr(cut), charset) != whole)
            std::abort();
    }
    return 0;
}
