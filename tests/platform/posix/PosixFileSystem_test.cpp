/*
 * Checks PosixFileSystem, which offers drive letters, backslash paths and case-insensitive names
 * on top of a POSIX folder tree. The tests lay out real files in a temporary folder with put, act
 * through a drive mapped onto that folder, and look at the outcome with get or std::filesystem, so
 * the class is not judged by its own answers alone. Failures are compared as codes, which codeOf
 * takes from the thrown Failure. Where a test must change something that holds for the whole
 * process, such as a resource limit or the user id, it restores it afterwards or works in a forked
 * child.
 */
#include "platform/posix/PosixFileSystem.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/Failure.h"
#include "support/TempDir.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;

class PosixFileSystemTest : public testing::Test {
protected:
    // Writes through the standard library, so a fault in PosixFileSystem cannot spoil the setup.
    // The stream is a temporary that closes at the end of its statement, so the contents are on
    // disk when put returns.
    void put(const fs::path& relative, const std::string& contents)
    {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << contents;
    }
    // A file that cannot be opened reads as an empty string, so tests that care whether a name
    // exists ask fs::exists as well.
    std::string get(const fs::path& relative)
    {
        std::ifstream in(root / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A drive C: on the folder, the program started at its root.
    static PosixFileSystem onDrive(const fs::path& folder) { return PosixFileSystem(folder, {{'C', folder}}); }
    // Turns a throwing call into a value that can be compared; nullopt means the action finished.
    // Other exception types pass through and fail the test.
    static std::optional<FailureCode> codeOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Failure& f) {
            return f.code();
        }
        return std::nullopt;
    }

    // Must stay declared before root, which is initialised from its path.
    test::TempDir temp;
    fs::path root = temp.path;
};

TEST_F(PosixFileSystemTest, NamesFallBackToACaseInsensitiveMatch)
{
    put("demo.zyl", "lower");
    PosixFileSystem drive = onDrive(root);
    EXPECT_TRUE(drive.fileExists("DEMO.ZYL"));
    EXPECT_EQ(drive.readFile("DEMO.ZYL"), "lower");
    // The typed name differs in case from the one on disk. Writing to it literally would leave two
    // files, so the lookup has to come before the replacement.
    drive.replaceFile("DEMO.ZYL", "replaced");
    EXPECT_EQ(get("demo.zyl"), "replaced");  // the same file, not a second one
    EXPECT_FALSE(fs::exists(root / "DEMO.ZYL"));
    drive.replaceFile("NEW.ZYL", "new");
    EXPECT_EQ(get("NEW.ZYL"), "new");  // new files are named as typed
}

TEST_F(PosixFileSystemTest, FileExistsMatchesWildcardsOverEveryEntry)
{
    put("A.ZYL", "");
    put("sub/inner.txt", "");
    put(".hidden", "");
    PosixFileSystem drive = onDrive(root);
    EXPECT_TRUE(drive.fileExists("*.ZYL"));
    EXPECT_TRUE(drive.fileExists("?.zyl"));
    EXPECT_FALSE(drive.fileExists("??.ZYL"));
    EXPECT_TRUE(drive.fileExists("SUB"));
    EXPECT_TRUE(drive.fileExists("S*"));
    EXPECT_TRUE(drive.fileExists(".HIDDEN"));
    EXPECT_TRUE(drive.fileExists("SUB\\INNER.TXT"));
    // A missing folder on the way gives false, not a Failure as readFile would throw.
    EXPECT_FALSE(drive.fileExists("NOPE\\INNER.TXT"));
    EXPECT_FALSE(drive.fileExists("B.ZYL"));
}

TEST_F(PosixFileSystemTest, ListGivesRegularFilesByPatternAsOnDisk)
{
    put("A.ZYL", "");
    put("b.zyl", "");
    put("C.TXT", "");
    // A folder whose own name fits the pattern; it must be left out of the list.
    put("DIR.ZYL/x", "");
    PosixFileSystem drive = onDrive(root);
    std::vector<std::string> names = drive.list("*.ZYL");
    // Directory entries come in no fixed order, so they are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.ZYL", "b.zyl"}));
}

