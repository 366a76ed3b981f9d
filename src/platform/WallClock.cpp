#include "platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace zyl {

namespace {

std::string localTime(const char* format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

}  // namespace

std::string localDate() { return localTime("%m-%d-%Y"); }
std::string localTimeOfDay() { return localTime("%H:%M:%S"); }

double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace zyl
