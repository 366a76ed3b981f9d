// A session of the program driven by any key script, over a folder of
// copies of the samples that is drive C: (so that keys reach no other file)
// with the jobs of the printer ports going to new files there and no DOS
// shell. The program ends as it may (quit, the error box's abort, or waiting
// for a key when the script ran out), and every datafile of the folder still
// reads: no save is cut off or damaged, and no temporary file is left.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Screen.h"
#include "platform/headless/Headless.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixPorts.h"
#include "platform/posix/UnavailableDevices.h"
#include "shell/Program.h"
#include "support/TempDir.h"
#include "support/UnreadableDatafiles.h"

namespace {

namespace fs = std::filesystem;

// Long enough to reach a plot and its hard copy, short enough to stay fast.
constexpr std::size_t mostSteps = 1500;

const fs::path& freshFolder()
{
    static const zyl::test::TempDir dir;
    for (const auto& entry : fs::directory_iterator(dir.path))
        fs::remove_all(entry.path());
    for (const auto& sample : fs::directory_iterator(fs::path(ZYL_SOURCE_DIR) / "samples"))
        if (sample.path().extension() == ".ZYL")
            fs::copy_file(sample.path(), dir.path / sample.path().filename());
    return dir.path;
}

bool temporaryLeft(const fs::path& dir)
{
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.path().filename().string().rfind(".zyl-new.", 0) == 0)
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<zyl::ScriptStep> steps;
    try {
        steps = zyl::parseKeyScript(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    if (steps.size() > mostSteps)
        return 0;
    const fs::path& dir = freshFolder();
    zyl::Screen screen(zyl::Adapter::Vga);
    zyl::ScriptKeyboard keyboard(std::move(steps), screen, "");
    zyl::VirtualClock clock(std::string("12-22-2026 10:00:00"));
    zyl::SoundLog tones(clock, "");
    zyl::PosixFileSystem files(dir, {{'C', dir}});
    zyl::PosixOutputPorts ports({}, dir);
    zyl::UnavailableDevices noShell;
    zyl::Machine machine{screen, keyboard, tones, clock, files, ports, noShell};
    const int status = zyl::runProgram(machine, "");
    if (status != zyl::exitQuit && status != zyl::exitAborted && status != zyl::exitScriptExhausted)
        std::abort();
    for (const std::string& bad : zyl::test::unreadableDatafiles(dir)) {
        std::fprintf(stderr, "session: %s\n", bad.c_str());
        std::abort();
    }
    if (temporaryLeft(dir))
        std::abort();
    return 0;
}
