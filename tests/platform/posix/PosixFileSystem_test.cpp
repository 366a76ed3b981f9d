#include "platform/posix/PosixFileSystem.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/Failure.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;

class PosixFileSystemTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() /
               ("zyl-fs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void put(const fs::path& relative, const std::string& contents)
    {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative, std::ios::binary) << contents;
    }
    std::string get(const fs::path& relative)
    {
        std::ifstream in(root / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static int codeOf(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const Failure& f) {
            return f.code();
        }
        return 0;
    }

    fs::path root;
};

TEST_F(PosixFileSystemTest, NamesFallBackToACaseInsensitiveMatch)
{
    put("demo.zyl", "lower");
    PosixFileSystem drive(root);
    EXPECT_TRUE(drive.fileExists("DEMO.ZYL"));
    EXPECT_EQ(drive.readFile("DEMO.ZYL"), "lower");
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
    PosixFileSystem drive(root);
    EXPECT_TRUE(drive.fileExists("*.ZYL"));
    EXPECT_TRUE(drive.fileExists("?.zyl"));
    EXPECT_FALSE(drive.fileExists("??.ZYL"));
    EXPECT_TRUE(drive.fileExists("SUB"));
    EXPECT_TRUE(drive.fileExists("S*"));
    EXPECT_TRUE(drive.fileExists(".HIDDEN"));
    EXPECT_TRUE(drive.fileExists("SUB\\INNER.TXT"));
    EXPECT_FALSE(drive.fileExists("NOPE\\INNER.TXT"));
    EXPECT_FALSE(drive.fileExists("B.ZYL"));
}

TEST_F(PosixFileSystemTest, ListGivesRegularFilesByPatternAsOnDisk)
{
    put("A.ZYL", "");
    put("b.zyl", "");
    put("C.TXT", "");
    put("DIR.ZYL/x", "");
    PosixFileSystem drive(root);
    std::vector<std::string> names = drive.list("*.ZYL");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.ZYL", "b.zyl"}));
}

TEST_F(PosixFileSystemTest, ReplaceKeepsTheOldFileWholeWhenWritingFails)
{
    put("KEEP.ZYL", "old contents");
    PosixFileSystem drive(root);
    // A file size limit makes the write fail half-way, for root too.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    const int code = codeOf([&] { drive.replaceFile("KEEP.ZYL", std::string(100000, 'x')); });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_NE(code, 0);
    EXPECT_EQ(get("KEEP.ZYL"), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);  // no temporary left
}

TEST_F(PosixFileSystemTest, ReplaceLeavesNoTemporaryAndKeepsThePermissions)
{
    put("KEEP.ZYL", "old");
    fs::permissions(root / "KEEP.ZYL", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    PosixFileSystem drive(root);
    drive.replaceFile("KEEP.ZYL", "new\r\n");
    EXPECT_EQ(get("KEEP.ZYL"), "new\r\n");
    EXPECT_EQ(fs::status(root / "KEEP.ZYL").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

TEST_F(PosixFileSystemTest, FailuresCarryTheirCodes)
{
    put("SUB/X.ZYL", "");
    PosixFileSystem drive(root);
    EXPECT_EQ(codeOf([&] { drive.readFile("MISSING.ZYL"); }), FailureCode::FileNotFound);
    EXPECT_EQ(codeOf([&] { drive.readFile("NODIR\\X.ZYL"); }), FailureCode::PathNotFound);
    EXPECT_EQ(codeOf([&] { drive.readFile("*.ZYL"); }), FailureCode::BadFilename);
    EXPECT_EQ(codeOf([&] { drive.remove("*.ZYL"); }), FailureCode::BadFilename);
    EXPECT_EQ(codeOf([&] { drive.readFile("SUB"); }), FailureCode::PathFileAccessError);
    EXPECT_EQ(codeOf([&] { drive.remove("MISSING.ZYL"); }), FailureCode::FileNotFound);
    EXPECT_EQ(codeOf([&] { drive.readFile("A:X.ZYL"); }), FailureCode::DeviceUnavailable);
}

TEST_F(PosixFileSystemTest, RemoveRenameAndAppend)
{
    put("OLD.ZYL", "data");
    put("OTHER.ZYL", "other");
    PosixFileSystem drive(root);
    EXPECT_EQ(codeOf([&] { drive.rename("OLD.ZYL", "other.zyl"); }), FailureCode::FileAlreadyExists);
    EXPECT_EQ(get("OTHER.ZYL"), "other");
    drive.rename("old.zyl", "NEW.ZYL");
    EXPECT_EQ(get("NEW.ZYL"), "data");
    EXPECT_FALSE(fs::exists(root / "OLD.ZYL"));
    drive.appendFile("NEW.ZYL", "+more");
    drive.appendFile("LOG.TXT", "first");
    EXPECT_EQ(get("NEW.ZYL"), "data+more");
    EXPECT_EQ(get("LOG.TXT"), "first");
    drive.remove("new.zyl");
    EXPECT_FALSE(fs::exists(root / "NEW.ZYL"));
}

TEST_F(PosixFileSystemTest, DirectoriesStayOnTheDrive)
{
    put("Data/Old/X.ZYL", "x");
    PosixFileSystem drive(root);
    EXPECT_EQ(drive.currentDrive(), 'C');
    EXPECT_EQ(drive.currentDirectory(), "\\");
    drive.changeDirectory("DATA\\OLD");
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
    drive.changeDirectory("C:");
    EXPECT_EQ(drive.currentDirectory(), "\\");
    EXPECT_EQ(codeOf([&] { drive.changeDirectory(".."); }), FailureCode::PathNotFound);
    EXPECT_EQ(codeOf([&] { drive.changeDirectory("NOWHERE"); }), FailureCode::PathNotFound);
    EXPECT_EQ(codeOf([&] { drive.changeDirectory("DATA\\OLD\\X.ZYL"); }), FailureCode::PathNotFound);
    EXPECT_EQ(codeOf([&] { drive.changeDirectory("A:"); }), FailureCode::DeviceUnavailable);
    EXPECT_EQ(drive.currentDirectory(), "\\");
}

TEST_F(PosixFileSystemTest, FreeSpaceAndMemoryAreReported)
{
    PosixFileSystem drive(root);
    const DiskFree free = drive.freeSpace();
    EXPECT_GT(free.bytesPerSector, 0u);
    EXPECT_GT(free.sectorsPerCluster, 0u);
    EXPECT_GT(drive.freeMemory(), 0u);
}

}  // namespace
}  // namespace zyl
