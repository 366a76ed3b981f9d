// The dependency rule of the source tree, checked on every #include line of
// src/, so that an arrow pointing upwards cannot come back unnoticed:
//   1 platform/ (interfaces and pure buffers; the back-ends apart)
//   2 datafile/ <- stats/ <- plotmodel/ (the pure model)
//   3 ui/, and beside it printers/ (the printer emulation)
//   4 dialogs/, editor/, plot/, output/ (dialogs/ may use editor/ and output/)
//   5 shell/, and main.cpp, which alone picks a back-end.
// Only platform/<backend>/ includes SDL, cairo, curses, chafa, emscripten or POSIX headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sourceRoot = fs::path(ZYL_SOURCE_DIR) / "src";
const std::set<std::string> backends = {"platform/sdl",   "platform/headless", "platform/posix",
                                        "platform/cairo", "platform/terminal", "platform/web"};

// The part of the tree a file (or an included path) belongs to: the back-end
// folder, "main.cpp", or the first folder.
std::string partOf(const std::string& path)
{
    for (const std::string& backend : backends)
        if (path.rfind(backend + "/", 0) == 0)
            return backend;
    const auto slash = path.find('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

const std::set<std::string> pure = {"platform", "datafile", "stats", "plotmodel"};
const std::set<std::string> belowFeatures = {"platform", "datafile", "stats", "plotmodel", "ui", "printers"};

std::set<std::string> with(std::set<std::string> parts, std::initializer_list<std::string> more)
{
    parts.insert(more);
    return parts;
}

// What each part may include besides itself.
const std::map<std::string, std::set<std::string>> allowed = {
    {"platform", {}},
    {"datafile", {"platform"}},
    {"stats", {"platform", "datafile"}},
    {"plotmodel", {"platform", "datafile", "stats"}},
    {"ui", pure},
    {"printers", pure},
    {"dialogs", with(belowFeatures, {"editor", "output"})},
    {"editor", belowFeatures},
    {"plot", belowFeatures},
    {"output", belowFeatures},
    {"shell", with(belowFeatures, {"dialogs", "editor", "plot", "output"})},
    {"platform/sdl", {"platform"}},
    // Snapshots are host files, replaced as every file is.
    {"platform/headless", {"platform", "platform/posix"}},
    {"platform/posix", {"platform"}},
    {"platform/cairo", {"platform"}},
    {"platform/terminal", {"platform"}},
    // The page is the browser build's window.
    {"platform/web", {"platform", "platform/posix"}},
};

// System headers that belong to a back-end: SDL, cairo, curses, chafa and the POSIX
// interfaces beyond the C and C++ libraries.
bool isBackendHeader(const std::string& header)
{
    static const std::regex backendHeader(
        "SDL.*|cairo.*|chafa.*|n?curses\\.h|emscripten.*|sys/"
        ".*|(unistd|fcntl|dirent|dlfcn|termios|pty|poll|pthread|signal|spawn|pwd|grp|glob|fnmatch|"
        "utmp|utime|sched|semaphore|netdb|langinfo|libgen|wordexp|syslog)\\.h|arpa/.*|netinet/.*");
    return std::regex_match(header, backendHeader);
}

struct Include {
    std::string file;  // relative to src/
    int line = 0;
    bool system = false;
    std::string header;
};

std::vector<Include> includesOfTree()
{
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"].*)");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        if (!entry.is_regular_file())
            continue;
        const std::string file = fs::relative(entry.path(), sourceRoot).generic_string();
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            ++number;
            std::smatch m;
            if (std::regex_match(text, m, includeLine))
                found.push_back({file, number, m[1] == "<", m[2]});
        }
    }
    return found;
}

// The rule a single include line breaks, or "" when it keeps to it.
std::string breach(const Include& include)
{
    const std::string from = partOf(include.file);
    const bool fromBackend = backends.count(from) > 0;
    if (include.system)
        return !fromBackend && isBackendHeader(include.header)
                   ? "only src/platform/<backend>/ may include SDL, cairo or POSIX headers"
                   : "";
    if (from == "main.cpp")
        return "";
    const std::string to = partOf(include.header);
    if (to == from)
        return "";
    const auto rule = allowed.find(from);
    if (rule == allowed.end())
        return "src/" + from + " is in no layer: add it to the rule";
    if (rule->second.count(to) == 0)
        return "src/" + from + "/ may not include " + to + "/";
    return "";
}

