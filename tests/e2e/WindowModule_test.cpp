// The window lives in a module loaded only when a window is wanted, the
// terminal front-end in one loaded only in a terminal: runs without either
// load neither, and a missing or damaged module is refused in one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e/PlotFixture.h"
#include "platform/WindowModule.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// The dynamic loader names every library it maps, at start and by dlopen
// alike, when LD_DEBUG asks it to.
const test::Launch tracingLoader{ZYL_BINARY, {"LD_DEBUG=files"}};

TEST(WindowModule, RunsWithoutAWindowNeverLoadSdl)
{
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int status;
    };
    const Case cases[] = {
        {"help", {"--help"}, 0},
        {"batch plot", {"plot", "MIXED"}, 0},
        {"batch export", {"export", "MIXED", "MIXED.CSV"}, 0},
        {"headless to the main menu", {"--headless", "--keys", "keys"}, 3},
    };
    for (const Case& c : cases) {
        TempDir dir;
        test::copyDatafile(dir.path, "MIXED");
        test::writeText(dir.path / "keys", "x");
        const auto r = test::runZyl(dir.path, c.args, tracingLoader);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_NE(r.err.find("libc.so.6"), std::string::npos) << c.what << ": the loader traced nothing";
        EXPECT_EQ(r.err.find("SDL"), std::string::npos) << c.what;
        EXPECT_EQ(r.err.find(windowModuleFile), std::string::npos) << c.what;
        // Nor the terminal's: curses, chafa and the glib under it.
        for (const char* library : {"libncurses", "libtinfo", "libchafa", "libglib", terminalModuleFile})
            EXPECT_EQ(r.err.find(library), std::string::npos) << c.what << " loads " << library;
    }
}

// A copy of the binary in a folder of its own, with or without something
// in the module's place: a text, or the module cut short (which, mapped,
// would end the program with SIGBUS).
TEST(WindowModule, MissingOrDamagedModuleIsOneLineAndStatusOne)
{
    const std::string module = test::readText(fs::path(ZYL_BINARY).parent_path() / windowModuleFile);
    const std::vector<std::string> contents{"", "not a library", module.substr(0, 1000), module.substr(0, 4096),
                                            module.substr(0, 20000)};
    for (const std::string& content : contents) {
        TempDir dir;
        const fs::path binary = dir.path / "zyl";
        fs::copy_file(ZYL_BINARY, binary);
        if (!content.empty())
            test::writeText(dir.path / windowModuleFile, content);
        const auto r = test::runZyl(dir.path, {}, {binary.string(), {}});
        EXPECT_EQ(r.status, 1) << content.size() << ": " << r.err;
        EXPECT_EQ(r.err.rfind("zyl: cannot open a window: cannot load its module: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find((dir.path / windowModuleFile).string()), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST(WindowModule, ADocumentModuleCutShortIsOneLineAndStatusOne)
{
    TempDir dir;
    const fs::path binary = dir.path / "zyl";
    fs::copy_file(ZYL_BINARY, binary);
    const std::string module = test::readText(fs::path(ZYL_BINARY).parent_path() / "zyl-cairo.so");
    test::writeText(dir.path / "zyl-cairo.so", module.substr(0, 5000));
    test::copyDatafile(dir.path, "MIXED");
    const auto r = test::runZyl(dir.path, {"plot", "MIXED", "--pdf", "MIXED.pdf"}, {binary.string(), {}});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find((dir.path / "zyl-cairo.so").string() + ": damaged"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(dir.path / "MIXED.pdf"));
}

}  // namespace
}  // namespace zyl
