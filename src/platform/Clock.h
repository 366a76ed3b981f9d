#pragma once
#include <string>

namespace zyl {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::string date() = 0;  // "mm-dd-yyyy"
    virtual std::string time() = 0;  // "hh:mm:ss"
    virtual double seconds() = 0;    // a timer with sub-second resolution
    virtual void sleep(double seconds) = 0;
};

}  // namespace zyl
