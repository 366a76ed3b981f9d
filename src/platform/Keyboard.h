#pragma once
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

}  // namespace zyl
