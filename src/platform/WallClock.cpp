/*
 * Formats the current system time as text, in local time or UTC, and reads a steady clock for
 * measuring intervals.
 */
#include "platform/WallClock.h"

#include <chrono>
#include <ctime>

namespace zyl {

namespace {

std::string timeText(const char* format, bool utc)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (utc)
        gmtime_r(&now, &local);
    else
        localtime_r(&now, &local);
    // The longest text, utcTimestamp's, takes 20 characters and a NUL, so 24 bytes hold each
    // format used here.
    char text[24];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

}  // namespace

std::string localDate() { return timeText("%m-%d-%Y", false); }
std::string localTimeOfDay() { return timeText("%H:%M:%S", false); }
std::string utcTimestamp() { return timeText("%Y-%m-%dT%H:%M:%SZ", true); }

double steadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace zyl
