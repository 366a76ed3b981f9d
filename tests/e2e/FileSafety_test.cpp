// Files the program replaces or reads, as a user's folder can hold them:
// links, read-only files, FIFOs and devices, names it cannot write. Nothing
// but the file asked for is ever written, a file that may not be written
// stays as it was, and no reader waits for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <filesystem>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using test::copyDatafile;
using test::readText;
using test::runHeadless;
using test::runZyl;
using test::snapshotRows;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

// From the title screen through both plot forms of MIXED to the plot.
const std::string plotMixed = "x3MIXED{ENTER}4" + test::repeatKeys("{ENTER}", 16) + "Y{ENTER}";

// The error line of the box in the snapshot: row 10 inside the frame.
std::string errorBoxLine(const fs::path& dir, const std::string& snap)
{
    const auto rows = snapshotRows(dir / "snaps" / (snap + ".txt"));
    if (rows.size() <= 10)
        return "no snapshot " + snap;
    std::string line = rows[10].substr(21, 39);
    return line.erase(line.find_last_not_of(' ') + 1);
}

std::vector<std::string> entries(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != "snaps")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(FileSafety, ThePictureNeverFollowsALinkPlacedWhereATemporaryFileMightGo)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    writeText(dir.path / "victim.txt", "precious");
    fs::create_symlink("victim.txt", dir.path / "MIXED.png.tmp");
    fs::create_symlink("victim.txt", dir.path / ".MIXED.png.XXXXXX");
    const auto r = runZyl(dir.path, {"plot", "MIXED"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readText(dir.path / "victim.txt"), "precious");
    EXPECT_EQ(test::readPng(dir.path / "MIXED.png").width, 640);
    EXPECT_EQ(entries(dir.path),
              (std::vector<std::string>{".MIXED.png.XXXXXX", "MIXED.ZYL", "MIXED.png", "MIXED.png.tmp", "victim.txt"}));
}

