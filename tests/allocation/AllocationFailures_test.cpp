// Every batch verb and a short session with the n-th allocation failing,
// for every n up to the allocations of the run, or a seeded sample of them
// where the run makes many: the run ends with the error box's OUT OF
// MEMORY (status 1; in a session the box, left with Escape), and every file
// of the folder is as it was before the run or as the run makes it whole:
// nothing cut short, no temporary file left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <numeric>
#include <ostream>
#include <random>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "allocation/FailingAllocator.h"
#include "platform/Screen.h"
#include "platform/headless/Headless.h"
#include "platform/headless/KeyScript.h"
#include "platform/posix/ModuleVectorDocuments.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixPorts.h"
#include "platform/posix/UnavailableDevices.h"
#include "printers/StreamDocument.h"
#include "shell/BatchVerbs.h"
#include "shell/CommandLine.h"
#include "shell/ErrorBox.h"
#include "shell/Program.h"
#include "support/FailingFileSystem.h"
#include "support/SessionFolder.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;

// Where every n is tried up to this many allocations; above it, this many
// of them, drawn with the seed.
constexpr long mostTried = 300;
constexpr unsigned seed = 20270105;

// Text written into room made before the run, so that what the verb prints
// takes no allocation of its own (as on a terminal or a file).
class FixedRoom : public std::streambuf {
public:
    FixedRoom() { text_.reserve(1 << 20); }
    const std::string& text() const { return text_; }

protected:
    int_type overflow(int_type c) override
    {
        if (c == traits_type::eof() || text_.size() == text_.capacity())
            return traits_type::eof();
        text_.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::string text_;
};

struct Outcome {
    int status = -1;
    std::string said;  // standard error of a verb, the error box's line of a session
};

// What zyl answers to memory that ran out outside every handler.
const Outcome outsideEveryHandler{1, "zyl: " + failureLine(FailureCode::OutOfMemory) + "\n"};

// A batch verb in the folder as zyl runs it, the failAt-th allocation of
// its run failing: @ in its words stands for the folder.
Outcome runVerb(const fs::path& folder, std::vector<std::string> words, long failAt)
{
    for (std::string& w : words)
        if (w[0] == '@')
            w = (folder / w.substr(1)).string();
    FixedRoom out, err;
    std::ostream outStream(&out), errStream(&err);
    std::istringstream in;
    int status = 0;
    test::failAllocation(failAt);
    try {
        const CommandLine cl = parseCommandLine(words);
        Screen screen(cl.frontEnd.adapter);
        ScriptKeyboard keyboard({}, screen, "");
        VirtualClock clock(std::string("12-22-2026 10:00:00"));
        SoundLog tones(clock, "");
        PosixFileSystem files(folder);
        ModuleVectorDocuments documents;
        StreamJobRenderer renderer(documents, a4Paper);
        PosixOutputPorts ports({}, folder, portTimeoutSeconds, &renderer);
        UnavailableDevices noShell;
        Machine machine{screen, keyboard, tones, clock, files, ports, noShell};
        BatchRun run{machine, documents, outStream, errStream, in};
        status = runBatchCommand(run, cl);
    } catch (const std::bad_alloc&) {
        test::stopFailingAllocations();
        return outsideEveryHandler;
    }
    test::stopFailingAllocations();
    return {status, err.text()};
}

// A session of keys in the folder, the failAt-th allocation failing.
Outcome runSession(const fs::path& folder, const std::string& keys, long failAt)
{
    int status = 0;
    std::string errorLine;
    test::failAllocation(failAt);
    try {
        Screen screen;
        ScriptKeyboard script(parseKeyScript(keys), screen, "");
        test::EscapeTheErrorBox keyboard(script, screen);
        VirtualClock clock(std::string("12-22-2026 10:00:00"));
        SoundLog tones(clock, "");
        PosixFileSystem files(folder);
        PosixOutputPorts ports({}, folder);
        UnavailableDevices noShell;
        Machine machine{screen, keyboard, tones, clock, files, ports, noShell};
        status = runProgram(machine, "");
        test::stopFailingAllocations();
        errorLine = keyboard.errorLine;
    } catch (const std::bad_alloc&) {
        test::stopFailingAllocations();
        return {1, failureLine(FailureCode::OutOfMemory)};
    }
    test::stopFailingAllocations();
    return {status, errorLine};
}

struct Path {
    const char* name;
    std::vector<std::string> words;  // of a batch verb
    std::string keys;                // of a session, without words
};

std::ostream& operator<<(std::ostream& os, const Path& p) { return os << p.name; }

const std::string plotRaw = "x3RAW{ENTER}4" + test::repeatKeys("{ENTER}", 16) + "Y{ENTER}";

// zyl stats is left out: its figures go through nlohmann-json's documents,
// whose destructors take memory and may not throw, so that a failure there
// ends the process (std::terminate) in any program that uses them. The
// run under real memory limits (tests/e2e/RunEdges_test.cpp) covers it.
const Path paths[] = {
    {"PlotToPng", {"plot", "RAW", "--png", "@p.png"}, ""},
    {"PlotToPdf", {"plot", "RAW", "--pdf", "@p.pdf"}, ""},
    {"PlotOfCsvToSvg", {"plot", "@IN.CSV", "--svg", "@p.svg"}, ""},
    {"Hardcopy", {"hardcopy", "RAW", "--out", "@h.prn"}, ""},
    {"Listing", {"listing", "RAW", "--out", "@l.txt"}, ""},
    {"Render", {"render", "@JOB.HPG", "--png", "@r.png", "--pdf", "@r.pdf"}, ""},
    {"Import", {"import", "@IN.CSV", "NEW"}, ""},
    {"Export", {"export", "RAW", "@out.csv"}, ""},
    {"Condense", {"condense", "@MANY.CSV", "C"}, ""},
    {"Transform", {"transform", "RAW", "T", "--formula", "1", "--m", "2", "--b", "0"}, ""},
    {"SessionPlotAndHardCopy", {}, plotRaw + "1{ESC}{ESC}{ESC}"},
    {"SessionImport", {}, "x17in.csv{ENTER}new{ENTER}{ENTER}2{ENTER}{ESC}{ESC}"},
};

// A file's bytes, with the time a PDF gives for its making left out: the
// same document made twice differs there alone.
std::string timeless(std::string bytes)
{
    static const std::regex creation(R"(/CreationDate \(D:[^)]*\))");
    return std::regex_replace(bytes, creation, "/CreationDate ()");
}

// The n to try: all up to mostTried, else a sample drawn with the seed,
// the first and the last among it.
std::vector<long> trials(long count)
{
    std::vector<long> all(static_cast<std::size_t>(count));
    std::iota(all.begin(), all.end(), 1L);
    if (count <= mostTried)
        return all;
    std::vector<long> some;
    std::sample(all.begin() + 1, all.end() - 1, std::back_inserter(some), mostTried - 2, std::mt19937(seed));
    some.push_back(1);
    some.push_back(count);
    return some;
}

class AllocationFailures : public testing::TestWithParam<Path> {
protected:
    // A fresh folder, with the printer job that zyl render reads.
    static std::unique_ptr<test::SessionFolder> folder()
    {
        auto f = std::make_unique<test::SessionFolder>();
        test::writeText(f->dir.path / "JOB.HPG", "IN;SP1;PA100,100;PD2000,2000,4000,100;PU;LBVELMARIS\x03;SP0;");
        return f;
    }
    static Outcome run(const fs::path& dir, long failAt)
    {
        const Path& p = GetParam();
        return p.words.empty() ? runSession(dir, p.keys, failAt) : runVerb(dir, p.words, failAt);
    }
};

TEST_P(AllocationFailures, EndInOutOfMemoryWithEveryFileWholeOrAsItWas)
{
    const Path& p = GetParam();
    const auto clean = folder();
    const auto before = test::folderContents(clean->dir.path);
    // What is made once in a process (the first run's statics) is made by
    // a first run: the second counts what every run takes.
    run(folder()->dir.path, 0);
    const Outcome done = run(clean->dir.path, 0);
    const long count = test::allocationsCounted();
    ASSERT_EQ(done.status, p.words.empty() ? exitScriptExhausted : 0) << done.said;
    const auto after = test::folderContents(clean->dir.path);

    const std::string outOfMemory = failureLine(FailureCode::OutOfMemory);
    for (const long n : trials(count)) {
        const auto f = folder();
        const Outcome o = run(f->dir.path, n);
        const std::string where =
            "allocation " + std::to_string(n) + " of " + std::to_string(count) + " (seed " + std::to_string(seed) + ")";
        ASSERT_TRUE(test::allocationFailed()) << where;
        EXPECT_EQ(o.status, 1) << where << ": " << o.said;
        if (p.words.empty())
            EXPECT_EQ(o.said, outOfMemory) << where;
        else
            EXPECT_NE(o.said.find("zyl: " + outOfMemory), std::string::npos) << where << ": " << o.said;
        for (const auto& [name, bytes] : test::folderContents(f->dir.path)) {
            const bool asBefore = before.count(name) && before.at(name) == bytes;
            const bool whole = after.count(name) && timeless(after.at(name)) == timeless(bytes);
            EXPECT_TRUE(asBefore || whole) << where << ": " << name << " is neither as it was nor whole";
        }
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, AllocationFailures, testing::ValuesIn(paths),
                         [](const testing::TestParamInfo<Path>& path) { return std::string(path.param.name); });

}  // namespace
}  // namespace zyl
