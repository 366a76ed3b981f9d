#pragma once
// The command line of zyl: the interactive program (window, terminal or
// headless) and the batch verbs. Its options come in groups, each declared
// with its names, values and help by the module that reads it; a verb takes
// the groups its entry of the verb table names (shell/BatchVerbs.h), and
// every run takes those of the front-end.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Screen.h"
#include "plotmodel/HeaderOptions.h"
#include "printers/DocumentFiles.h"
#include "printers/Paper.h"
#include "printers/StreamPicture.h"
#include "shell/AnalysisJob.h"
#include "shell/BatchCharacteristics.h"
#include "shell/BatchDatafile.h"
#include "shell/BatchJob.h"
#include "shell/BatchSource.h"
#include "shell/BatchStats.h"
#include "shell/CommandOption.h"

namespace zyl {

struct BatchVerb;

// What the program runs with: the key script of --headless, the graphics of
// --terminal, and the screen, clock, drives, ports and paper of every run.
struct FrontEndOptions {
    std::optional<std::string> keysFile;  // "-" for standard input
    std::optional<std::string> snapDir;
    std::optional<std::string> clock;
    // --graphics of the program in a terminal: one of terminalGraphicsNames.
    std::optional<std::string> graphics;
    Adapter adapter = Adapter::Vga;
    // --port NAME=TARGET, by port name; they win over ZYL_PORT_<NAME>.
    std::map<std::string, std::string> portTargets;
    // --drive X=DIR, in the order given: drive letter (upper case) and folder.
    std::vector<std::pair<char, std::string>> drives;
    Paper paper = a4Paper;  // of the PDF and SVG pages
};

struct CommandLine {
    // The front-end the program runs on; a batch verb runs without one.
    enum class Mode { Window, Headless, Terminal, Batch, Help, Version } mode = Mode::Window;
    const BatchVerb* verb = nullptr;      // the verb of Mode::Batch, or the one --help is asked of
    std::string programArgument;          // the old command-line text ("EGA")
    std::optional<std::string> datafile;  // zyl FILE.ZYL: the datafile to start with, as given
    // The words after the verb: its datafiles, or the stream of render.
    std::vector<std::string> batchFiles;

    FrontEndOptions frontEnd;
    SourceOptions source;
    HeaderOptions header;
    AnalysisOptions analysis;
    CharacteristicOptions characteristics;
    FiguresForm figures = FiguresForm::rows;
    ProvenanceOptions provenance;
    std::vector<std::string> arguments;  // as given after the program's name
    PictureFiles pictures;
    std::optional<std::string> reportHtml;  // --html of report
    std::optional<StreamKind> streamKind;   // --as of render
    std::optional<int> device;              // --device of hardcopy
    Destination destination;
    FormulaOptions formula;
};

// The options of the front-ends: those of --headless and --terminal, and
// those every run takes.
const OptionGroup& frontEndOptions();
const OptionGroup& machineOptions();

// Every group, each once, in the order of the usage.
std::vector<const OptionGroup*> optionGroups();

// Throws std::invalid_argument with a one-line message naming what is wrong.
CommandLine parseCommandLine(const std::vector<std::string>& args);

// The name of the verb of a batch command line, "" for another.
std::string verbName(const CommandLine& cl);

}  // namespace zyl
