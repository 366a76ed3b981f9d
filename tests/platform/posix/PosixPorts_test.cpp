// The printer ports on Linux: the new file per job, files and devices as
// targets, jobs piped to a command, a pseudo-terminal as COM1, and the
// failure codes of each.
#include <gtest/gtest.h>

#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/Failure.h"
#include "platform/Keys.h"
#include "platform/posix/PosixPorts.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::readText;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

// Every byte value once: nothing of it may be changed on the way.
std::string allByteValues()
{
    // The counter is an int because a char could not reach 256 and the loop would not end.
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// Runs the job and gives the code of the Failure it throws, or nullopt if it completes. A port
// opened inside the job is destroyed during unwinding, before the code is returned.
std::optional<FailureCode> failureOf(const std::function<void()>& job)
{
    try {
        job();
    } catch (const Failure& f) {
        return f.code();
    }
    return std::nullopt;
}

// A keyboard on which Escape is pressed at its n-th poll.
struct EscapeAtPoll : Keyboard {
    // With n = 3 the first two polls give no key and the third gives Escape. Later polls give
    // nothing again, as left has passed zero, so a keyboard serves for one stop. wait counts as a
    // poll too.
    explicit EscapeAtPoll(int n) : left(n) {}
    std::string poll() override { return --left == 0 ? key::Escape : ""; }
    std::string wait() override { return poll(); }
    void flush() override {}
    int left;
};

// A job of 400 KB: more than a pipe or terminal holds when nobody reads.
void writeJob(OutputPort& port)
{
    // 100 writes of 4096 bytes make 409600, while a Linux pipe holds 65536 by default.
    for (int i = 0; i < 100; ++i)
        port.write(std::string(4096, 'x'));
}

TEST(PosixPorts, WithoutTargetEachJobGetsANewFileAndNoneIsOverwritten)
{
    TempDir dir;
    // Takes the first number beforehand, so the jobs must go on to 0002 and 0003.
    writeText(dir.path / "LPT1-0001.PRN", "an older job");
    PosixOutputPorts ports({}, dir.path);
    for (const char* text : {"first", "second"}) {
        auto port = ports.open("LPT1", false);
        port->write(text);
        port->close();
    }
    // A job without any bytes still gets its file, and COM2 counts from 0001 on its own.
    auto com = ports.open("COM2", true);
    com->close();
    EXPECT_EQ(readText(dir.path / "LPT1-0001.PRN"), "an older job");
    EXPECT_EQ(readText(dir.path / "LPT1-0002.PRN"), "first");
    EXPECT_EQ(readText(dir.path / "LPT1-0003.PRN"), "second");
    EXPECT_EQ(com->jobFile(), "COM2-0001.PRN");
    EXPECT_TRUE(fs::exists(dir.path / "COM2-0001.PRN"));
}

TEST(PosixPorts, AFileTargetIsAppendedToWithEveryByteUnchangedInBothModes)
{
    TempDir dir;
    const fs::path file = dir.path / "printer.out";
    writeText(file, "kept");
    PosixOutputPorts ports({{"LPT2", file.string()}}, dir.path);
    for (bool raw : {false, true}) {
        auto port = ports.open("LPT2", raw);
        port->write(allByteValues());
        port->close();
        // The target existed before the job and belongs to the user, so it is not reported as a
        // file made for it.
        EXPECT_EQ(port->jobFile(), "");
    }
    EXPECT_EQ(readText(file), "kept" + allByteValues() + allByteValues());
}

TEST(PosixPorts, APipedJobReachesTheCommandAndItsFailureIsADeviceFault)
{
    TempDir dir;
    const fs::path out = dir.path / "piped";
    // The bar marks a shell command. The second one reads the whole job and then fails, which
    // shows only in its exit status; the third closes its input at once but lives on for a second.
    PosixOutputPorts ports({{"LPT1", "|cat > '" + out.string() + "'"},
                            {"LPT2", "|cat >/dev/null; exit 3"},
                            {"LPT3", "|exec 0<&-; sleep 1"}},
                           dir.path);
    auto good = ports.open("LPT1", true);
    good->write(allByteValues());
    // The check that follows reads the file straight away, so close has to wait until the command
    // has finished.
    good->close();
    EXPECT_EQ(readText(out), allByteValues());

    EXPECT_EQ(failureOf([&] {
                  auto bad = ports.open("LPT2", false);
                  bad->write("job");
                  bad->close();
              }),
              FailureCode::DeviceFault);
    // A command that closes its input: the writes meet a broken pipe.
    EXPECT_EQ(failureOf([&] {
                  auto gone = ports.open("LPT3", false);
                  // About 4 MB, far more than the pipe can hold, so some write comes after the
                  // command has closed its end. The broken pipe must arrive as a Failure and not
                  // end the process through SIGPIPE.
                  for (int i = 0; i < 1000; ++i)
                      gone->write(std::string(4096, 'x'));
              }),
              FailureCode::DeviceFault);
}

TEST(PosixPorts, ACommandThatStopsReadingIsATimeOutToldApartFromOtherFailures)
{
    TempDir dir;
    // The limit of 0.2 seconds passes long before sleep ends. If sleep ended first, the pipe would
    // break and the failure would be a different one.
    PosixOutputPorts ports({{"COM1", "|sleep 5"}}, dir.path, 0.2);
    auto port = ports.open("COM1", false);
    EXPECT_EQ(failureOf([&] {
                  for (int i = 0; i < 1000; ++i)
                      port->write(std::string(4096, 'x'));
              }),
              FailureCode::DeviceTimeout);
}

TEST(PosixPorts, ACommandThatTookTheJobButDoesNotEndIsATimeOutAndIsEnded)
{
    TempDir dir;
    const fs::path pidFile = dir.path / "pid";
    // cat ends when the port closes the pipe; the shell then notes its own process id and lingers,
    // so the time runs out in close and not in write.
    PosixOutputPorts ports({{"LPT1", "|cat >/dev/null; echo $$ > '" + pidFile.string() + "'; sleep 1000"}}, dir.path,
                           0.2);
    auto port = ports.open("LPT1", false);
    port->write("job");
    EXPECT_EQ(failureOf([&] { port->close(); }), FailureCode::DeviceTimeout);
    const pid_t shell = std::stoi(readText(pidFile));
    // Signal 0 only asks whether the process exists. An ended child that nobody has waited for
    // would still exist, so this also requires that the shell was reaped.
    EXPECT_NE(::kill(shell, 0), 0) << "the command still runs";
}

TEST(PosixPorts, EscapeStopsAJobWhileItsDeviceTakesNothing)
{
    // Both wait for far longer than the test runs: only Escape ends them.
    struct PseudoTerminalTarget {
        // Nobody reads this end, so the terminal's buffer fills up. It must stay open, since
        // closing it would hang up the line and fail the job in another way.
        int master = posix_openpt(O_RDWR | O_NOCTTY);
        PseudoTerminalTarget() { grantpt(master), unlockpt(master); }
        ~PseudoTerminalTarget() { close(master); }
    } pty;
    TempDir dir;
    PosixOutputPorts ports({{"LPT1", "|sleep 100"}, {"COM1", ptsname(pty.master)}}, dir.path, 600);
    for (const char* name : {"LPT1", "COM1"}) {
        // A fresh keyboard for each target, as its count is used up by one stop. Declared before
        // port, it outlives the port that may still poll it.
        EscapeAtPoll keyboard(3);
        ports.stopOnEscapeFrom(keyboard);
        auto port = ports.open(name, true);
        writeJob(*port);
        EXPECT_TRUE(port->stopped()) << name;
        // A stop asked for by the user is no failure: writeJob returns normally and close throws
        // nothing.
        EXPECT_EQ(failureOf([&] { port->close(); }), std::nullopt) << name;
    }
    // A command that took the whole job and does not end.
    PosixOutputPorts lingering({{"LPT2", "|cat >/dev/null; sleep 100"}}, dir.path, 600);
    EscapeAtPoll keyboard(3);
    lingering.stopOnEscapeFrom(keyboard);
    auto port = lingering.open("LPT2", true);
    writeJob(*port);
    // With all bytes taken, what is left to wait for is the end of the command, so Escape has to
    // be heeded in close as well.
    EXPECT_EQ(failureOf([&] { port->close(); }), std::nullopt);
}

TEST(PosixPorts, AJobThatFailsLeavesNoFileMadeForIt)
{
    // Files may grow to 8 KB: the write beyond is refused as on a full disk.
    struct FileSizeLimit {
        // Holds the limit for the life of the object. SIGXFSZ is ignored before the limit is
        // lowered, and the destructor restores them in the opposite order, so the signal cannot
        // strike in between.
        rlimit before{};
        struct sigaction ignored {
        }, previous{};
        FileSizeLimit()
        {
            ignored.sa_handler = SIG_IGN;
            sigaction(SIGXFSZ, &ignored, &previous);
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit small = before;
            small.rlim_cur = 8192;
            setrlimit(RLIMIT_FSIZE, &small);
        }
        ~FileSizeLimit()
        {
            setrlimit(RLIMIT_FSIZE, &before);
            sigaction(SIGXFSZ, &previous, nullptr);
        }
    };
    // Its documents of 40000 bytes exceed the 8192 allowed, so rendered output fails just as the
    // plain 409600-byte job does.
    struct LargeDocuments : JobRenderer {
        std::string render(std::string_view, VectorFormat) override { return std::string(40000, '%'); }
        std::string renderPicture(std::string_view) override { return std::string(40000, '%'); }
    } renderer;
    TempDir dir;
    PosixOutputPorts ports({{"LPT2", "job.pdf"}}, dir.path, portTimeoutSeconds, &renderer);
    FileSizeLimit limit;
    for (const char* name : {"LPT1", "LPT2"}) {
        auto port = ports.open(name, true);
        // Writing and closing share one check, because a port may hold data back and meet the
        // limit only in close.
        const std::optional<FailureCode> failure = failureOf([&] {
            writeJob(*port);
            port->close();
        });
        EXPECT_NE(failure, std::nullopt) << name;
        // Closing again after the failure must not throw, and the name of the discarded file must
        // be gone.
        port->close();
        EXPECT_EQ(port->jobFile(), "") << name;
    }
    EXPECT_TRUE(fs::is_empty(dir.path));
}

TEST(PosixPorts, AReadOnlyFileTargetIsRefusedEvenForTheSuperuser)
{
    TempDir dir;
    const fs::path file = dir.path / "printer.out";
    writeText(file, "kept");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    PosixOutputPorts ports({{"LPT2", file.string()}}, dir.path);
    // The superuser can open a file for writing whatever its mode says, so the refusal cannot rest
    // on open failing; the permission bits must be looked at.
    EXPECT_EQ(failureOf([&] { ports.open("LPT2", false); }), FailureCode::PermissionDenied);
    EXPECT_EQ(readText(file), "kept");
}

TEST(PosixPorts, TargetsThatCannotBeUsedHaveTheirFailureCodes)
{
    TempDir dir;
    PosixOutputPorts ports({{"LPT1", (dir.path / "no/such/folder/out").string()},
                            {"LPT2", "/dev/no-such-printer"},
                            {"LPT3", "/dev/full"},
                            {"COM1", dir.path.string()}},
                           dir.path);
    EXPECT_EQ(failureOf([&] { ports.open("LPT1", false); }), FailureCode::PathNotFound);
    EXPECT_EQ(failureOf([&] { ports.open("LPT2", false); }), FailureCode::DeviceUnavailable);
    // A missing name under /dev must not be created as an ordinary file, which would swallow the
    // jobs.
    EXPECT_FALSE(fs::exists("/dev/no-such-printer"));
    // A printer device that is full has run out of paper.
    EXPECT_EQ(failureOf([&] { ports.open("LPT3", false)->write("x"); }), FailureCode::OutOfPaper);
    EXPECT_EQ(failureOf([&] { ports.open("COM1", false); }), FailureCode::PathFileAccessError);
    EXPECT_EQ(failureOf([&] { ports.open("PRN", false); }), FailureCode::BadFilename);
}

// A pseudo-terminal stands for a serial printer: its far end reads what
// the program sends.
struct PseudoTerminal {
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    std::string slavePath;
    PseudoTerminal()
    {
        // The far end can be opened only after grantpt and unlockpt, so these come before its path
        // is handed out.
        grantpt(master);
        unlockpt(master);
        // ptsname returns a buffer that a later call may overwrite, so the path is copied.
        slavePath = ptsname(master);
    }
    ~PseudoTerminal() { close(master); }
    // Blocks until at least count bytes have come or the line ends, so ask for no more than was
    // sent. The result may be longer than count, as whatever one read delivers is kept.
    std::string read(std::size_t count) const
    {
        std::string got;
        char buffer[512];
        while (got.size() < count) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.append(buffer, static_cast<std::size_t>(n));
        }
        return got;
    }
};

