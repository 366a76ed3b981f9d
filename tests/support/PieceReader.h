#pragma once
// A file handed out at most `most` bytes a call, as a pipe or a slow file
// may, so that what a reader reads falls across its pieces; it says how
// much it was asked for in all.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/FileSystem.h"

namespace zyl::test {

class PieceReader : public FileReader {
public:
    PieceReader(std::string text, std::size_t most) : text_(std::move(text)), most_(most) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        asked += size;
        const std::size_t n = std::min({size, most_, text_.size() - at_});
        std::memcpy(buffer, text_.data() + at_, n);
        at_ += n;
        return n;
    }
    std::size_t asked = 0;

private:
    std::string text_;
    std::size_t most_;
    std::size_t at_ = 0;
};

}  // namespace zyl::test
