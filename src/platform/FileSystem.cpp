#include "platform/FileSystem.h"

#include <algorithm>

namespace zyl {

std::optional<std::string> readAtMost(FileReader& reader, std::size_t limit)
{
    // Read straight into the text, a piece at a time, rather than through a
    // buffer of the stack: a datafile is then copied once, not twice, and
    // the stack is not grown by a piece's size.
    constexpr std::size_t piece = 65536;
    std::string contents;
    // One byte past the limit tells a file of the limit from a longer one.
    while (contents.size() <= limit) {
        const std::size_t held = contents.size();
        const std::size_t wanted = std::min(piece, limit - held + 1);
        contents.resize(held + wanted);
        const std::size_t n = reader.read(contents.data() + held, wanted);
        contents.resize(held + n);
        if (n == 0)
            return contents;
    }
    return std::nullopt;
}

}  // namespace zyl
