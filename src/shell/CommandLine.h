#pragma once
// The command line of zyl: the interactive program (window, terminal or
// headless) and
// the batch verbs, each verb taking the options its entry of the verb table
// names (shell/BatchVerbs.h).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Screen.h"
#include "plotmodel/HeaderOptions.h"
#include "shell/BatchCapability.h"

namespace zyl {

struct BatchVerb;

struct CommandLine {
    // The front-end the program runs on; a batch verb runs without one.
    enum class Mode { Window, Headless, Terminal, Batch, Help, Version } mode = Mode::Window;
    const BatchVerb* verb = nullptr;      // the verb of Mode::Batch
    std::string programArgument;          // the old command-line text ("EGA")
    std::optional<std::string> datafile;  // zyl FILE.ZYL: the datafile to start with, as given
    std::optional<std::string> keysFile;  // "-" for standard input
    std::optional<std::string> snapDir;
    std::optional<std::string> clock;
    // --graphics of the program in a terminal: sixel, kitty, iterm or symbols.
    std::optional<std::string> graphics;
    Adapter adapter = Adapter::Vga;
    // The words after the verb: its datafiles, or the stream of render.
    std::vector<std::string> batchFiles;
    std::optional<std::string> pngFile;
    std::optional<std::string> pdfFile, svgFile;  // --pdf, --svg of plot and render
    std::string paper = "a4";                     // --paper a4|letter of the PDF and SVG pages
    std::optional<std::string> outFile;           // --out of listing and hardcopy
    std::optional<int> device;                    // --device of hardcopy
    bool overwrite = false;
    std::optional<std::string> streamKind;  // --as of render
    // --port NAME=TARGET, by port name; they win over ZYL_PORT_<NAME>.
    std::map<std::string, std::string> portTargets;
    bool legend = false;
    // --datasets: how many datasets a comma-separated file fills; by
    // default as many as its first record has items.
    std::optional<int> datasets;
    // zyl plot, stats and hardcopy: the header for the run, the target of
    // Cpm, and the form of the figures of zyl stats.
    HeaderOptions header;
    std::optional<double> target;
    bool json = false, csv = false;
    // zyl stats: subgroups, sigma within, intervals and requirements of the
    // capability analysis.
    CapabilityOptions capability;
    int formula = 0;
    std::optional<std::string> m, b;
    // --drive X=DIR, in the order given: drive letter (upper case) and folder.
    std::vector<std::pair<char, std::string>> drives;
};

// An option of the command line as it is typed, besides --help and
// --version.
struct OptionSpelling {
    std::string_view name;
    bool takesValue;
};
std::vector<OptionSpelling> commandLineOptions();

// Throws std::invalid_argument with a one-line message naming what is wrong.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The name of the verb of a batch command line, "" for another.
std::string verbName(const CommandLine& cl);

}  // namespace zyl
