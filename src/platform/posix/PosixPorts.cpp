#include "platform/posix/PosixPorts.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/Failure.h"
#include "platform/Keys.h"
#include "platform/posix/HostFiles.h"

extern char** environ;

namespace zyl {

namespace {

// The failure code of a port error. A full device is a printer out of
// paper (the Linux printer drivers say so with ENOSPC), a full file system
// a full disk.
FailureCode portFailureCode(int err, bool device)
{
    switch (err) {
    case ENOENT: return device ? FailureCode::DeviceUnavailable : FailureCode::PathNotFound;
    case ENOTDIR: return FailureCode::PathNotFound;
    case ENXIO:
    case ENODEV:
    case EBUSY: return FailureCode::DeviceUnavailable;
    case EACCES:
    case EPERM:
    case EROFS: return FailureCode::PermissionDenied;
    case ENOSPC: return device ? FailureCode::OutOfPaper : FailureCode::DiskFull;
    case EDQUOT: return FailureCode::DiskFull;
    case ETIMEDOUT:
    case EAGAIN: return FailureCode::DeviceTimeout;
    case EPIPE: return FailureCode::DeviceFault;
    case EISDIR: return FailureCode::PathFileAccessError;
    default: return FailureCode::DeviceIoError;
    }
}

[[noreturn]] void fail(int err, bool device, const std::string& what)
{
    throw Failure(portFailureCode(err, device), what + ": " + std::strerror(err));
}

// Writes lose no byte to a reader that has gone: the broken pipe comes back
// as EPIPE instead of ending the program.
struct IgnoredBrokenPipe {
    struct sigaction previous {};
    IgnoredBrokenPipe()
    {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &previous);
    }
    ~IgnoredBrokenPipe() { sigaction(SIGPIPE, &previous, nullptr); }
    IgnoredBrokenPipe(const IgnoredBrokenPipe&) = delete;
    IgnoredBrokenPipe& operator=(const IgnoredBrokenPipe&) = delete;
};

// Waits in slices short enough that Escape is seen at once, as every long
// operation of the program sees it.
constexpr int waitSliceMs = 50;
// A terminal or pipe gets at most this much at a time, so that a slow
// device is waited for between pieces.
constexpr std::size_t pieceSize = 4096;

using SteadyClock = std::chrono::steady_clock;

// A job on an open descriptor. Terminals and pipes are written without
// blocking and waited for at most the time-out without progress, so a
// printer that holds clear-to-send low, or a command that stops reading, is
// a DEVICE TIMEOUT instead of a hang; Escape during the wait stops the job.
// Files and printer devices are written as they come: the printer drivers
// have time-outs and status of their own. A file the port made for this job
// alone goes when the job fails.
class DescriptorPort : public OutputPort {
public:
    DescriptorPort(int fd, std::string what, bool device, bool waitWithTimeout, const PortWaits& waits)
        : fd_(fd), what_(std::move(what)), device_(device), waitWithTimeout_(waitWithTimeout), waits_(waits)
    {
        if (waitWithTimeout_)
            fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    ~DescriptorPort() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!jobFilePath_.empty() && !closed_)
            ::unlink(jobFilePath_.c_str());
    }
    DescriptorPort(const DescriptorPort&) = delete;
    DescriptorPort& operator=(const DescriptorPort&) = delete;

    void write(std::string_view bytes) override
    {
        if (stopped_)
            return;
        if (fd_ < 0)
            throw Failure(FailureCode::BadFileMode, what_ + ": written after close");
        try {
            send(translated(bytes));
        } catch (const Failure&) {
            failed_ = true;
            throw;
        }
    }

    void close() override
    {
        if (fd_ < 0)
            return;
        const int fd = fd_;
        fd_ = -1;
        const bool closedWell = ::close(fd) == 0 || errno == EINTR;
        const int err = errno;
        if (!jobFilePath_.empty() && (failed_ || !closedWell)) {
            ::unlink(jobFilePath_.c_str());
            jobFilePath_.clear();
            jobFile_.clear();
        }
        closed_ = true;
        if (!closedWell)
            fail(err, device_, what_);
    }

