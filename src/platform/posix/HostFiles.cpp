#include "platform/posix/HostFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Failure.h"

namespace zyl {

namespace fs = std::filesystem;

namespace {

constexpr int maxLinkHops = 40;

[[noreturn]] void fail(FailureCode code, const fs::path& path, const std::string& why)
{
    throw Failure(code, path.string() + ": " + why);
}

[[noreturn]] void failWithErrno(const fs::path& path, int err)
{
    fail(failureCodeForErrno(err), path, std::strerror(err));
}

// The file a path finally names: links are followed, one hop at a time, so
// that a link to a file not yet there names the place it will be made.
fs::path followLinks(const fs::path& path)
{
    fs::path here = path;
    for (int hops = 0;; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(here, ec)))
            return here;
        if (hops == maxLinkHops)
            fail(FailureCode::PathFileAccessError, path, "too many levels of links");
        const fs::path to = fs::read_symlink(here, ec);
        if (ec)
            failWithErrno(path, ec.value());
        here = to.is_absolute() ? to : here.parent_path() / to;
    }
}

mode_t defaultFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// What the new file takes over from the file it replaces: permissions,
// owner and group. A new file gets the usual permissions. Refuses what may
// not be replaced.
struct ReplacedFile {
    bool exists = false;
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

ReplacedFile replacedFile(const fs::path& target, const fs::path& asNamed)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        if (errno == ENOENT)
            return {.mode = defaultFileMode()};
        failWithErrno(asNamed, errno);
    }
    if (!S_ISREG(old.st_mode))
        fail(FailureCode::PathFileAccessError, asNamed, "not a regular file");
    if (isReadOnlyFile(old.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        fail(FailureCode::PermissionDenied, asNamed, "the file is read-only");
    return {.exists = true, .mode = static_cast<mode_t>(old.st_mode & 07777), .owner = old.st_uid, .group = old.st_gid};
}

// A hidden temporary file beside the target, made with O_EXCL under a
// unique name of fixed length (a name as long as the file system allows
// still has room beside it). commit() renames it over the target; one never
// committed is removed.
class TemporaryFile {
public:
    TemporaryFile(const fs::path& target, const fs::path& asNamed)
        : path_((target.parent_path() / ".zyl-new.XXXXXX").string()), fd_(::mkostemp(path_.data(), O_CLOEXEC))
    {
        if (fd_ < 0)
            failWithErrno(asNamed, errno);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!committed_)
            ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    void commit(const fs::path& target, const fs::path& asNamed)
    {
        const int closed = ::close(fd_);
        fd_ = -1;
        if (closed != 0 || ::rename(path_.c_str(), target.c_str()) != 0)
            failWithErrno(asNamed, errno);
        committed_ = true;
    }

private:
    std::string path_;
    int fd_;
    bool committed_ = false;
};

}  // namespace

void writeAll(int fd, std::string_view contents, const fs::path& asNamed)
{
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failWithErrno(asNamed, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

bool isReadOnlyFile(mode_t mode) { return (mode & 0222) == 0; }

void replaceFileAt(const fs::path& path, std::string_view contents)
{
    const fs::path target = followLinks(path);
    const ReplacedFile old = replacedFile(target, path);
    TemporaryFile temp(target, path);
    writeAll(temp.fd(), contents, path);
    // The owner and group stay where the process may set them (the
    // superuser, or an owner keeping one of its groups); else the file is
    // the writer's, as any file it makes. The mode is set after them, as
    // changing the owner clears the set-user and set-group bits.
    if (old.exists && ::fchown(temp.fd(), old.owner, old.group) != 0) {
        // A cast to void does not quiet glibc's warn_unused_result.
        [[maybe_unused]] const int groupKept = ::fchown(temp.fd(), static_cast<uid_t>(-1), old.group);
    }
    if (::fchmod(temp.fd(), old.mode) != 0 || ::fsync(temp.fd()) != 0)
        failWithErrno(path, errno);
    temp.commit(target, path);
}

}  // namespace zyl
