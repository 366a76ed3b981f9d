#pragma once
// Reading a printer stream byte by byte, with the offset of every byte, so
// that a refusal can say where the stream went wrong.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyl {

// Why a stream cannot be drawn, and at which byte (0-based).
struct StreamRefusal {
    std::size_t offset = 0;
    std::string reason;
};

class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::size_t offset() const { return pos_; }
    std::uint8_t peek() const { return static_cast<std::uint8_t>(bytes_[pos_]); }
    // The next byte; a stream that ends here is refused as truncated.
    std::optional<std::uint8_t> next(std::string_view what);
    // The next count bytes; refused as truncated when fewer are left.
    std::optional<std::string_view> take(std::size_t count, std::string_view what);
    // A decimal number with an optional sign ("-1", "480"); nothing when
    // none stands here (the reader is then unchanged).
    std::optional<long> number();
    // Refuses at the given offset (the first refusal stands).
    void refuse(std::size_t at, std::string reason);
    const std::optional<StreamRefusal>& refusal() const { return refusal_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    std::optional<StreamRefusal> refusal_;
};

}  // namespace zyl
