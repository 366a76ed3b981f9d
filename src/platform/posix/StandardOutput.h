#pragma once
// Standard output of a batch run, whose every write counts: a picture or
// the figures a pipeline reads must not be lost with status 0.
#include <optional>
#include <string>

namespace zyl {

// Before the run: when the program was started without a standard output
// (its descriptor closed), a file the run opens could take the descriptor
// and receive what was meant for standard output; it is held by /dev/null
// instead, and a checked run that writes to it fails as a write to a
// closed descriptor does.
void holdStandardOutput();

// From here on std::cout writes through a buffer of its own that keeps the
// first error of a write.
void checkStandardOutput();

// After the checked run: flushes and closes standard output. Nothing when
// every write and the close went through, else the system's text of the
// first error ("No space left on device").
std::optional<std::string> closeStandardOutput();

}  // namespace zyl