TEST(PosixPorts, ATerminalAsCom1IsSetTo9600Baud7DataBitsSpaceParity1StopBitAndRtsCts)
{
    PseudoTerminal pty;
    ASSERT_GE(pty.master, 0);
    TempDir dir;
    PosixOutputPorts ports({{"COM1", pty.slavePath}}, dir.path);
    auto port = ports.open("COM1", false);

    // The settings belong to the terminal and not to a descriptor, so a second one can inspect
    // them while the port is open. O_NONBLOCK avoids waiting for a carrier and O_NOCTTY keeps it
    // from becoming the controlling terminal.
    const int probe = open(pty.slavePath.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    termios t{};
    ASSERT_EQ(tcgetattr(probe, &t), 0);
    close(probe);
    EXPECT_EQ(cfgetospeed(&t), B9600);
    EXPECT_EQ(cfgetispeed(&t), B9600);
    EXPECT_FALSE(t.c_cflag & CSTOPB);
    EXPECT_TRUE(t.c_cflag & CRTSCTS);
    EXPECT_TRUE(t.c_cflag & CLOCAL);
    EXPECT_FALSE(t.c_oflag & OPOST) << "line ends go as the program writes them";
    const bool spaceParity =
        (t.c_cflag & CSIZE) == CS7 && (t.c_cflag & PARENB) && (t.c_cflag & CMSPAR) && !(t.c_cflag & PARODD);
    // Linux pseudo-terminals keep eight bits without parity whatever is asked. Seven bits plus a
    // space parity bit of 0 look the same on the line as eight bits with the top one 0.
    const bool sameOnTheWire = (t.c_cflag & CSIZE) == CS8 && !(t.c_cflag & PARENB);
    EXPECT_TRUE(spaceParity || sameOnTheWire);

    // Seven data bits: the eighth bit of a byte never reaches the line.
    port->write("PA100,250;\r\n\xC1");
    port->close();
    // Ten characters, CR, LF and one more byte make 13. 0xC1 without its eighth bit is 0x41, the
    // letter A.
    EXPECT_EQ(pty.read(13), "PA100,250;\r\nA");
}

TEST(PosixPorts, ATerminalThatTakesNothingIsADeviceTimeout)
{
    PseudoTerminal pty;
    TempDir dir;
    // pty.master stays open but unread, so the buffer fills and the write waits out its 0.2
    // seconds.
    PosixOutputPorts ports({{"COM2", pty.slavePath}}, dir.path, 0.2);
    auto port = ports.open("COM2", true);
    EXPECT_EQ(failureOf([&] {
                  for (int i = 0; i < 1000; ++i)
                      port->write(std::string(4096, 'x'));
              }),
              FailureCode::DeviceTimeout);
}

TEST(PosixPorts, TargetsComeFromTheEnvironment)
{
    setenv("ZYL_PORT_LPT3", "|lp -o raw", 1);
    setenv("ZYL_PORT_COM1", "", 1);
    const PortTargets targets = portTargetsFromEnvironment();
    // The environment is shared by the whole process, so the variables go before the checks and
    // later tests do not inherit them.
    unsetenv("ZYL_PORT_LPT3");
    unsetenv("ZYL_PORT_COM1");
    // The part after ZYL_PORT_ becomes the key, and the value is kept as it stands, bar included.
    EXPECT_EQ(targets.at("LPT3"), "|lp -o raw");
    EXPECT_EQ(targets.count("COM1"), 0u);
}

}  // namespace
}  // namespace zyl
