#pragma once
#include <deque>
#include <string>

namespace zyl {

// poll() returns at once ("" or a key string); wait() returns the next key;
// flush() drops the keys waiting in the buffer. A loop that polls until a key
// arrives is a wait(); a single read without waiting is a poll().
class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual std::string poll() = 0;
    virtual std::string wait() = 0;
    virtual void flush() = 0;
};

// The first key of a front-end's buffer, taken out of it; "" when it is empty.
inline std::string takeFirstKey(std::deque<std::string>& keys)
{
    if (keys.empty())
        return {};
    std::string key = std::move(keys.front());
    keys.pop_front();
    return key;
}

}  // namespace zyl
