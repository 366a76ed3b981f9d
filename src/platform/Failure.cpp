/*
 * Folds the system's error numbers into the fewer codes of the error box, several sharing one: a
 * full disk and an exhausted quota both give DiskFull, 61. Any number not listed, 0 included,
 * gives Unexpected, 5.
 */
#include "platform/Failure.h"

#include <cerrno>

namespace zyl {

FailureCode failureCodeForErrno(int err)
{
    switch (err) {
    case ENOENT: return FailureCode::FileNotFound;
    case ENOSPC:
    case EDQUOT: return FailureCode::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return FailureCode::PermissionDenied;
    case ENOTDIR: return FailureCode::PathNotFound;
    case ENAMETOOLONG:
    case EINVAL: return FailureCode::BadFilename;
    case EISDIR:
    case EBUSY:
    case ETXTBSY: return FailureCode::PathFileAccessError;
    case EIO: return FailureCode::DeviceIoError;
    case ENOMEM: return FailureCode::OutOfMemory;
    case ENXIO:
    case ENODEV: return FailureCode::DeviceUnavailable;
    case ETIMEDOUT: return FailureCode::DeviceTimeout;
    default: return FailureCode::Unexpected;
    }
}

}  // namespace zyl