TEST(Layering, EveryIncludeOfTheSourceTreeKeepsToTheRule)
{
    const std::vector<Include> includes = includesOfTree();
    ASSERT_GT(includes.size(), 100u) << "no sources found under " << sourceRoot;
    for (const Include& include : includes) {
        const std::string broken = breach(include);
        EXPECT_EQ(broken, "") << "src/" << include.file << ":" << include.line << " includes "
                              << (include.system ? "<" : "\"") << include.header << (include.system ? ">" : "\"");
    }
}

// Every file access above the back-ends goes through FileSystem, so that the
// refusal of FIFOs and devices, the atomic replace and the injected failures
// of the tests reach it.
TEST(Layering, OnlyTheBackEndsAndMainTouchFilesThemselves)
{
    static const std::regex directAccess(R"(std::(i|o)?fstream|std::filesystem|<filesystem>|<fstream>|\bfopen\s*\()");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        if (!entry.is_regular_file())
            continue;
        const std::string file = fs::relative(entry.path(), sourceRoot).generic_string();
        const std::string part = partOf(file);
        if (backends.count(part) > 0 || part == "main.cpp")
            continue;
        ++files;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            ++number;
            EXPECT_FALSE(std::regex_search(text, directAccess)) << "src/" << file << ":" << number << ": " << text;
        }
    }
    EXPECT_GT(files, 100);
}

TEST(Layering, TheRuleRefusesUpwardsAndSidewaysArrows)
{
    struct Case {
        const char* file;
        const char* header;
        bool system;
        bool keeps;
    };
    const Case cases[] = {
        {"stats/NormalModel.h", "datafile/Datafile.h", false, true},
        {"datafile/DatafileFormat.cpp", "stats/SummaryStatistics.h", false, false},
        {"datafile/DatafileIo.cpp", "ui/Window.h", false, false},
        {"plotmodel/PlotPasses.h", "stats/NormalModel.h", false, true},
        {"stats/Capability.cpp", "plotmodel/PlotGeometry.h", false, false},
        {"ui/Window.h", "platform/Machine.h", false, true},
        {"ui/Window.h", "shell/ProgramState.h", false, false},
        {"dialogs/LoadDialog.cpp", "editor/DataEditor.h", false, true},
        {"dialogs/LoadDialog.cpp", "output/Hpgl.h", false, true},
        {"dialogs/LoadDialog.cpp", "plot/DrawPlot.h", false, false},
        {"plot/DrawPlot.cpp", "output/Hpgl.h", false, false},
        {"output/Hpgl.cpp", "plot/DrawPlot.h", false, false},
        {"editor/DataEditor.cpp", "dialogs/LoadDialog.h", false, false},
        {"shell/Program.cpp", "dialogs/LoadDialog.h", false, true},
        {"shell/Program.cpp", "platform/headless/Headless.h", false, false},
        {"main.cpp", "platform/sdl/SdlFrontEnd.h", false, true},
        {"platform/sdl/SdlView.cpp", "SDL.h", true, true},
        {"platform/posix/PosixFileSystem.cpp", "sys/stat.h", true, true},
        {"platform/ScreenImage.cpp", "SDL.h", true, false},
        {"platform/cairo/CairoDocument.cpp", "cairo-pdf.h", true, true},
        {"printers/PlotterVectors.cpp", "cairo.h", true, false},
        {"printers/StreamDocument.h", "platform/VectorDocument.h", false, true},
        {"printers/PlotterVectors.h", "plotmodel/StrokeGlyphs.h", false, true},
        {"printers/StreamPicture.cpp", "ui/Window.h", false, false},
        {"printers/StreamPicture.cpp", "output/HpglOutput.h", false, false},
        {"ui/Window.cpp", "printers/StreamPicture.h", false, false},
        {"output/HpglOutput.cpp", "printers/StreamPicture.h", false, true},
        {"shell/BatchRender.cpp", "printers/StreamPicture.h", false, true},
        {"shell/Program.cpp", "unistd.h", true, false},
        {"main.cpp", "dlfcn.h", true, false},
        {"plot/DrawPlot.cpp", "cmath", true, true},
        {"platform/headless/Headless.cpp", "platform/sdl/SdlView.h", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(breach({c.file, 1, c.system, c.header}).empty(), c.keeps) << c.file << " -> " << c.header;
}

}  // namespace
