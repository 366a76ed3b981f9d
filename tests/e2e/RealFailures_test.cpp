// Real failures where the machine lets a test make them: a working folder
// the user may not write to, and a small file system that is full. Each
// ends in the error box with its code and leaves every file as it was; a
// machine that cannot make the failure skips the test and says why.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "e2e/PlotFixture.h"
#include "support/FailingFileSystem.h"

extern char** environ;

namespace zyl {
namespace {

namespace fs = std::filesystem;
using test::folderContents;
using test::snapshotRows;
using test::TempDir;

const std::string plotMixed = "x3MIXED{ENTER}4" + test::repeatKeys("{ENTER}", 16) + "Y{ENTER}{SNAP box}{ESC}";
const std::string saveConfiguration = "x2{ENTER}4{F10}{SNAP box}{ESC}";

// Runs command (with its arguments) in dir, its standard error to errFile;
// its exit status.
int runIn(const fs::path& dir, std::vector<std::string> command, const std::string& errFile = "/dev/null")
{
    std::vector<char*> argv;
    for (auto& a : command)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int ws = 0;
        waitpid(pid, &ws, 0);
        status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    }
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

// A headless session in dir, its snapshots to snaps, as the user the
// prefix makes it run as.
int session(const fs::path& dir, const fs::path& snaps, const std::string& keys, std::vector<std::string> prefix = {})
{
    test::writeText(snaps / "keys", keys);
    std::vector<std::string> command = std::move(prefix);
    for (const std::string& a : {std::string(ZYL_BINARY), std::string("--headless"), std::string("--keys"),
                                 (snaps / "keys").string(), std::string("--snap-dir"), snaps.string()})
        command.push_back(a);
    return runIn(dir, command);
}

std::string errorBoxLine(const fs::path& snaps)
{
    const auto rows = snapshotRows(snaps / "box.txt");
    if (rows.size() <= 10)
        return "no error box";
    std::string line = rows[10].substr(21, 39);
    return line.erase(line.find_last_not_of(' ') + 1);
}

TEST(RealFailures, AFolderTheUserMayNotWriteEndsInPermissionDenied)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to start as root to run the program as a user without write permission";
    if (runIn("/", {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "true"}) != 0)
        GTEST_SKIP() << "setpriv cannot run a command as nobody here";
    TempDir dir, snapDir;
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(snapDir.path, fs::perms::all);
    test::copyDatafile(dir.path, "MIXED");
    test::writeText(dir.path / "ZYL.CFG", test::configurationFile({}));
    const auto before = folderContents(dir.path);
    for (const std::string& keys : {plotMixed, saveConfiguration}) {
        const int status =
            session(dir.path, snapDir.path, keys, {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"});
        EXPECT_EQ(status, 1) << keys;
        EXPECT_EQ(errorBoxLine(snapDir.path), "ERROR # 70 : PERMISSION DENIED") << keys;
        EXPECT_EQ(folderContents(dir.path), before) << keys;
    }
}

// A tmpfs of a few blocks, removed with the object.
struct SmallFileSystem {
    fs::path at;
    std::string whyNot;
    explicit SmallFileSystem(const fs::path& where) : at(where)
    {
        fs::create_directory(at);
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k") != 0)
            whyNot = std::string("cannot mount a small file system: ") + std::strerror(errno);
    }
    ~SmallFileSystem()
    {
        if (whyNot.empty())
            ::umount(at.c_str());
    }
    // Writes a filler file until the file system is full.
    void fill()
    {
        std::FILE* f = std::fopen((at / "FILLER").c_str(), "wb");
        const std::string block(4096, 'f');
        while (f && std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        if (f)
            std::fclose(f);
    }
};

TEST(RealFailures, AFullDiskEndsInDiskFullWithTheOldFilesWhole)
{
    TempDir dir, snapDir;
    SmallFileSystem disk(dir.path / "disk");
    if (!disk.whyNot.empty())
        GTEST_SKIP() << disk.whyNot;
    test::copyDatafile(disk.at, "MIXED");
    test::writeText(disk.at / "ZYL.CFG", test::configurationFile({}));
    disk.fill();
    const auto before = folderContents(disk.at);
    for (const std::string& keys : {plotMixed, saveConfiguration}) {
        EXPECT_EQ(session(disk.at, snapDir.path, keys), 1) << keys;
        EXPECT_EQ(errorBoxLine(snapDir.path), "ERROR # 61 : DISK FULL") << keys;
        EXPECT_EQ(folderContents(disk.at), before) << keys;
    }
    const fs::path err = snapDir.path / "err";
    EXPECT_EQ(runIn(disk.at, {ZYL_BINARY, "plot", "MIXED"}, err.string()), 1);
    EXPECT_EQ(test::readText(err).rfind("zyl: ERROR # 61 : DISK FULL", 0), 0u) << test::readText(err);
    EXPECT_EQ(folderContents(disk.at), before);
}

}  // namespace
}  // namespace zyl
