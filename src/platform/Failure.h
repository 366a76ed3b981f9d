#pragma once
// The one exception type for unexpected failures. It carries the failure
// code that the error box shows (53 file not found, 61 disk full, ...).
// Refusals the user can fix are never exceptions.
#include <stdexcept>
#include <string>

namespace zyl {

// The failure codes, by the numbers the error box shows for them.
enum class FailureCode {
    Unexpected = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    OutOfStringSpace = 14,
    DeviceTimeout = 24,
    DeviceFault = 25,
    OutOfPaper = 27,
    BadFilenameOrNumber = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIoError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEndOfFile = 62,
    BadFilename = 64,
    DeviceUnavailable = 68,
    CommBufferOverflow = 69,
    PermissionDenied = 70,
    DiskNotReady = 71,
    DiskMediaError = 72,
    PathFileAccessError = 75,
    PathNotFound = 76,
    InvalidName = 81,
};
constexpr int failureNumber(FailureCode code) { return static_cast<int>(code); }

class Failure : public std::runtime_error {
public:
    explicit Failure(FailureCode code, const std::string& detail = {})
        : std::runtime_error(detail.empty() ? "failure " + std::to_string(failureNumber(code)) : detail), code_(code)
    {}
    FailureCode code() const { return code_; }

private:
    FailureCode code_;
};

// Maps an operating-system error number to the failure code of the error box.
FailureCode failureCodeForErrno(int err);

}  // namespace zyl
