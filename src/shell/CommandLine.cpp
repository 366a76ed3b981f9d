#include "shell/CommandLine.h"

#include <cctype>
#include <stdexcept>

#include "platform/OutputPort.h"

namespace zyl {

namespace {
Adapter parseAdapter(const std::string& name)
{
    if (name == "vga")
        return Adapter::Vga;
    if (name == "ega")
        return Adapter::Ega;
    if (name == "mono")
        return Adapter::Mono;
    if (name == "none")
        return Adapter::None;
    throw std::invalid_argument("--adapter must be vga, ega, mono or none, not \"" + name + "\"");
}

int parseDevice(const std::string& text)
{
    if (text.size() != 1 || text[0] < '1' || text[0] > '9')
        throw std::invalid_argument("--device must be 1 to 9, not \"" + text + "\"");
    return text[0] - '0';
}

std::string parseStreamKind(const std::string& kind)
{
    if (kind != "hpgl" && kind != "pcl" && kind != "escp" && kind != "oki")
        throw std::invalid_argument("--as must be hpgl, pcl, escp or oki, not \"" + kind + "\"");
    return kind;
}

// "LPT1=/dev/usb/lp0": the port name in capitals and its target.
void addPortTarget(CommandLine& cl, const std::string& setting)
{
    const auto equals = setting.find('=');
    std::string name = setting.substr(0, equals);
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool known = false;
    for (std::string_view n : portNames)
        known = known || n == name;
    if (equals == std::string::npos || !known)
        throw std::invalid_argument("--port needs NAME=TARGET with NAME one of LPT1, LPT2, LPT3, COM1, COM2, not \"" +
                                    setting + "\"");
    cl.portTargets[name] = setting.substr(equals + 1);
}

int parseDigit(const std::string& option, const std::string& value, int lowest, int highest)
{
    if (value.size() != 1 || value[0] < '0' + lowest || value[0] > '0' + highest)
        throw std::invalid_argument(option + " must be " + std::to_string(lowest) + " to " + std::to_string(highest) +
                                    ", not \"" + value + "\"");
    return value[0] - '0';
}

struct DatafileVerb {
    const char* name;
    CommandLine::Mode mode;
    std::size_t fewestFiles, mostFiles;
    const char* files;  // what the verb needs, for its refusal
};

constexpr DatafileVerb datafileVerbs[] = {
    {"import", CommandLine::Mode::Import, 2, 2, "a source file and a target datafile name"},
    {"export", CommandLine::Mode::Export, 2, 2, "a datafile name and an output file"},
    {"condense", CommandLine::Mode::Condense, 1, 2, "a source file and at most one target file"},
    {"transform", CommandLine::Mode::Transform, 2, 2, "a source and a target datafile name"},
};

// zyl import, export, condense or transform with its files; false for
// another command line.
bool parseDatafileVerb(CommandLine& cl, const std::vector<std::string>& positional)
{
    for (const DatafileVerb& verb : datafileVerbs) {
        if (positional.empty() || positional[0] != verb.name)
            continue;
        const std::size_t files = positional.size() - 1;
        if (files < verb.fewestFiles || files > verb.mostFiles)
            throw std::invalid_argument(std::string("zyl ") + verb.name + " needs " + verb.files);
        if (verb.mode == CommandLine::Mode::Transform && cl.formula == 0)
            throw std::invalid_argument("zyl transform needs --formula 1 to 5");
        if (cl.pngFile || cl.outFile || cl.device)
            throw std::invalid_argument(std::string(cl.pngFile   ? "--png"
                                                    : cl.outFile ? "--out"
                                                                 : "--device") +
                                        " does not belong to zyl " + verb.name);
        cl.mode = verb.mode;
        cl.batchFiles.assign(positional.begin() + 1, positional.end());
        return true;
    }
    return false;
}

// What a file manager hands over for a double-clicked datafile: a path
// whose name ends in .ZYL, in any case.
bool isDatafilePath(const std::string& word)
{
    constexpr std::string_view extension = ".zyl";
    if (word.size() <= extension.size())
        return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const char c = word[word.size() - extension.size() + i];
        if (std::tolower(static_cast<unsigned char>(c)) != extension[i])
            return false;
    }
    return word[word.size() - extension.size() - 1] != '/';
}

std::pair<char, std::string> parseDrive(const std::string& mapping)
{
    const char letter = mapping.empty() ? '\0' : static_cast<char>(mapping[0] & ~0x20);
    if (mapping.size() < 3 || mapping[1] != '=' || letter < 'A' || letter > 'Z')
        throw std::invalid_argument("--drive must be a letter A to Z, \"=\" and a folder, not \"" + mapping + "\"");
    return {letter, mapping.substr(2)};
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    std::vector<std::string> positional;
    std::string datafileOption;  // the last option of the datafile verbs given
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= args.size())
                throw std::invalid_argument(a + " needs a value");
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            cl.mode = CommandLine::Mode::Help;
            return cl;
        } else if (a == "--version") {
            cl.mode = CommandLine::Mode::Version;
            return cl;
        } else if (a == "--headless") {
            if (cl.mode == CommandLine::Mode::Window)
                cl.mode = CommandLine::Mode::Headless;
        } else if (a == "--keys") {
            cl.keysFile = value();
        } else if (a == "--snap-dir") {
            cl.snapDir = value();
        } else if (a == "--clock") {
            cl.clock = value();
        } else if (a == "--adapter") {
            cl.adapter = parseAdapter(value());
        } else if (a == "--port") {
            addPortTarget(cl, value());
        } else if (a == "--drive") {
            cl.drives.push_back(parseDrive(value()));
        } else if (a == "--png") {
            cl.pngFile = value();
        } else if (a == "--pdf") {
            cl.pdfFile = value();
        } else if (a == "--svg") {
            cl.svgFile = value();
        } else if (a == "--paper") {
            cl.paper = value();
            if (cl.paper != "a4" && cl.paper != "letter")
                throw std::invalid_argument("--paper must be a4 or letter, not \"" + cl.paper + "\"");
        } else if (a == "--out") {
            cl.outFile = value();
        } else if (a == "--overwrite") {
            cl.overwrite = true;
        } else if (a == "--device") {
            cl.device = parseDevice(value());
        } else if (a == "--as") {
            cl.streamKind = parseStreamKind(value());
        } else if (a == "--legend") {
            datafileOption = a;
            cl.legend = true;
        } else if (a == "--datasets") {
            datafileOption = a;
            cl.datasets = parseDigit(a, value(), 1, 5);
        } else if (a == "--formula") {
            datafileOption = a;
            cl.formula = parseDigit(a, value(), 1, 5);
        } else if (a == "--m") {
            datafileOption = a;
            cl.m = value();
        } else if (a == "--b") {
            datafileOption = a;
            cl.b = value();

        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            throw std::invalid_argument("unknown option " + a + " (see zyl --help)");
        } else {
            positional.push_back(a);
        }
    }
    if (parseDatafileVerb(cl, positional))
        return cl;
    if (!datafileOption.empty())
        throw std::invalid_argument(datafileOption + " belongs to zyl import, export, condense and transform");
    const auto verb = [&](const char* name, CommandLine::Mode mode, const char* needs) {
        if (positional.empty() || positional[0] != name)
            return false;
        if (positional.size() != 2)
            throw std::invalid_argument(std::string("zyl ") + name + " needs exactly " + needs);
        cl.mode = mode;
        cl.plotName = positional[1];
        return true;
    };
    if (verb("plot", CommandLine::Mode::Plot, "one datafile name") ||
        verb("listing", CommandLine::Mode::Listing, "one datafile name") ||
        verb("hardcopy", CommandLine::Mode::Hardcopy, "one datafile name") ||
        verb("render", CommandLine::Mode::Render, "one stream file")) {
        const bool render = cl.mode == CommandLine::Mode::Render;
        if (cl.pngFile && cl.mode != CommandLine::Mode::Plot && !render)
            throw std::invalid_argument("--png belongs to zyl plot and zyl render");
        if ((cl.pdfFile || cl.svgFile) && cl.mode != CommandLine::Mode::Plot && !render)
            throw std::invalid_argument("--pdf and --svg belong to zyl plot and zyl render");
        if (render && !cl.pngFile && !cl.pdfFile && !cl.svgFile)
            throw std::invalid_argument("zyl render needs --png OUT, --pdf OUT or --svg OUT");
        if (cl.streamKind && !render)
            throw std::invalid_argument("--as belongs to zyl render");
        const bool printing = cl.mode == CommandLine::Mode::Listing || cl.mode == CommandLine::Mode::Hardcopy;
        if ((cl.outFile || cl.overwrite) && !printing)
            throw std::invalid_argument("--out and --overwrite belong to zyl listing and zyl hardcopy");
        if (cl.device && cl.mode != CommandLine::Mode::Hardcopy)
            throw std::invalid_argument("--device belongs to zyl hardcopy");
        return cl;
    }
    if (cl.pngFile || cl.pdfFile || cl.svgFile)
        throw std::invalid_argument("--png, --pdf and --svg belong to zyl plot and zyl render");
    if (cl.outFile || cl.overwrite || cl.streamKind || cl.device)
        throw std::invalid_argument("--out, --overwrite, --device and --as belong to the batch commands");
    if (cl.mode == CommandLine::Mode::Headless && !cl.keysFile)
        throw std::invalid_argument("--headless needs --keys FILE (or --keys - for standard input)");
    if (cl.mode != CommandLine::Mode::Headless && (cl.keysFile || cl.snapDir))
        throw std::invalid_argument("--keys and --snap-dir belong to --headless");
    std::vector<std::string> words;
    for (const std::string& p : positional) {
        if (!isDatafilePath(p)) {
            words.push_back(p);
        } else if (cl.datafile) {
            throw std::invalid_argument("zyl opens one datafile at a time, not " + *cl.datafile + " and " + p);
        } else {
            cl.datafile = p;
        }
    }
    for (std::size_t i = 0; i < words.size(); ++i)
        cl.programArgument += (i ? " " : "") + words[i];
    return cl;
}

