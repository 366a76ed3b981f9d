// The command line: picks the front-end (window, headless or a batch
// command) and hands the machine to the program.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ProgramEnd.h"
#include "platform/headless/Headless.h"
#include "platform/posix/ModuleVectorDocuments.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixPorts.h"
#include "platform/posix/PtyCommandProcessor.h"
#include "platform/posix/UnavailableDevices.h"
#include "platform/posix/WindowModuleLoader.h"
#include "printers/StreamDocument.h"
#include "shell/BatchDatafile.h"
#include "shell/BatchHardcopy.h"
#include "shell/BatchListing.h"
#include "shell/BatchPlot.h"
#include "shell/BatchRender.h"
#include "shell/CommandLine.h"
#include "shell/Program.h"

namespace {

constexpr int exitRefused = 2;

// The paper of the PDF and SVG pages.
zyl::Paper paperOf(const zyl::CommandLine& cl) { return zyl::paperNamed(cl.paper).value_or(zyl::a4Paper); }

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

// The printer ports: ZYL_PORT_<NAME> of the environment, then --port. A
// target ending in .pdf or .svg gets each job drawn by the renderer.
zyl::PosixOutputPorts printerPorts(const zyl::CommandLine& cl, zyl::JobRenderer& renderer)
{
    zyl::PortTargets targets = zyl::portTargetsFromEnvironment();
    for (const auto& [name, target] : cl.portTargets)
        targets[name] = target;
    return zyl::PosixOutputPorts(targets, workingFolder(cl), zyl::portTimeoutSeconds, &renderer);
}

std::string readKeyScript(const std::string& file)
{
    if (file == "-")
        return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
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

// C: is the Linux root; --drive maps more letters (or C: elsewhere).
zyl::PosixFileSystem::DriveMap driveMap(const zyl::CommandLine& cl)
{
    zyl::PosixFileSystem::DriveMap drives{{'C', "/"}};
    for (const auto& [letter, folder] : cl.drives) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
            throw std::invalid_argument("--drive " + std::string(1, letter) + "=" + folder + ": no such folder");
        drives[letter] = std::filesystem::absolute(folder);
    }
    return drives;
}

int runHeadless(const zyl::CommandLine& cl)
{
    const std::string datafile = startDatafile(cl);
    const auto steps = zyl::parseKeyScript(readKeyScript(*cl.keysFile));
    const std::string snapDir = cl.snapDir.value_or("");
    if (!snapDir.empty())
        zyl::prepareSnapshotFolder(snapDir);
    zyl::Screen screen(cl.adapter);
    zyl::VirtualClock clock(cl.clock);
    zyl::SoundLog tones(clock, snapDir.empty() ? "" : snapDir + "/sound.log");
    zyl::ScriptKeyboard keyboard(steps, screen, snapDir);
    zyl::PosixFileSystem files(workingFolder(cl), driveMap(cl));
    zyl::ModuleVectorDocuments documents;
    zyl::StreamJobRenderer renderer(documents, paperOf(cl));
    zyl::PosixOutputPorts ports = printerPorts(cl, renderer);
    ports.stopOnEscapeFrom(keyboard);
    zyl::PtyCommandProcessor shell(files, zyl::PtyCommandProcessor::Pacing::Scripted);
    zyl::Machine machine{screen, keyboard, tones, clock, files, ports, shell};
    const int status = zyl::runProgram(machine, cl.programArgument, datafile);
    keyboard.writeEndSnapshot();
    return status;
}

// The datafile verbs, and zyl plot.
int runDatafileVerb(zyl::Machine& machine, const zyl::CommandLine& cl, zyl::VectorDocuments& documents)
{
    const zyl::BatchDatafileOptions options{cl.legend, cl.overwrite, cl.datasets, cl.formula, cl.m, cl.b};
    const std::vector<std::string>& f = cl.batchFiles;
    switch (cl.mode) {
    case zyl::CommandLine::Mode::Import: return zyl::runBatchImport(machine, f[0], f[1], options, std::cout, std::cerr);
    case zyl::CommandLine::Mode::Export: return zyl::runBatchExport(machine, f[0], f[1], options, std::cout, std::cerr);
    case zyl::CommandLine::Mode::Condense:
        return zyl::runBatchCondense(machine, f[0], f.size() > 1 ? std::optional(f[1]) : std::nullopt, options,
                                     std::cout, std::cerr);
    case zyl::CommandLine::Mode::Transform:
        return zyl::runBatchTransform(machine, f[0], f[1], options, std::cout, std::cerr);
    default:
        return zyl::runBatchPlot(machine, cl.plotName, {{cl.pngFile, cl.pdfFile, cl.svgFile}, paperOf(cl), documents},
                                 std::cout, std::cerr);
    }
}

// A batch command runs on the headless machine with no keys at all.
int runBatch(const zyl::CommandLine& cl)
{
    zyl::Screen screen(cl.adapter);
    zyl::VirtualClock clock(cl.clock);
    zyl::SoundLog tones(clock, "");
    zyl::ScriptKeyboard keyboard({}, screen, "");
    zyl::PosixFileSystem files(std::filesystem::current_path(), driveMap(cl));
    zyl::UnavailableDevices devices;
    zyl::ModuleVectorDocuments documents;
    zyl::StreamJobRenderer renderer(documents, paperOf(cl));
    zyl::PosixOutputPorts ports = printerPorts(cl, renderer);
    zyl::Machine machine{screen, keyboard, tones, clock, files, ports, devices};
    if (cl.mode == zyl::CommandLine::Mode::Listing)
        return zyl::runBatchListing(machine, cl.plotName, {cl.outFile, cl.overwrite, "LPT1", false}, std::cout,
                                    std::cerr);
    if (cl.mode == zyl::CommandLine::Mode::Hardcopy)
        return zyl::runBatchHardcopy(machine, cl.plotName, cl.device, {cl.outFile, cl.overwrite, "", false}, std::cout,
                                     std::cerr);
    return runDatafileVerb(machine, cl, documents);
}

int runWindow(const zyl::CommandLine& cl)
{
    const std::string datafile = startDatafile(cl);
    zyl::Screen screen(cl.adapter);
    std::string whyNot;
    auto frontEnd = zyl::openModuleWindow(screen, whyNot);
    if (!frontEnd) {
        std::cerr << "zyl: cannot open a window: " << whyNot
                  << " (use zyl --headless --keys FILE to run without one)\n";
        return zyl::exitAborted;
    }
    zyl::PosixFileSystem files(workingFolder(cl), driveMap(cl));
    zyl::ModuleVectorDocuments documents;
    zyl::StreamJobRenderer renderer(documents, paperOf(cl));
    zyl::PosixOutputPorts ports = printerPorts(cl, renderer);
    ports.stopOnEscapeFrom(*frontEnd);
    zyl::PtyCommandProcessor shell(files, zyl::PtyCommandProcessor::Pacing::Live);
    zyl::Machine machine{screen, *frontEnd, *frontEnd, *frontEnd, files, ports, shell};
    return zyl::runProgram(machine, cl.programArgument, datafile);
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const zyl::CommandLine cl = zyl::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        switch (cl.mode) {
        case zyl::CommandLine::Mode::Help: std::cout << zyl::usageText(); return 0;
        case zyl::CommandLine::Mode::Version: std::cout << "zyl (Velmaris) " ZYL_VERSION "\n"; return 0;
        case zyl::CommandLine::Mode::Plot:
        case zyl::CommandLine::Mode::Listing:
        case zyl::CommandLine::Mode::Hardcopy:
        case zyl::CommandLine::Mode::Import:
        case zyl::CommandLine::Mode::Export:
        case zyl::CommandLine::Mode::Condense:
        case zyl::CommandLine::Mode::Transform: return runBatch(cl);
        case zyl::CommandLine::Mode::Render: {
            zyl::PosixFileSystem files;
            zyl::ModuleVectorDocuments documents;
            return zyl::runBatchRender(files, cl.plotName, {cl.pngFile, cl.pdfFile, cl.svgFile}, cl.streamKind,
                                       paperOf(cl), documents, std::cout, std::cerr);
        }
        case zyl::CommandLine::Mode::Headless: return runHeadless(cl);
        case zyl::CommandLine::Mode::Window: return runWindow(cl);
        }
    } catch (const std::invalid_argument& e) {
        std::cerr << "zyl: " << e.what() << '\n';
        return exitRefused;
    } catch (const zyl::ProgramEnd& end) {
        // A batch verb has no keys: should one wait for a key, its run ends
        // as a script that ran out.
        return end.status;
    }
    return 0;
}
