// Every path that writes, failed at each of its operations in turn: the
// program ends in the error box with the failure's code (a batch command
// with the error box's line), and the folder holds exactly what it held
// when the failure came: no file half-written or lost, no temporary file.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/headless/Headless.h"
#include "platform/headless/KeyScript.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixPorts.h"
#include "platform/posix/UnavailableDevices.h"
#include "shell/BatchJob.h"
#include "shell/BatchPlot.h"
#include "shell/ErrorBox.h"
#include "shell/Program.h"
#include "support/FailingFileSystem.h"
#include "support/RunZyl.h"
#include "support/SessionFolder.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;
using test::FailureSchedule;
using test::folderContents;

// The PNG alone is written: no PDF or SVG document is asked for.
class NoDocuments : public VectorDocuments {
public:
    std::unique_ptr<VectorDocument> create(VectorFormat) override { throw Failure(FailureCode::Unexpected); }
};

struct Outcome {
    int status = -1;
    std::string errorLine;  // of the error box, empty when it was not shown
    std::string err;        // of a batch command
};

enum class Fails { Files, Ports };

// One session of keys in a fresh folder, the given operation failing.
struct Injection {
    Injection(Fails failing, int failAt, FailureCode code) : what(failing), failAt_(failAt), code_(code) {}
    Fails what;
    int failAt_;
    FailureCode code_;
    test::SessionFolder folder;
    FailureSchedule files{what == Fails::Files ? failAt_ : 0, code_, folder.dir.path};
    FailureSchedule ports{what == Fails::Ports ? failAt_ : 0, code_, folder.dir.path};

    FailureSchedule& schedule() { return what == Fails::Files ? files : ports; }

    Outcome session(const std::string& keys)
    {
        PosixFileSystem posix(folder.dir.path);
        test::FailingFileSystem failing(posix, files);
        PosixOutputPorts realPorts({}, folder.dir.path);
        test::FailingPorts failingPorts(realPorts, ports);
        Screen screen;
        VirtualClock clock(std::string("12-22-2026 10:00:00"));
        SoundLog tones(clock, "");
        ScriptKeyboard script(parseKeyScript(keys), screen, "");
        test::EscapeTheErrorBox keyboard(script, screen);
        UnavailableDevices devices;
        Machine machine{screen, keyboard, tones, clock, failing, failingPorts, devices};
        Outcome o;
        o.status = runProgram(machine, "");
        o.errorLine = keyboard.errorLine;
        return o;
    }

    Outcome plot(const std::string& name)
    {
        PosixFileSystem posix(folder.dir.path);
        test::FailingFileSystem failing(posix, files);
        Screen screen;
        VirtualClock clock(std::string("12-22-2026 10:00:00"));
        SoundLog tones(clock, "");
        ScriptKeyboard keyboard({}, screen, "");
        UnavailableDevices devices;
        Machine machine{screen, keyboard, tones, clock, failing, devices, devices};
        std::ostringstream out, err;
        // The picture is a host path: give it inside the folder.
        NoDocuments documents;
        const PictureTargets pictures{
            {(folder.dir.path / (name + ".png")).string(), {}, {}}, Paper{}, false, documents, {}};
        Outcome o;
        PlotSource source;
        source.name = name;
        o.status = runBatchVerb(err, [&] { return runBatchPlot(machine, source, pictures, out, err); });
        o.err = err.str();
        return o;
    }
};

struct WritePath {
    const char* name;
    Fails what;
    std::string keys;  // empty: the batch plot of RAW
};

std::ostream& operator<<(std::ostream& os, const WritePath& p) { return os << p.name; }

// From the title screen into the management menu.
const std::string management = "x1";
const std::string plotRaw = "x3RAW{ENTER}4" + test::repeatKeys("{ENTER}", 16) + "Y{ENTER}";

