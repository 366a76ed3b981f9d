// The edges of a run: command lines that must be refused, a snapshot that
// cannot be written, names of the batch plot, exhausted memory and
// frequency totals no whole number can hold. Each status has one meaning:
// 0 done, 1 an unexpected failure or no graphics, 2 refused, 3 the script
// ran out, 4 a snapshot or the log of tones could not be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using test::copyDatafile;
using test::readText;
using test::runHeadless;
using test::runZyl;
using test::TempDir;
using test::writeText;
namespace fs = std::filesystem;

TEST(RunEdges, ImpossibleCommandLinesAreRefusedWithStatusTwo)
{
    TempDir dir;
    fs::create_directory(dir.path / "folder");
    writeText(dir.path / "file", "");
    const std::vector<std::vector<std::string>> refused{
        {"--headless", "--keys", "folder"},
        {"--headless", "--keys", "-", "--clock", "02-31-2024 10:00:00"},
        {"--headless", "--keys", "-", "--clock", "02-29-2023 10:00:00"},
        {"--headless", "--keys", "-", "--clock", "04-31-2024 10:00:00"},
        {"--headless", "--keys", "-", "--snap-dir", "file"},
        {"--headless", "--keys", "-", "--snap-dir", "file/below"},
        {"--headless", "--keys", "-", "--snap-dir", "logless"},
    };
    // The tones' log of the snapshot folder cannot be written where a folder has its name.
    fs::create_directories(dir.path / "logless/sound.log");
    for (const auto& args : refused) {
        const auto r = runZyl(dir.path, args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(runZyl(dir.path, {"--headless", "--keys", "-", "--clock", "02-29-2024 10:00:00"}).status, 3);
}

TEST(RunEdges, ASnapshotThatCannotBeWrittenEndsTheRunWithItsOwnStatus)
{
    TempDir dir;
    const std::string longName(300, 'S');
    const auto r = runHeadless(dir.path, "{SNAP " + longName + "}x");
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.err.rfind("zyl: snapshot " + longName + " cannot be written: ", 0), 0u) << r.err;
    // Nothing of the failed snapshot is left behind; the end snapshot is whole.
    for (const auto& e : fs::directory_iterator(dir.path / "snaps"))
        EXPECT_TRUE(e.path().filename() == "sound.log" || fs::file_size(e.path()) > 0) << e.path();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "snaps"), fs::directory_iterator()), 3);
}

TEST(RunEdges, ATonesLogThatCannotBeWrittenEndsTheRunAsAFailedSnapshot)
{
    // The log runs onto a full device: the quit melody's first tone fails.
    TempDir dir;
    fs::create_directory(dir.path / "snaps");
    fs::create_symlink("/dev/full", dir.path / "snaps/sound.log");
    const auto r = runHeadless(dir.path, "x{ESC}y{ENTER}");
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.err, "zyl: snaps/sound.log cannot be written\n");
}

TEST(RunEdges, ThePictureIsNamedAfterTheDatafileItself)
{
    TempDir dir;
    fs::create_directory(dir.path / "sub");
    copyDatafile(dir.path / "sub", "MIXED");
    copyDatafile(dir.path, "MIXED");
    for (const std::string name : {"C:MIXED", "sub\\MIXED", "SUB/MIXED.ZYL"}) {
        const auto r = runZyl(dir.path, {"plot", name});
        EXPECT_EQ(r.status, 0) << name << r.err;
        EXPECT_TRUE(fs::exists(dir.path / "MIXED.png")) << name;
        fs::remove(dir.path / "MIXED.png");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 2) << name;
    }
}