TEST(FileSafety, APictureTargetThatIsNoRegularFileIsRefusedAndStays)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    ASSERT_EQ(::mkfifo((dir.path / "fifo.png").c_str(), 0644), 0);
    fs::create_directory(dir.path / "folder.png");
    std::vector<std::string> targets{"fifo.png", "folder.png"};
    // A device node of its own (the null device), where the machine lets us make one.
    if (::mknod((dir.path / "device.png").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets.push_back("device.png");
    for (const std::string& target : targets) {
        const auto before = fs::symlink_status(dir.path / target).type();
        const auto r = runZyl(dir.path, {"plot", "MIXED", "--png", target});
        EXPECT_EQ(r.status, 1) << target;
        EXPECT_EQ(r.err, "zyl: ERROR # 75 : PATH/FILE ACCESS ERROR (" + target + ": not a regular file)\n");
        EXPECT_EQ(fs::symlink_status(dir.path / target).type(), before) << target;
    }
    EXPECT_EQ(entries(dir.path).size(), 1 + targets.size());  // no temporary file left
}

// A picture replaces a picture of its own kind that an earlier run left;
// any other file of its name stays unless --overwrite.
TEST(FileSafety, APictureReplacesOnlyAPictureOfItsKindUnlessOverwrite)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    ASSERT_EQ(runZyl(dir.path, {"plot", "MIXED"}).status, 0);
    ASSERT_EQ(runZyl(dir.path, {"plot", "MIXED", "--png", "old.png"}).status, 0);
    ASSERT_EQ(runZyl(dir.path, {"plot", "MIXED", "--svg", "old.svg"}).status, 0);
    // A stream of the plotter to render, from the hard copy of HP-GL device 1.
    ASSERT_EQ(runZyl(dir.path, {"hardcopy", "MIXED", "--device", "1", "--out", "plot.hpgl"}).status, 0);
    const struct {
        std::vector<std::string> args;
        std::string target;  // a text file first, unless it is a picture of the earlier runs
        int status;
    } cases[] = {
        {{"plot", "MIXED"}, "MIXED.png", 0},
        {{"plot", "MIXED", "--png", "old.png"}, "old.png", 0},
        {{"plot", "MIXED", "--svg", "old.svg"}, "old.svg", 0},
        {{"plot", "MIXED", "--png", "notes.png"}, "notes.png", 2},
        {{"plot", "MIXED", "--png", "notes.png", "--overwrite"}, "notes.png", 0},
        {{"plot", "MIXED", "--svg", "old.png"}, "old.png", 2},
        {{"render", "plot.hpgl", "--png", "old.png"}, "old.png", 0},
        {{"render", "plot.hpgl", "--png", "notes.png"}, "notes.png", 2},
    };
    for (const auto& c : cases) {
        const bool text = c.target == "notes.png";
        if (text)
            writeText(dir.path / c.target, "precious");
        const std::string before = readText(dir.path / c.target);
        const auto r = runZyl(dir.path, c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
        if (c.status == 2) {
            EXPECT_EQ(r.err, "zyl: " + c.target + " exists and is no picture of this kind (--overwrite replaces it)\n");
            EXPECT_EQ(readText(dir.path / c.target), before) << c.target;
        } else if (text) {
            EXPECT_EQ(readText(dir.path / c.target).substr(1, 3), "PNG");
        }
    }
}

TEST(FileSafety, ReadOnlyDatafileAndConfigurationStayAsTheyWere)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    writeText(dir.path / "ZYL.CFG", test::configurationFile({}));
    const std::string datafile = readText(dir.path / "MIXED.ZYL");
    fs::permissions(dir.path / "MIXED.ZYL", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(dir.path / "ZYL.CFG", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::vector<std::pair<std::string, std::string>> sessions{
        {"plot", plotMixed + "{SNAP box}{ESC}"},
        {"configuration", "x2{ENTER}4{F10}{SNAP box}{ESC}"},
    };
    for (const auto& [what, keys] : sessions) {
        const auto r = runHeadless(dir.path, keys);
        EXPECT_EQ(r.status, 1) << what << r.err;
        EXPECT_EQ(errorBoxLine(dir.path, "box"), "ERROR # 70 : PERMISSION DENIED") << what;
        EXPECT_EQ(readText(dir.path / "MIXED.ZYL"), datafile) << what;
        EXPECT_EQ(readText(dir.path / "ZYL.CFG"), test::configurationFile({})) << what;
        EXPECT_EQ(entries(dir.path), (std::vector<std::string>{"MIXED.ZYL", "ZYL.CFG"})) << what;
    }
}

TEST(FileSafety, ADatafileThatIsALinkIsWrittenThroughItKeepingItsMode)
{
    TempDir dir;
    fs::create_directory(dir.path / "real");
    copyDatafile(dir.path / "real", "MIXED");
    fs::permissions(dir.path / "real/MIXED.ZYL",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("real/MIXED.ZYL", dir.path / "MIXED.ZYL");
    // The plot writes the title typed into the description form.
    const auto r =
        runHeadless(dir.path, "x3MIXED{ENTER}4LINKED{ENTER}" + test::repeatKeys("{ENTER}", 15) + "Y{ENTER}{ESC}");
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir.path / "MIXED.ZYL"));
    EXPECT_EQ(test::fileLines(dir.path / "real/MIXED.ZYL").at(1).rfind("PLOT TITLE:        LINKED", 0), 0u);
    EXPECT_EQ(fs::status(dir.path / "real/MIXED.ZYL").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "real"), fs::directory_iterator()), 1);
}

// A FIFO would block the open for ever: every reader refuses it at once.
TEST(FileSafety, AFifoIsRefusedByEveryReaderWithoutWaiting)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path / "PIPE.ZYL").c_str(), 0644), 0);
    auto r = runHeadless(dir.path, "x3PIPE{ENTER}{SNAP box}{ESC}");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(errorBoxLine(dir.path, "box"), "ERROR # 75 : PATH/FILE ACCESS ERROR");
    r = runZyl(dir.path, {"plot", "PIPE"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zyl: PIPE.ZYL is not a file to read (a folder, a pipe or a device)\n");

    ASSERT_EQ(::mkfifo((dir.path / "ZYL.CFG").c_str(), 0644), 0);
    r = runHeadless(dir.path, "x{SNAP box}{ESC}");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(errorBoxLine(dir.path, "box"), "ERROR # 75 : PATH/FILE ACCESS ERROR");
}

}  // namespace
}  // namespace zyl
