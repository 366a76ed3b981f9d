/*
 * Keeps a position in the stream and the first refusal. A refusal moves the position to the end,
 * so loops that test atEnd() stop and later reads of a byte fail too, without replacing the first
 * reason.
 */
#include "printers/StreamReader.h"

namespace zyl {

std::optional<std::uint8_t> StreamReader::next(std::string_view what)
{
    if (atEnd()) {
        refuse(pos_, "the stream ends inside " + std::string(what));
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(bytes_[pos_++]);
}

std::optional<std::string_view> StreamReader::take(std::size_t count, std::string_view what)
{
    // Compares with the bytes left, because pos_ + count could overflow for a huge count.
    if (bytes_.size() - pos_ < count) {
        refuse(bytes_.size(), "the stream ends inside " + std::string(what));
        return std::nullopt;
    }
    const std::string_view taken = bytes_.substr(pos_, count);
    pos_ += count;
    return taken;
}

std::optional<long> StreamReader::number()
{
    std::size_t p = pos_;
    const bool negative = p < bytes_.size() && bytes_[p] == '-';
    if (p < bytes_.size() && (bytes_[p] == '-' || bytes_[p] == '+'))
        ++p;
    long value = 0;
    const std::size_t digits = p;
    while (p < bytes_.size() && bytes_[p] >= '0' && bytes_[p] <= '9' && value < 1000000000)
        value = value * 10 + (bytes_[p++] - '0');
    // A sign without digits is no number; pos_ has not moved, so the sign is still there to be
    // read.
    if (p == digits)
        return std::nullopt;
    pos_ = p;
    return negative ? -value : value;
}

void StreamReader::refuse(std::size_t at, std::string reason)
{
    if (!refusal_)
        refusal_ = StreamRefusal{at, std::move(reason)};
    pos_ = bytes_.size();
}

}  // namespace zyl
