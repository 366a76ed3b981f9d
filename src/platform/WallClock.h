#pragma once
// The machine's own clock, as every live front-end reads it.
#include <string>

namespace zyl {

std::string localDate();       // "mm-dd-yyyy", local time
std::string localTimeOfDay();  // "hh:mm:ss"
std::string utcTimestamp();    // "yyyy-mm-ddThh:mm:ssZ", ISO 8601 in UTC
double steadySeconds();        // a timer that never jumps, with sub-second resolution

}  // namespace zyl