const char* usageText()
{
    return "usage:\n"
           "  zyl [EGA] [FILE.ZYL] [--adapter vga|ega|mono|none]\n"
           "      the program in a window; EGA chooses the 640 x 350 graphics mode; with\n"
           "      FILE.ZYL it starts in that file's folder with the datafile loaded\n"
           "  zyl [EGA] --headless --keys FILE|- [--snap-dir DIR] [--clock \"MM-DD-YYYY HH:MM:SS\"]\n"
           "          [--adapter vga|ega|mono|none]\n"
           "      the program without a window, its keys read from a key script\n"
           "  zyl plot NAME [--png FILE] [--pdf FILE] [--svg FILE] [--paper a4|letter]\n"
           "          [--adapter ...] [--clock ...]\n"
           "      plots datafile NAME of the working directory to a PNG (default NAME.png\n"
           "      unless --pdf or --svg is given) and prints the statistics block; --pdf and\n"
           "      --svg draw it as the HP-GL plotter would, on an upright page (default a4)\n"
           "  zyl hardcopy NAME [--device N] [--out FILE [--overwrite]] [--adapter ...] [--clock ...]\n"
           "      the hard copy of the plot of NAME, as key 1 of the plot's options box makes it,\n"
           "      for the configured output device or N, to the configured port or to FILE\n"
           "  zyl listing NAME [--out FILE [--overwrite]]\n"
           "      the printed listing of datafile NAME, to LPT1 or to FILE\n"
           "  zyl import SOURCE TARGET [--legend] [--datasets N] [--overwrite]\n"
           "      imports the comma-separated file SOURCE into datafile TARGET.ZYL (datasets 1 to N,\n"
           "      default 5; --legend: the first record holds the legends) and prints its summary\n"
           "  zyl export NAME OUTPUT [--overwrite]\n"
           "      writes the numbers of datafile NAME as the comma-separated file OUTPUT\n"
           "  zyl condense SOURCE [TARGET] [--legend] [--overwrite]\n"
           "      condenses the 50 to 999,999 numbers of SOURCE into class mid-points and\n"
           "      frequencies in TARGET (default CONDENSE)\n"
           "  zyl transform SOURCE TARGET --formula N [--m M] [--b B] [--overwrite]\n"
           "      writes datafile TARGET as SOURCE transformed by formula N: 1 y = m * X + b,\n"
           "      2 y = X^m, 3 y = ln(X), 4 y = log10(X), 5 y = e^X\n"

           "  zyl render FILE [--png OUT] [--pdf OUT] [--svg OUT] [--paper a4|letter]\n"
           "          [--as hpgl|pcl|escp|oki]\n"
           "      the page a printer would print from a captured stream\n"
           "  --port NAME=TARGET   (any of the above, repeatable) where printer port NAME\n"
           "      (LPT1-3, COM1-2) sends its jobs: a device or file (appended to), or\n"
           "      |COMMAND to pipe each job to a command; overrides ZYL_PORT_<NAME>.\n"
           "      Without a target each job goes to a new file NAME-0001.PRN, ...; a target\n"
           "      FILE.pdf or FILE.svg gets each job drawn as printed, FILE-0001.pdf, ...\n"
           "  --drive X=DIR   (any of the above, repeatable) puts drive X: (A to Z) on a\n"
           "      folder; C: is the root of the file system, the program starts in the\n"
           "      working folder, and a letter without a folder is an invalid drive\n"
           "  zyl --help\n"
           "  zyl --version\n";
}

}  // namespace zyl
