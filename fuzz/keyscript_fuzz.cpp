// The key-script parser on any bytes. A script it accepts gives keys the
// keyboard can deliver (one character, or NUL and a scan code), snapshot
// names that are plain file names of the snapshot folder, and never more
// steps than the script has characters.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/headless/KeyScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string script(reinterpret_cast<const char*>(data), size);
    std::vector<zyl::ScriptStep> steps;
    try {
        steps = zyl::parseKeyScript(script);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (steps.size() > script.size())
        std::abort();
    for (const zyl::ScriptStep& step : steps) {
        const std::string& v = step.value;
        if (step.kind == zyl::ScriptStep::Kind::Snap) {
            if (v.empty() || v[0] == '.' || v.find('/') != std::string::npos || v.find('\0') != std::string::npos)
                std::abort();
        } else if (!(v.size() == 1 || (v.size() == 2 && v[0] == '\0'))) {
            std::abort();
        }
    }
    return 0;
}