    bool stopped() const override { return stopped_; }
    std::string jobFile() const override { return jobFile_; }
    // The job goes to a file made for it alone: named so the screen can
    // show it, and removed when the job fails.
    void setJobFile(std::string name, std::filesystem::path path)
    {
        jobFile_ = std::move(name);
        jobFilePath_ = std::move(path);
    }
    // A serial line that could not be given space parity gets 8 data bits
    // with the eighth always 0, which puts the same signal on the wire.
    void clearEighthBit() { clearEighthBit_ = true; }

protected:
    const std::string& what() const { return what_; }
    const PortWaits& waits() const { return waits_; }
    // Escape was pressed while the device was slow: what it still holds is
    // dropped and nothing more is sent.
    virtual void stop()
    {
        stopped_ = true;
        if (isatty(fd_))
            tcflush(fd_, TCOFLUSH);
    }

private:
    std::string translated(std::string_view bytes) const
    {
        std::string out(bytes);
        if (clearEighthBit_)
            for (char& c : out)
                c = static_cast<char>(c & 0x7F);
        return out;
    }

    void send(const std::string& sent)
    {
        IgnoredBrokenPipe guard;
        auto progress = SteadyClock::now();
        std::size_t done = 0;
        while (done < sent.size()) {
            const std::size_t piece = waitWithTimeout_ ? std::min(pieceSize, sent.size() - done) : sent.size() - done;
            const ssize_t n = ::write(fd_, sent.data() + done, piece);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                progress = SteadyClock::now();
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && errno == EAGAIN && waitWithTimeout_) {
                if (!waitUntilWritable(progress))
                    return;
            } else {
                fail(n < 0 ? errno : EIO, device_, what_);
            }
        }
    }

    // False when Escape stopped the job during the wait.
    bool waitUntilWritable(SteadyClock::time_point progress)
    {
        pollfd p{fd_, POLLOUT, 0};
        for (;;) {
            const int r = ::poll(&p, 1, waitSliceMs);
            if (r > 0)
                return true;
            if (r < 0 && errno != EINTR)
                fail(errno, device_, what_);
            if (waits_.escapePressed()) {
                stop();
                return false;
            }
            if (waits_.expired(progress))
                throw Failure(FailureCode::DeviceTimeout, what_ + ": the device took no data in time");
        }
    }

    int fd_;
    std::string what_;
    bool device_;
    bool waitWithTimeout_;
    PortWaits waits_;
    bool clearEighthBit_ = false;
    bool failed_ = false;
    bool stopped_ = false;
    bool closed_ = false;
    std::string jobFile_;
    std::filesystem::path jobFilePath_;
};

// A job piped to a command: its exit status is the job's result. A command
// that has taken the whole job but does not end is waited for no longer
// than the time-out, and Escape, seen here or by the writer, ends it.
class CommandPort : public DescriptorPort {
public:
    CommandPort(int fd, pid_t child, std::string what, const PortWaits& waits)
        : DescriptorPort(fd, std::move(what), true, true, waits), child_(child)
    {}
    ~CommandPort() override
    {
        // A job ended by a failure: the command and whatever it started are
        // ended, not waited for.
        if (child_ > 0) {
            DescriptorPort::close();
            endCommand();
        }
    }
    CommandPort(const CommandPort&) = delete;
    CommandPort& operator=(const CommandPort&) = delete;

    void close() override
    {
        if (child_ <= 0)
            return;
        DescriptorPort::close();
        const auto closed = SteadyClock::now();
        int status = 0;
        const auto exited = [&] {
            for (;;) {
                const pid_t r = waitpid(child_, &status, WNOHANG);
                if (r == child_ || r == 0)
                    return r == child_;
                if (errno != EINTR)
                    throw Failure(FailureCode::DeviceFault, what() + ": the command was lost: " + std::strerror(errno));
            }
        };
        // A command that ends as its input closes is not waited for with
        // the keyboard: keys typed ahead stay for the program.
        while (!exited()) {
            ::poll(nullptr, 0, waitSliceMs);
            if (exited())
                break;
            if (waits().escapePressed()) {
                endCommand();
                return;
            }
            if (waits().expired(closed)) {
                endCommand();
                throw Failure(FailureCode::DeviceTimeout, what() + ": the command did not end in time");
            }
        }
        child_ = -1;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            return;
        const std::string how = WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                                  : "ended by signal " + std::to_string(WTERMSIG(status));
        throw Failure(FailureCode::DeviceFault, what() + ": the command " + how);
    }

