#pragma once
// The one exception type for unexpected failures. It carries the failure
// code that the error box shows (53 file not found, 61 disk full, ...).
// Refusals the user can fix are never exceptions.
#include <stdexcept>
#include <string>

namespace zyl {

class Failure : public std::runtime_error {
public:
    explicit Failure(int code, const std::string& detail = {})
        : std::runtime_error(detail.empty() ? "failure " + std::to_string(code) : detail), code_(code)
    {}
    int code() const { return code_; }

private:
    int code_;
};

// Failure codes raised by the system itself.
namespace FailureCode {
inline constexpr int OutOfMemory = 7;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int DeviceTimeout = 24;
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int BadFilenameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int DeviceIoError = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int BadFilename = 64;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int Unexpected = 5;
}  // namespace FailureCode

// Maps an operating-system error number to the failure code of the error box.
int failureCodeForErrno(int err);

}  // namespace zyl
