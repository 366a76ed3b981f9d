#include "platform/FileSystem.h"

#include <algorithm>

namespace zyl {

std::optional<std::string> readAtMost(FileReader& reader, std::size_t limit)
{
    std::string contents;
    char buffer[65536];
    // One byte past the limit tells a file of the limit from a longer one.
    while (contents.size() <= limit) {
        const std::size_t wanted = std::min(sizeof buffer, limit - contents.size() + 1);
        const std::size_t n = reader.read(buffer, wanted);
        if (n == 0)
            return contents;
        contents.append(buffer, n);
    }
    return std::nullopt;
}

}  // namespace zyl
