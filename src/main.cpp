// The command line: picks the front-end (window, terminal, headless or a
// batch verb),
// builds the one machine on it and hands the machine to the program.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ProgramEnd.h"
#include "platform/headless/Headless.h"
#include "platform/posix/ModuleVectorDocuments.h"
#include "platform/posix/NewFileMask.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixPorts.h"
#include "platform/posix/PtyCommandProcessor.h"
#include "platform/posix/StandardOutput.h"
#include "platform/posix/TerminalStreams.h"
#include "platform/posix/UnavailableDevices.h"
#ifdef ZYL_BROWSER_PAGE
#include "platform/web/WebFrontEnd.h"
#else
#include "platform/posix/WindowModuleLoader.h"
#endif
#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserShell.h"
#endif
#include "printers/StreamDocument.h"
#include "shell/BatchVerbs.h"
#include "shell/CommandLine.h"
#include "shell/ErrorBox.h"
#include "shell/Program.h"
#include "shell/Usage.h"

// Where the README is installed; the browser's build has no such folder.
#ifndef ZYL_DOC_DIR
#define ZYL_DOC_DIR "/usr/share/doc/velmaris"
#endif

namespace {

// The exit status when an invalid_argument reaches main, such as for a key script that cannot be
// read or a drive folder that does not exist.
constexpr int exitRefused = 2;

// The error box's line for exhausted memory, told without taking any.
void tellOutOfMemory()
{
    std::fprintf(stderr, "zyl: ERROR # %d : %s\n", zyl::failureNumber(zyl::FailureCode::OutOfMemory),
                 zyl::failureText(zyl::FailureCode::OutOfMemory));
}

// A browser tab grows its memory as it is needed and sets no limit on it.
#ifndef __EMSCRIPTEN__
// Made before every other object of the program: where not even this much
// memory is left, the tables made before main could not be built, nor the
// memory kept in which a failure is raised, and the program would abort.
// It ends with the error box's line instead. The stack is grown to the
// depth the program may reach while that memory is still there: a stack
// that cannot grow later, under a limit of memory, is a crash.
struct RoomToStart {
    static constexpr std::size_t bytes = std::size_t{1} << 20;
    static constexpr std::size_t stackBytes = std::size_t{512} << 10;
    RoomToStart()
    {
        void* room = std::malloc(bytes);
        if (!room) {
            tellOutOfMemory();
            std::_Exit(zyl::exitAborted);
        }
        std::free(room);
        deepest = growStack();
    }
    [[gnu::noinline]] static char growStack()
    {
        volatile char depth[stackBytes];
        for (std::size_t i = 0; i < stackBytes; i += 4096)
            depth[i] = 0;
        return depth[0];
    }
    char deepest = 0;
};
__attribute__((init_priority(101))) const RoomToStart roomToStart;
#endif

// What a front-end puts beside the screen: the keyboard, the tones and the
// clock, for as long as the run lasts.
class Console {
public:
    virtual ~Console() = default;
    virtual zyl::Keyboard& keyboard() = 0;
    virtual zyl::Tones& tones() = 0;
    virtual zyl::Clock& clock() = 0;
    // After the program returned: the last snapshot of a key script.
    virtual void finish() {}
};

// A live front-end's: the window, the terminal or the page.
class LiveConsole : public Console {
public:
    explicit LiveConsole(std::unique_ptr<zyl::LiveFrontEnd> frontEnd) : frontEnd_(std::move(frontEnd)) {}
    zyl::Keyboard& keyboard() override { return *frontEnd_; }
    zyl::Tones& tones() override { return *frontEnd_; }
    zyl::Clock& clock() override { return *frontEnd_; }

private:
    std::unique_ptr<zyl::LiveFrontEnd> frontEnd_;
};

// The keys of a script on a virtual clock; tones and snapshots go to the
// snapshot folder when there is one.
class ScriptConsole : public Console {
public:
    ScriptConsole(const zyl::Screen& screen, std::vector<zyl::ScriptStep> steps, const std::string& snapDir,
                  const std::optional<std::string>& start)
        : clock_(start), tones_(clock_, snapDir.empty() ? "" : snapDir + "/sound.log"),
          keyboard_(std::move(steps), screen, snapDir)
    {}
    zyl::Keyboard& keyboard() override { return keyboard_; }
    zyl::Tones& tones() override { return tones_; }
    zyl::Clock& clock() override { return clock_; }
    void finish() override { keyboard_.writeEndSnapshot(); }

private:
    zyl::VirtualClock clock_;
    zyl::SoundLog tones_;
    zyl::ScriptKeyboard keyboard_;
};

std::string readKeyScript(const std::string& file)
{
    // "-" takes the script from standard input, read to its end before the program starts.
    if (file == "-")
        return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    // A folder is caught here because opening one as a stream can succeed on Linux and then read
    // as an empty script. With the error code a missing path does not throw; it fails at the open
    // below.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        throw std::invalid_argument("key script " + file + " is a folder");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::invalid_argument("cannot read key script " + file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The live front-end's console, or null and the reason told, as "cannot what".
std::unique_ptr<Console> openLive(std::unique_ptr<zyl::LiveFrontEnd> frontEnd, const std::string& what,
                                  const std::string& whyNot)
{
    if (!frontEnd) {
        std::cerr << "zyl: cannot " << what << ": " << whyNot
                  << " (use zyl --headless --keys FILE to run without one)\n";
        return nullptr;
    }
    return std::make_unique<LiveConsole>(std::move(frontEnd));
}

std::unique_ptr<Console> openTerminal(zyl::LiveFrontEnds& live, zyl::Screen& screen, const zyl::CommandLine& cl)
{
    std::string whyNot;
    auto terminal = live.openTerminal(screen, cl.frontEnd.graphics.value_or(""), whyNot);
    return openLive(std::move(terminal), "run in the terminal", whyNot);
}

// Plain zyl: a window, or over a connection without a display the terminal
// it was started in.
std::unique_ptr<Console> openWindow(zyl::LiveFrontEnds& live, zyl::Screen& screen, const zyl::CommandLine& cl)
{
    if (live.terminalInsteadOfWindow())
        return openTerminal(live, screen, cl);
    std::string whyNot;
    auto window = live.openWindow(screen, whyNot);
    return openLive(std::move(window), "open a window", whyNot);
}

std::unique_ptr<Console> openKeyScript(zyl::LiveFrontEnds&, zyl::Screen& screen, const zyl::CommandLine& cl)
{
    auto steps = zyl::parseKeyScript(readKeyScript(*cl.frontEnd.keysFile));
    const std::string snapDir = cl.frontEnd.snapDir.value_or("");
    if (!snapDir.empty())
        zyl::prepareSnapshotFolder(snapDir);
    return std::make_unique<ScriptConsole>(screen, std::move(steps), snapDir, cl.frontEnd.clock);
}

// A batch verb runs with no keys at all.
std::unique_ptr<Console> openNoKeys(zyl::LiveFrontEnds&, zyl::Screen& screen, const zyl::CommandLine& cl)
{
    return std::make_unique<ScriptConsole>(screen, std::vector<zyl::ScriptStep>{}, "", cl.frontEnd.clock);
}

// What runs on the machine, with what it is given besides.
struct Run {
    zyl::Machine& machine;
    const zyl::CommandLine& cl;
    const std::string& startDatafile;  // of zyl FILE.ZYL
    zyl::VectorDocuments& documents;
};

int runTheProgram(const Run& run) { return zyl::runProgram(run.machine, run.cl.programArgument, run.startDatafile); }

int runTheVerb(const Run& run)
{
    zyl::BatchRun batch{run.machine,
                        run.documents,
                        std::cout,
                        std::cerr,
                        std::cin,
                        zyl::standardOutputIsTerminal(),
                        zyl::standardErrorIsTerminal()};
    return zyl::runBatchCommand(batch, run.cl);
}

// A front-end: its console (null when it cannot open, the reason told); for
// one that a user works at, how the DOS shell paces its output, Escape of
// its keyboard stopping a slow printer job (none: no shell, no keys); and
// what runs on the machine.
struct FrontEnd {
    zyl::CommandLine::Mode mode;
    std::unique_ptr<Console> (*open)(zyl::LiveFrontEnds&, zyl::Screen&, const zyl::CommandLine&);
    std::optional<zyl::PtyCommandProcessor::Pacing> user;
    int (*run)(const Run&);
};

const FrontEnd frontEnds[] = {
    {zyl::CommandLine::Mode::Window, openWindow, zyl::PtyCommandProcessor::Pacing::Live, runTheProgram},
    {zyl::CommandLine::Mode::Terminal, openTerminal, zyl::PtyCommandProcessor::Pacing::Live, runTheProgram},
    {zyl::CommandLine::Mode::Headless, openKeyScript, zyl::PtyCommandProcessor::Pacing::Scripted, runTheProgram},
    {zyl::CommandLine::Mode::Batch, openNoKeys, std::nullopt, runTheVerb},
};

// The folder the program works in: the datafile's own for zyl FILE.ZYL, as
// if it had been started there, else the folder it was started in. Only the
// program's drive and ports move there; the paths of the options still mean
// what they meant where the command was typed.
std::filesystem::path workingFolder(const zyl::CommandLine& cl)
{
    if (!cl.datafile)
        return std::filesystem::current_path();
    return std::filesystem::absolute(*cl.datafile).parent_path();
}

// The name of the datafile of zyl FILE.ZYL as a user would type it; empty
// without one.
std::string startDatafile(const zyl::CommandLine& cl)
{
    if (!cl.datafile)
        return {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*cl.datafile, ec))
        throw std::invalid_argument("no datafile " + *cl.datafile);
    std::string name = std::filesystem::path(*cl.datafile).stem().string();
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// C: is the Linux root; --drive maps more letters (or C: elsewhere).
zyl::PosixFileSystem::DriveMap driveMap(const zyl::CommandLine& cl)
{
    zyl::PosixFileSystem::DriveMap drives{{'C', "/"}};
    for (const auto& [letter, folder] : cl.frontEnd.drives) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            throw std::invalid_argument("--drive " + std::string(1, letter) + "=" + folder + ": no such folder");
        drives[letter] = std::filesystem::absolute(folder);
    }
    return drives;
}

// The printer ports: ZYL_PORT_<NAME> of the environment, then --port. A
// target ending in .pdf, .svg or .png gets each job drawn by the renderer.
// In the page, where a printer stream is of no use to its user, a port with
// no target draws each job as a picture, LPT1-0001.PNG, ...
zyl::PosixOutputPorts printerPorts(const zyl::CommandLine& cl, zyl::JobRenderer& renderer)
{
    zyl::PortTargets targets = zyl::portTargetsFromEnvironment();
    for (const auto& [name, target] : cl.frontEnd.portTargets)
        targets[name] = target;
#ifdef ZYL_BROWSER_PAGE
    for (std::string_view port : zyl::portNames)
        targets.try_emplace(std::string(port), std::string(port) + ".PNG");
#endif
    return zyl::PosixOutputPorts(targets, workingFolder(cl), zyl::portTimeoutSeconds, &renderer);
}

// The DOS shell of the host: the user's shell in a pseudo-terminal. A
// browser tab has none; the program says so when it is asked for.
std::unique_ptr<zyl::CommandProcessor> hostShell(const zyl::PosixFileSystem& files,
                                                 zyl::PtyCommandProcessor::Pacing pacing)
{
#ifdef __EMSCRIPTEN__
    (void)files;
    (void)pacing;
    return std::make_unique<zyl::BrowserShell>();
#else
    return std::make_unique<zyl::PtyCommandProcessor>(files, pacing);
#endif
}

// The one place a machine is built: the front-end's console on the screen,
// the files, the printer ports and the DOS shell of the host.
int runOn(const FrontEnd& frontEnd, const zyl::CommandLine& cl)
{
    const std::string datafile = startDatafile(cl);
    zyl::Screen screen(cl.frontEnd.adapter);
#ifdef ZYL_BROWSER_PAGE
    zyl::PageFrontEnds live;
#else
    zyl::ModuleFrontEnds live;
#endif
    const std::unique_ptr<Console> console = frontEnd.open(live, screen, cl);
    if (!console)
        return zyl::exitAborted;
    zyl::PosixFileSystem files(workingFolder(cl), driveMap(cl));
    zyl::ModuleVectorDocuments documents;
    zyl::StreamJobRenderer renderer(documents, cl.frontEnd.paper);
    zyl::PosixOutputPorts ports = printerPorts(cl, renderer);
    std::unique_ptr<zyl::CommandProcessor> dosShell;
    if (frontEnd.user) {
        ports.stopOnEscapeFrom(console->keyboard());
        dosShell = hostShell(files, *frontEnd.user);
    } else {
        dosShell = std::make_unique<zyl::UnavailableDevices>();
    }
    zyl::Machine machine{screen, console->keyboard(), console->tones(), console->clock(), files, ports, *dosShell};
    const int status = frontEnd.run({machine, cl, datafile, documents});
    console->finish();
    return status;
}

}  // namespace