    void endOnEscape() override { stop(); }

protected:
    void stop() override
    {
        DescriptorPort::stop();
        endCommand();
    }

private:
    void endCommand()
    {
        if (child_ <= 0)
            return;
        kill(-child_, SIGKILL);
        while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
        }
        child_ = -1;
    }

    pid_t child_;
};

std::unique_ptr<OutputPort> openCommand(const std::string& port, const std::string& command, const PortWaits& waits)
{
    const std::string what = port + " (|" + command + ")";
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        fail(errno, true, what);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    std::string shell = "/bin/sh", flag = "-c", text = command;
    char* argv[] = {shell.data(), flag.data(), text.data(), nullptr};
    // The command starts in a process group of its own (so that a failed job
    // can end all of it) with the default signal handling, whatever the
    // program was started with.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    pid_t child = 0;
    const int err = posix_spawn(&child, "/bin/sh", &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[0]);
    if (err != 0) {
        ::close(fds[1]);
        fail(err == ENOENT ? ENODEV : err, true, what);
    }
    return std::make_unique<CommandPort>(fds[1], child, what, waits);
}

// 9600 baud, 7 data bits, space parity, 1 stop bit, RTS/CTS, no wait for
// carrier. Returns false when the driver keeps no space parity.
bool setUpSerialLine(int fd, const std::string& what)
{
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        fail(errno, true, what);
    cfmakeraw(&t);
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARODD | CSTOPB);
    t.c_cflag |= CS7 | PARENB | CMSPAR | CRTSCTS | CLOCAL | CREAD;
    if (tcsetattr(fd, TCSANOW, &t) != 0)
        fail(errno, true, what);
    termios got{};
    if (tcgetattr(fd, &got) == 0 && (got.c_cflag & CMSPAR) && (got.c_cflag & PARENB) && (got.c_cflag & CSIZE) == CS7)
        return true;
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CMSPAR);
    t.c_cflag |= CS8;
    if (tcsetattr(fd, TCSANOW, &t) != 0)
        fail(errno, true, what);
    return false;
}

std::unique_ptr<OutputPort> openPath(const std::string& port, const std::string& path, const PortWaits& waits)
{
    const std::string what = port + " (" + path + ")";
    // A missing device is not there; it is never created as a file in /dev.
    const bool underDev = path.rfind("/dev/", 0) == 0;
    const int flags = O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK | (underDev ? 0 : O_CREAT);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0)
        fail(errno, underDev, what);
    struct stat st {};
    fstat(fd, &st);
    const bool regular = S_ISREG(st.st_mode);
    if (regular && isReadOnlyFile(st.st_mode)) {
        ::close(fd);
        throw Failure(FailureCode::PermissionDenied, what + ": the file is read-only");
    }
    const bool terminal = isatty(fd) != 0;
    const bool waitsForDevice = terminal || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
    if (!waitsForDevice)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    auto result = std::make_unique<DescriptorPort>(fd, what, !regular, waitsForDevice, waits);
    if (terminal && port.rfind("COM", 0) == 0 && !setUpSerialLine(fd, what))
        result->clearEighthBit();
    return result;
}

// A new file `stem-0001.extension`, `stem-0002.extension`, ... in the folder,
// the first number free, created so that no file is ever overwritten.
int createNumberedFile(const std::filesystem::path& folder, const std::string& stem, const std::string& extension,
                       const std::string& port, std::string& name, std::filesystem::path& path)
{
    for (int number = 1;; ++number) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "-%04d", number % 1000000);
        name = stem + digits + extension;
        path = folder / name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            fail(errno, false, port + " (" + path.string() + ")");
    }
}

// The port of a new numbered file made for one job; until the port holds
// it, the file goes with any failure.
std::unique_ptr<DescriptorPort> newJobFile(const std::filesystem::path& folder, const std::string& stem,
                                           const std::string& extension, const std::string& port,
                                           const PortWaits& waits)
{
    std::string name;
    std::filesystem::path path;
    const int fd = createNumberedFile(folder, stem, extension, port, name, path);
    std::unique_ptr<DescriptorPort> result;
    try {
        result = std::make_unique<DescriptorPort>(fd, port + " (" + name + ")", false, false, waits);
    } catch (...) {
        ::close(fd);
        ::unlink(path.c_str());
        throw;
    }
    result->setJobFile(std::move(name), std::move(path));
    return result;
}