const WritePath writePaths[] = {
    {"SaveBeforeAPlot", Fails::Files, plotRaw + "{ESC}"},
    {"ConfigurationForm", Fails::Files, "x2{ENTER}4{F10}"},
    {"PictureOfZylPlot", Fails::Files, ""},
    {"Import", Fails::Files, management + "7in.csv{ENTER}new{ENTER}{ENTER}2{ENTER}"},
    {"Export", Fails::Files, management + "8raw{ENTER}out.csv{ENTER}"},
    {"Condense", Fails::Files, management + "0many.csv{ENTER}{ENTER}{ENTER}"},
    {"Transform", Fails::Files, management + "9raw{ENTER}raw{ENTER}y{ENTER}1{ENTER}2{ENTER}1{ENTER}"},
    {"Copy", Fails::Files, management + "6RAW{ENTER}COPY{ENTER}"},
    {"Rename", Fails::Files, management + "5FREQ{ENTER}MOVED{ENTER}"},
    {"Delete", Fails::Files, management + "4five{ENTER}y{ENTER}"},
    {"EditorSave", Fails::Files, management + "1RAW{ENTER}5{ENTER}{F10}"},
    {"Printout", Fails::Ports, management + "3raw{ENTER}{BKSP}1{ENTER}y{ENTER}"},
    {"HardCopy", Fails::Ports, plotRaw + "1"},
};

class InjectedFailures : public testing::TestWithParam<WritePath> {
protected:
    Outcome run(Injection& injection)
    {
        const WritePath& p = GetParam();
        return p.keys.empty() ? injection.plot("RAW") : injection.session(p.keys);
    }
};

TEST_P(InjectedFailures, EndInTheErrorBoxWithEveryFileAsItWas)
{
    const WritePath& p = GetParam();
    // The operations of the path when nothing fails; it must write.
    Injection clean(p.what, 0, FailureCode::Unexpected);
    const auto before = folderContents(clean.folder.dir.path);
    run(clean);
    const int operations = clean.schedule().count();
    ASSERT_GT(operations, 0);
    if (p.what == Fails::Files) {
        ASSERT_NE(folderContents(clean.folder.dir.path), before) << "the path wrote nothing";
    }

    int boxes = 0;
    const auto& codes = p.what == Fails::Files ? test::injectedFileFailures : test::injectedPortFailures;
    for (int n = 1; n <= operations; ++n) {
        for (const FailureCode code : codes) {
            Injection injection(p.what, n, code);
            const Outcome o = run(injection);
            ASSERT_TRUE(injection.schedule().failed()) << n;
            const std::string where = "operation " + std::to_string(n) + " (" + injection.schedule().failedOperation() +
                                      ") failing with " + std::to_string(failureNumber(code));
            // A failed job takes the file made for it alone with it.
            auto expected = injection.schedule().atFailure();
            if (p.what == Fails::Ports)
                std::erase_if(expected, [&](const auto& entry) { return !before.count(entry.first); });
            EXPECT_EQ(folderContents(injection.folder.dir.path), expected) << where;
            if (p.keys.empty()) {
                EXPECT_EQ(o.status, 1) << where;
                EXPECT_EQ(o.err.rfind("zyl: " + failureLine(code), 0), 0u) << where << ": " << o.err;
                continue;
            }
            // A failure a dialog answers itself goes on; every other one ends
            // in the box with its own code.
            if (!o.errorLine.empty()) {
                ++boxes;
                EXPECT_EQ(o.status, exitAborted) << where;
                EXPECT_EQ(o.errorLine, failureLine(code)) << where;
            }
        }
    }
    if (!p.keys.empty()) {
        EXPECT_GT(boxes, 0);
    }
    RecordProperty("operations", operations);
}

INSTANTIATE_TEST_SUITE_P(WritePaths, InjectedFailures, testing::ValuesIn(writePaths),
                         [](const testing::TestParamInfo<WritePath>& path) { return std::string(path.param.name); });

}  // namespace
}  // namespace zyl
