#pragma once
// The escape sequences of PCL (ESC E, ESC *r480T, ESC *b55V, ESC %-1B ...):
// one reader for the raster renderer and for the PCL wrapped around HP-GL.
#include <optional>

#include "printers/StreamReader.h"

namespace zyl {

struct PclCommand {
    std::size_t offset = 0;  // of the ESC
    char parameterized = 0;  // '*', '&', '%' ...; 0 for a two-character sequence
    char group = 0;          // 'r', 'b', 't', 'v', 'l' ...
    char terminator = 0;     // upper case: 'S', 'T', 'W', 'E' ...
    long value = 0;
};

// Reads one sequence at an ESC (the reader stands on it); combined
// sequences (ESC *r3u2A) are refused, as none of the outputs writes them.
// Nothing when the stream is refused.
std::optional<PclCommand> readPclEscape(StreamReader& reader);

}  // namespace zyl