std::unique_ptr<OutputPort> openNewFile(const std::string& port, const std::filesystem::path& folder,
                                        const PortWaits& waits)
{
    return newJobFile(folder, port, ".PRN", port, waits);
}

// A target NAME.png (in any case) gets each job as a picture of its page.
bool isPictureFile(const std::string& target)
{
    std::string extension = std::filesystem::path(target).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".png";
}

// A job drawn as a PDF or SVG document, or as a PNG picture (no vector
// format): kept until the job ends, then drawn and written whole to the next
// numbered file beside the target's name (plot.pdf: plot-0001.pdf, ...).
class DocumentPort : public OutputPort {
public:
    DocumentPort(std::string port, std::filesystem::path target, std::optional<VectorFormat> format,
                 JobRenderer& renderer, std::filesystem::path workingFolder, const PortWaits& waits)
        : port_(std::move(port)), target_(std::move(target)), format_(format), renderer_(renderer),
          workingFolder_(std::move(workingFolder)), waits_(waits)
    {}

    void write(std::string_view bytes) override { job_ += bytes; }

    void close() override
    {
        if (closed_)
            return;
        closed_ = true;
        const std::string what = port_ + " (" + target_.string() + ")";
        std::string document;
        try {
            document = format_ ? renderer_.render(job_, *format_) : renderer_.renderPicture(job_);
        } catch (const Failure& f) {
            throw Failure(f.code(), what + ": " + f.what());
        }
        const std::filesystem::path folder = target_.parent_path();
        const auto file = newJobFile(folder.is_absolute() ? folder : workingFolder_ / folder, target_.stem().string(),
                                     target_.extension().string(), port_, waits_);
        file->write(document);
        file->close();
        jobFile_ = (folder / file->jobFile()).string();
    }

    std::string jobFile() const override { return jobFile_; }

private:
    std::string port_;
    std::filesystem::path target_;
    std::optional<VectorFormat> format_;
    JobRenderer& renderer_;
    std::filesystem::path workingFolder_;
    PortWaits waits_;
    std::string job_;
    bool closed_ = false;
    std::string jobFile_;
};

}  // namespace

PortTargets portTargetsFromEnvironment()
{
    PortTargets targets;
    for (std::string_view name : portNames) {
        const std::string variable = "ZYL_PORT_" + std::string(name);
        if (const char* value = std::getenv(variable.c_str()); value && *value)
            targets[std::string(name)] = value;
    }
    return targets;
}

bool PortWaits::escapePressed() const { return keyboard && keyboard->poll() == key::Escape; }

bool PortWaits::expired(std::chrono::steady_clock::time_point since) const
{
    return std::chrono::steady_clock::now() - since >= std::chrono::duration<double>(timeoutSeconds);
}

PosixOutputPorts::PosixOutputPorts(PortTargets targets, std::filesystem::path workingFolder, double timeoutSeconds,
                                   JobRenderer* renderer)
    : targets_(std::move(targets)), workingFolder_(std::move(workingFolder)), waits_{timeoutSeconds, nullptr},
      renderer_(renderer)
{}

void PosixOutputPorts::stopOnEscapeFrom(Keyboard& keyboard) { waits_.keyboard = &keyboard; }

std::unique_ptr<OutputPort> PosixOutputPorts::open(const std::string& name, bool)
{
    bool known = false;
    for (std::string_view n : portNames)
        known = known || n == name;
    if (!known)
        throw Failure(FailureCode::BadFilename, "no printer port " + name);
    const auto target = targets_.find(name);
    if (target == targets_.end() || target->second.empty())
        return openNewFile(name, workingFolder_, waits_);
    if (target->second[0] == '|')
        return openCommand(name, target->second.substr(1), waits_);
    if (const auto format = vectorFormatOfFile(target->second); format && renderer_)
        return std::make_unique<DocumentPort>(name, target->second, *format, *renderer_, workingFolder_, waits_);
    if (isPictureFile(target->second) && renderer_)
        return std::make_unique<DocumentPort>(name, target->second, std::nullopt, *renderer_, workingFolder_, waits_);
    return openPath(name, target->second, waits_);
}

}  // namespace zyl