TEST_F(PosixFileSystemTest, ReplaceKeepsTheOldFileWholeWhenWritingFails)
{
    put("KEEP.ZYL", "old contents");
    PosixFileSystem drive = onDrive(root);
    // A file size limit makes the write fail half-way, for root too.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, the write
    // fails with an error that the code under test can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Lowers the soft limit alone; the hard limit stays, so even an ordinary user can raise it
    // again. Of the 100000 bytes at most 4 can be written.
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const std::optional<FailureCode> code = codeOf([&] { drive.replaceFile("KEEP.ZYL", std::string(100000, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the signal action belong to the whole process, so both are restored before the
    // checks below can fail or print.
    std::signal(SIGXFSZ, previous);

    EXPECT_NE(code, std::nullopt);
    EXPECT_EQ(get("KEEP.ZYL"), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(PosixFileSystemTest, ReplaceLeavesNoTemporaryAndKeepsThePermissions)
{
    put("KEEP.ZYL", "old");
    // Mode 0640 differs from the 0644 a new file usually gets under umask 022 and from the 0600 of
    // mkstemp, so it survives only if it is carried over to the replacement.
    fs::permissions(root / "KEEP.ZYL", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    PosixFileSystem drive = onDrive(root);
    drive.replaceFile("KEEP.ZYL", "new\r\n");
    EXPECT_EQ(get("KEEP.ZYL"), "new\r\n");
    EXPECT_EQ(fs::status(root / "KEEP.ZYL").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST_F(PosixFileSystemTest, ReplaceBreaksAHardLinkAndKeepsTheOwner)
{
    put("KEEP.ZYL", "old");
    fs::create_hard_link(root / "KEEP.ZYL", root / "OTHER.ZYL");
    const bool superuser = ::geteuid() == 0;
    // As the superuser the file is given to another owner, and stays theirs.
    const uid_t owner = superuser ? 65534 : ::geteuid();
    // An ordinary user may not give files away, so then the ids are the caller's own and the chown
    // below changes nothing but still succeeds.
    const gid_t group = superuser ? 65534 : ::getegid();
    ASSERT_EQ(::chown((root / "KEEP.ZYL").c_str(), owner, group), 0);
    struct stat before {};
    ASSERT_EQ(::stat((root / "KEEP.ZYL").c_str(), &before), 0);
    PosixFileSystem drive = onDrive(root);
    drive.replaceFile("KEEP.ZYL", "new contents");

    // The name written to is a new file (renamed into place, so no reader
    // ever saw it cut short); the other name keeps the old one whole.
    struct stat st {};
    ASSERT_EQ(::stat((root / "KEEP.ZYL").c_str(), &st), 0);
    // OTHER.ZYL still holds the old inode, so its number cannot have been reused for the new file
    // and the comparison is reliable.
    EXPECT_NE(st.st_ino, before.st_ino);
    EXPECT_EQ(st.st_nlink, 1u);
    EXPECT_EQ(st.st_uid, owner);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(get("KEEP.ZYL"), "new contents");
    EXPECT_EQ(get("OTHER.ZYL"), "old");
    EXPECT_EQ(fs::hard_link_count(root / "OTHER.ZYL"), 1u);
    // Two entries are the two names themselves; a third would be a temporary left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2);
}

TEST_F(PosixFileSystemTest, NamesAsLongAsTheFileSystemAllowsAreReplaced)
{
    PosixFileSystem drive = onDrive(root);
    // 255 bytes is the longest name common Linux file systems take. A temporary named by adding
    // even one character to such a name could not be created.
    for (std::size_t length : {248u, 250u, 255u}) {
        const std::string name = std::string(length - 4, 'N') + ".ZYL";
        drive.replaceFile(name, "contents");
        // The first call creates the file and this one replaces it, so both paths meet the long
        // name.
        drive.replaceFile(name, "replaced");
        EXPECT_EQ(get(name), "replaced") << length;
        fs::remove(root / name);
    }
}

TEST_F(PosixFileSystemTest, FailuresCarryTheirCodes)
{
    put("SUB/X.ZYL", "");
    PosixFileSystem drive = onDrive(root);
    EXPECT_EQ(codeOf([&] { drive.readFile("MISSING.ZYL"); }), FailureCode::FileNotFound);
    // A missing folder is told apart from a missing file in a folder that exists, as in the line
    // above.
    EXPECT_EQ(codeOf([&] { drive.readFile("NODIR\\X.ZYL"); }), FailureCode::PathNotFound);
    EXPECT_EQ(codeOf([&] { drive.readFile("*.ZYL"); }), FailureCode::BadFilename);
    // Removing by pattern is refused outright instead of deleting whatever matches.
    EXPECT_EQ(codeOf([&] { drive.remove("*.ZYL"); }), FailureCode::BadFilename);
    EXPECT_EQ(codeOf([&] { drive.readFile("SUB"); }), FailureCode::PathFileAccessError);
    EXPECT_EQ(codeOf([&] { drive.remove("MISSING.ZYL"); }), FailureCode::FileNotFound);
    // onDrive maps C: and nothing else, so A: has no folder behind it.
    EXPECT_EQ(codeOf([&] { drive.readFile("A:X.ZYL"); }), FailureCode::DeviceUnavailable);
}

TEST_F(PosixFileSystemTest, RemoveRenameAndAppend)
{
    put("OLD.ZYL", "data");
    put("OTHER.ZYL", "other");
    PosixFileSystem drive = onDrive(root);
    // The target is looked up without regard to case as well, so other.zyl collides with OTHER.ZYL
    // and neither file is touched.
    EXPECT_EQ(codeOf([&] { drive.rename("OLD.ZYL", "other.zyl"); }), FailureCode::FileAlreadyExists);
    EXPECT_EQ(get("OTHER.ZYL"), "other");
    drive.rename("old.zyl", "NEW.ZYL");
    EXPECT_EQ(get("NEW.ZYL"), "data");
    EXPECT_FALSE(fs::exists(root / "OLD.ZYL"));
    drive.appendFile("NEW.ZYL", "+more");
    // Appending to a name that does not exist creates the file.
    drive.appendFile("LOG.TXT", "first");
    EXPECT_EQ(get("NEW.ZYL"), "data+more");
    EXPECT_EQ(get("LOG.TXT"), "first");
    drive.remove("new.zyl");
    EXPECT_FALSE(fs::exists(root / "NEW.ZYL"));
}

TEST_F(PosixFileSystemTest, DirectoriesStayOnTheDrive)
{
    put("Data/Old/X.ZYL", "x");
    PosixFileSystem drive = onDrive(root);
    EXPECT_EQ(drive.currentDrive(), 'C');
    EXPECT_EQ(drive.currentDirectory(), "\\");
    drive.changeDirectory("DATA\\OLD");
    // The directory is reported in the spelling found on disk, not as it was typed.
    EXPECT_EQ(drive.currentDirectory(), "\\Data\\Old");
    EXPECT_EQ(drive.readFile("X.ZYL"), "x");
    drive.changeDirectory("..");
    EXPECT_EQ(drive.currentDirectory(), "\\Data");
    EXPECT_EQ(drive.readFile("OLD\\X.ZYL"), "x");
    EXPECT_EQ(drive.readFile("\\DATA\\OLD\\X.ZYL"), "x");
    drive.changeDirectory("C:\\");
    EXPECT_EQ(drive.currentDirectory(), "\\");
    drive.changeDirectory("c:data");
    EXPECT_EQ(drive.currentDirectory(), "\\Data");
    // A bare drive letter goes to that drive's root here, from \Data back to \.
    drive.changeDirectory("C:");
    EXPECT_EQ(drive.currentDirectory(), "\\");
    EXPECT_EQ(codeOf([&] { drive.changeDirectory(".."); }), FailureCode::PathNotFound);
    EXPECT_EQ(codeOf([&] { drive.changeDirectory("NOWHERE"); }), FailureCode::PathNotFound);
    EXPECT_EQ(codeOf([&] { drive.changeDirectory("DATA\\OLD\\X.ZYL"); }), FailureCode::PathNotFound);
    EXPECT_EQ(codeOf([&] { drive.changeDirectory("A:"); }), FailureCode::DeviceUnavailable);
    // None of the four refused changes above may have moved the current directory.
    EXPECT_EQ(drive.currentDirectory(), "\\");
}

TEST_F(PosixFileSystemTest, DriveCIsTheLinuxRootAndTheProgramStartsInTheWorkingFolder)
{
    put("Work/Data/X.ZYL", "x");
    // Without a drive map, C: covers the whole host tree and the given folder is merely where the
    // program starts.
    PosixFileSystem drive(root / "Work");
    EXPECT_EQ(drive.currentDrive(), 'C');
    EXPECT_EQ(drive.hostDirectory(), fs::canonical(root / "Work"));
    std::string expected;
    // Builds the drive's view of the host path part by part: /tmp/t/Work would become \tmp\t\Work.
    // The canonical path is used because the temporary folder may lie behind a symbolic link.
    for (const fs::path& part : fs::canonical(root / "Work").relative_path())
        expected += "\\" + part.string();
    EXPECT_EQ(drive.currentDirectory(), expected);
    EXPECT_EQ(drive.readFile("data/x.zyl"), "x");
    drive.changeDirectory("\\");
    EXPECT_EQ(drive.currentDirectory(), "\\");
    EXPECT_EQ(drive.hostDirectory(), fs::path("/"));
    drive.changeDirectory(expected + "/DATA");  // either separator, any case
    EXPECT_EQ(drive.readFile("X.ZYL"), "x");
}

TEST_F(PosixFileSystemTest, MappedDrivesKeepTheirOwnDirectories)
{
    put("usb/Sub/U.ZYL", "u");
    put("work/W.ZYL", "w");
    // C: is the start folder itself, so C: is current and at its root, while A: starts at the root
    // of usb.
    PosixFileSystem drive(root / "work", {{'C', root / "work"}, {'A', root / "usb"}});
    EXPECT_EQ(drive.currentDrive(), 'C');
    drive.changeDrive('a');
    EXPECT_EQ(drive.currentDrive(), 'A');
    EXPECT_EQ(drive.currentDirectory(), "\\");
    drive.changeDirectory("SUB");
    EXPECT_EQ(drive.readFile("U.ZYL"), "u");
    EXPECT_EQ(drive.readFile("C:W.ZYL"), "w");  // the current directory of C:
    drive.changeDrive('C');
    EXPECT_EQ(drive.readFile("A:U.ZYL"), "u");  // A: still in SUB
    drive.changeDirectory("A:\\");              // changes A:'s directory, not the drive
    EXPECT_EQ(drive.currentDrive(), 'C');
    // U.ZYL lies in Sub, and A: is now back at its root, so the same name that worked before is
    // not found.
    EXPECT_EQ(codeOf([&] { drive.readFile("A:U.ZYL"); }), FailureCode::FileNotFound);
    EXPECT_EQ(codeOf([&] { drive.changeDrive('B'); }), FailureCode::DeviceUnavailable);
    EXPECT_EQ(codeOf([&] { drive.readFile("B:U.ZYL"); }), FailureCode::DeviceUnavailable);
    EXPECT_FALSE(drive.fileExists("B:U.ZYL"));  // searched, a drive that is not there holds nothing
    EXPECT_TRUE(drive.list("B:*.ZYL").empty());
    EXPECT_EQ(drive.currentDrive(), 'C');
    // A mapped folder that has gone is no drive to change to.
    fs::remove_all(root / "usb");
    EXPECT_NE(codeOf([&] { drive.changeDrive('A'); }), std::nullopt);
    EXPECT_EQ(drive.currentDrive(), 'C');
}

TEST_F(PosixFileSystemTest, ADirectoryThatMayNotBeEnteredIsRefused)
{
    // Root enters every directory, so the change is tried as another user.
    put("locked/X.ZYL", "x");
    // The other user must be able to pass through the temporary folder, or the refusal would not
    // come from locked itself.
    fs::permissions(root, fs::perms::all);
    fs::permissions(root / "locked", fs::perms::owner_all);
    if (::geteuid() != 0 && ::access((root / "locked").c_str(), X_OK) == 0)
        GTEST_SKIP() << "the owner may enter its own directory";
    // Giving up root with setuid cannot be undone, so it happens in a child and the test process
    // keeps its rights. The child leaves with _exit, which runs no destructors, so the shared
    // temporary folder is not deleted under the parent.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && ::setuid(65534) != 0)
            ::_exit(2);
        // Exit code 2 above means the user could not be changed; 0 and 1 below tell whether the
        // refusal was right and the directory unchanged.
        PosixFileSystem drive = onDrive(root);
        ::_exit(codeOf([&] { drive.changeDirectory("LOCKED"); }) == FailureCode::PathNotFound &&
                        drive.currentDirectory() == "\\"
                    ? 0
                    : 1);
    }
    // Stays -1 if waitpid fails, which does not count as a normal exit, so the check below then
    // fails.
    int status = -1;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(PosixFileSystemTest, FreeSpaceAndMemoryAreReported)
{
    PosixFileSystem drive = onDrive(root);
    // f_bavail counts blocks of f_frsize bytes open to ordinary users; the product is taken in
    // double so that large disks cannot overflow it.
    struct statvfs info {};
    ASSERT_EQ(::statvfs(root.c_str(), &info), 0);
    // The true figure in bytes, however many blocks the disk has free; the
    // other tests write meanwhile, so it is compared within 256 MiB.
    const double expected = static_cast<double>(info.f_bavail) * static_cast<double>(info.f_frsize);
    EXPECT_NEAR(static_cast<double>(drive.freeDiskSpace()), expected, 256.0 * 1024 * 1024);
    EXPECT_GT(drive.freeMemory(), 0u);
}

}  // namespace
}  // namespace zyl
