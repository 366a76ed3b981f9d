#include "shell/CommandLine.h"

#include <cctype>
#include <stdexcept>

#include "platform/OutputPort.h"

namespace zyl {

namespace {
Adapter parseAdapter(const std::string& name)
{
    if (name == "vga") return Adapter::Vga;
    if (name == "ega") return Adapter::Ega;
    if (name == "mono") return Adapter::Mono;
    if (name == "none") return Adapter::None;
    throw std::invalid_argument("--adapter must be vga, ega, mono or none, not \"" + name + "\"");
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
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    std::vector<std::string> positional;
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
        } else if (a == "--png") {
            cl.pngFile = value();
        } else if (a == "--out") {
            cl.outFile = value();
        } else if (a == "--overwrite") {
            cl.overwrite = true;
        } else if (a == "--as") {
            cl.streamKind = parseStreamKind(value());

        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            throw std::invalid_argument("unknown option " + a + " (see zyl --help)");
        } else {
            positional.push_back(a);
        }
    }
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
        verb("render", CommandLine::Mode::Render, "one stream file")) {
        const bool render = cl.mode == CommandLine::Mode::Render;
        if (cl.pngFile && cl.mode != CommandLine::Mode::Plot && !render)
            throw std::invalid_argument("--png belongs to zyl plot and zyl render");
        if (render && !cl.pngFile)
            throw std::invalid_argument("zyl render needs --png OUT");
        if (cl.streamKind && !render)
            throw std::invalid_argument("--as belongs to zyl render");
        if ((cl.outFile || cl.overwrite) && cl.mode != CommandLine::Mode::Listing)
            throw std::invalid_argument("--out and --overwrite belong to zyl listing");
        return cl;
    }
    if (cl.pngFile)
        throw std::invalid_argument("--png belongs to zyl plot");
    if (cl.outFile || cl.overwrite || cl.streamKind)
        throw std::invalid_argument("--out, --overwrite and --as belong to the batch commands");
    if (cl.mode == CommandLine::Mode::Headless && !cl.keysFile)
        throw std::invalid_argument("--headless needs --keys FILE (or --keys - for standard input)");
    if (cl.mode != CommandLine::Mode::Headless && (cl.keysFile || cl.snapDir))
        throw std::invalid_argument("--keys and --snap-dir belong to --headless");
    for (std::size_t i = 0; i < positional.size(); ++i)
        cl.programArgument += (i ? " " : "") + positional[i];
    return cl;
}

const char* usageText()
{
    return "usage:\n"
           "  zyl [EGA] [--adapter vga|ega|mono|none]\n"
           "      the program in a window; EGA chooses the 640 x 350 graphics mode\n"
           "  zyl [EGA] --headless --keys FILE|- [--snap-dir DIR] [--clock \"MM-DD-YYYY HH:MM:SS\"]\n"
           "          [--adapter vga|ega|mono|none]\n"
           "      the program without a window, its keys read from a key script\n"
           "  zyl plot NAME [--png FILE] [--adapter ...] [--clock ...]\n"
           "      plots datafile NAME of the working directory to a PNG (default NAME.png)\n"
           "      and prints the statistics block\n"
           "  zyl listing NAME [--out FILE [--overwrite]]\n"
           "      the printed listing of datafile NAME, to LPT1 or to FILE\n"

           "  zyl render FILE --png OUT [--as hpgl|pcl|escp|oki]\n"
           "      the page a printer would print from a captured stream\n"
           "  --port NAME=TARGET   (any of the above, repeatable) where printer port NAME\n"
           "      (LPT1-3, COM1-2) sends its jobs: a device or file (appended to), or\n"
           "      |COMMAND to pipe each job to a command; overrides ZYL_PORT_<NAME>.\n"
           "      Without a target each job goes to a new file NAME-0001.PRN, ...\n"
           "  zyl --help\n";
}

}  // namespace zyl