TEST(RunEdges, NoGraphicsEndsTheBatchAsItEndsTheSession)
{
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    const auto r = runZyl(dir.path, {"plot", "MIXED", "--adapter", "none"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "ZYL V3.30 REQUIRES EGA COLOR MONITOR\n");
    EXPECT_EQ(runHeadless(dir.path, "", {"--adapter", "none"}).status, 1);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

// zyl with the words in dir with at most limitBytes of address space; its
// status (128 + the signal that ended it) and standard error.
std::pair<int, std::string> runWithMemoryLimit(const fs::path& dir, const std::vector<std::string>& words,
                                               rlim_t limitBytes)
{
    const fs::path errFile = dir / ".stderr";
    std::vector<std::string> args{ZYL_BINARY};
    args.insert(args.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int out = ::open("/dev/null", O_WRONLY);
        const rlimit limit{limitBytes, limitBytes};
        if (err < 0 || out < 0 || ::dup2(err, 2) < 0 || ::dup2(out, 1) < 0 || ::chdir(dir.c_str()) != 0 ||
            ::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(120);
        ::execv(ZYL_BINARY, argv.data());
        ::_exit(121);
    }
    int ws = 0;
    ::waitpid(pid, &ws, 0);
    const std::string err = readText(errFile);
    fs::remove(errFile);
    return {WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws), err};
}

TEST(RunEdges, ExhaustedMemoryEndsTheBatchWithTheErrorBoxLine)
{
    if (addressSanitizer)
        GTEST_SKIP() << "the address sanitizer's operator new ends the process instead of throwing";
    TempDir dir;
    // A sparse file of 4 GiB: reading it whole needs more than the limit.
    const fs::path huge = dir.path / "HUGE.ZYL";
    writeText(huge, "ZYL V3.30\r\n");
    fs::resize_file(huge, std::uintmax_t{4} << 30);
    const auto [status, err] = runWithMemoryLimit(dir.path, {"plot", "HUGE"}, rlim_t{768} << 20);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "zyl: ERROR # 7 : OUT OF MEMORY\n");
}

// Under any limit of memory a batch verb ends with a status of its own:
// done, failed (out of memory) or refused, or the loader's failure before
// the program starts; never by a signal. A PDF of a long raster is drawn
// by cairo, which crashes where some allocations fail it.
TEST(RunEdges, UnderAnyMemoryLimitABatchVerbEndsWithAStatusOfItsOwn)
{
    if (addressSanitizer)
        GTEST_SKIP() << "the address sanitizer reserves more address space than the limits leave";
#ifdef ZYL_COVERAGE
    GTEST_SKIP() << "the coverage counts are written at exit by a writer that crashes without memory";
#endif
    TempDir dir;
    copyDatafile(dir.path, "MIXED");
    std::string numbers, raster = "\x1B"
                                  "E\x1B*r1A";
    for (int i = 0; i < 3000; ++i)
        numbers += std::to_string(10 + (i * 7919) % 1000 / 100.0) + "\n";
    writeText(dir.path / "BIG.CSV", numbers);
    std::uint32_t bits = 1;
    for (int row = 0; row < 4000; ++row) {
        raster += "\x1B*b90W";
        for (int i = 0; i < 90; ++i) {
            bits = bits * 1664525u + 1013904223u;
            raster += static_cast<char>(bits >> 24);
        }
    }
    writeText(dir.path / "T.PCL", raster + "\x1B*rB\f");
    const std::vector<std::vector<std::string>> verbs{{"condense", "BIG.CSV", "C", "--overwrite"},
                                                      {"import", "BIG.CSV", "I", "--overwrite"},
                                                      {"plot", "MIXED", "--pdf", "p.pdf"},
                                                      {"stats", "MIXED", "--json"},
                                                      {"render", "T.PCL", "--pdf", "t.pdf"}};
    // Not below 6 MB: the program's own code is nearly 4 MB, and under a
    // limit that leaves the dynamic loader no room it dies of a signal
    // before the program starts.
    for (const auto& words : verbs)
        for (const int megabytes : {64, 48, 32, 28, 26, 24, 22, 20, 16, 12, 8, 6}) {
            const auto [status, err] = runWithMemoryLimit(dir.path, words, rlim_t(megabytes) << 20);
            EXPECT_TRUE(status <= 2 || status == 127)
                << words[0] << " under " << megabytes << " MB: status " << status << ": " << err;
        }
}

// A datafile whose dataset 1 holds the frequencies given (class mid-points
// 1, 2, 3, ...) and dataset 2 a few raw values.
std::string frequencyDatafile(const std::vector<std::string>& frequencies)
{
    std::string text = "ZYL V3.30\r\n";
    const std::vector<std::string> description{
        "PLOT TITLE:        TOTALS", "DESCRIPTION #1:    ",    "DESCRIPTION #2:    ",   "SCALE HEADING:     X",
        "USER ID:           qa",     "LSL:               0",   "USL:               10", "LEGEND #1:         %F",
        "LEGEND #2:         raw",    "LEGEND #3:         ",    "LEGEND #4:         ",   "LEGEND #5:         ",
        "NOT USED           ",       "NOT USED           ",    "SCALE MIN:         0",  "SCALE MAX:         10",
        "SCALE DEC PTS:     1",      "SCALE TYPE:        LIN", "NOT USED           "};
    for (const std::string& line : description)
        text += line + "\r\n";
    text += "DATASET #1:        %F\r\n " + std::to_string(2 * frequencies.size()) + " = SAMPLE SIZE\r\n";
    for (std::size_t i = 0; i < frequencies.size(); ++i)
        text += " " + std::to_string(i + 1) + " \r\n" + frequencies[i] + "\r\n";
    text += "DATASET #2:        raw\r\n 4 = SAMPLE SIZE\r\n 4 \r\n 5 \r\n 6 \r\n 5.5 \r\n";
    for (int k = 3; k <= 5; ++k)
        text += "DATASET #" + std::to_string(k) + ":        \r\n 0 = SAMPLE SIZE\r\n";
    return text;
}

// Totals beyond every whole number (negative, infinite, above 2^31) where
// a figure needs the total as a whole number: the C4 correction of the
// statistics row and the fit, the degrees of freedom of the intervals and
// of the comparison. The same overflow failure in every build.
TEST(RunEdges, FrequencyTotalsNoWholeNumberHoldsEndInTheErrorBoxLine)
{
    struct Case {
        std::vector<std::string> frequencies;
        std::vector<test::ConfigurationChange> configuration;
    };
    const std::vector<Case> cases{
        {{" 1", "-5E9", " 1"}, {{16, "Y"}}},
        {{" 1", " 3E9", " 1"}, {{3, "95"}}},
        {{" 1", " 3E38", " 3E38", " 1"}, {{3, "90"}}},
        {{" 1", " 3E9", " 1"}, {{20, "Y"}}},
    };
    TempDir dir;
    for (const Case& c : cases) {
        writeText(dir.path / "TOTALS.ZYL", frequencyDatafile(c.frequencies));
        writeText(dir.path / "ZYL.CFG", test::configurationFile(c.configuration));
        const auto r = runZyl(dir.path, {"plot", "TOTALS"});
        EXPECT_EQ(r.status, 1) << c.frequencies[1] << r.out;
        EXPECT_EQ(r.err, "zyl: ERROR # 6 : UNEXPECTED ERROR\n") << c.frequencies[1];
    }
}

}  // namespace
}  // namespace zyl