// A run that writes to standard output ends with its status only when
// every byte went out; else with 1 and the error.
int writtenOut(int status)
{
    if (const auto error = zyl::closeStandardOutput()) {
        std::cerr << "zyl: cannot write standard output: " << *error << '\n';
        return 1;
    }
    return status;
}

int main(int argc, char** argv)
{
    zyl::holdStandardOutput();
    zyl::useTheUsualFileMaskInTheBrowser();
    try {
        const zyl::CommandLine cl = zyl::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (cl.mode == zyl::CommandLine::Mode::Help || cl.mode == zyl::CommandLine::Mode::Version ||
            cl.mode == zyl::CommandLine::Mode::Batch)
            zyl::checkStandardOutput();
        if (cl.mode == zyl::CommandLine::Mode::Help) {
            std::cout << (cl.verb ? zyl::verbUsageText(*cl.verb) : zyl::usageText(ZYL_DOC_DIR "/README.md"));
            return writtenOut(0);
        }
        if (cl.mode == zyl::CommandLine::Mode::Version) {
            std::cout << zyl::versionText(ZYL_VERSION);
            return writtenOut(0);
        }
        for (const FrontEnd& frontEnd : frontEnds)
            if (frontEnd.mode == cl.mode)
                return cl.mode == zyl::CommandLine::Mode::Batch ? writtenOut(runOn(frontEnd, cl)) : runOn(frontEnd, cl);
    } catch (const std::invalid_argument& e) {
        std::cerr << "zyl: " << e.what() << '\n';
        return exitRefused;
    } catch (const zyl::ProgramEnd& end) {
        // A batch verb has no keys: should one wait for a key, its run ends
        // as a script that ran out.
        return end.status;
    } catch (const std::bad_alloc&) {
        // Memory ran out outside every handler (making the screen, or
        // telling a failure).
        tellOutOfMemory();
        return zyl::exitAborted;
    }
    return 0;
}
