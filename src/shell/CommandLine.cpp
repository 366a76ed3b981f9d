#include "shell/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "datafile/FieldText.h"
#include "datafile/NumberForm.h"
#include "platform/OutputPort.h"
#include "shell/BatchVerbs.h"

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

// --headless or --terminal: one front-end or the other.
void chooseFrontEnd(CommandLine& cl, CommandLine::Mode mode)
{
    if (cl.mode != CommandLine::Mode::Window && cl.mode != mode)
        throw std::invalid_argument("--headless and --terminal exclude each other");
    cl.mode = mode;
}

double parseTarget(const std::string& value)
{
    const LeadingNumber number = leadingNumber(value);
    const auto target = storableNumber(value);
    if (!number.found || number.text.size() != trim(value).size() || !target)
        throw std::invalid_argument("--target must be a number, not \"" + value + "\"");
    return *target;
}

// An option: whether it takes a value, and what it sets.
struct Option {
    std::string_view name;
    bool takesValue;
    void (*apply)(CommandLine&, const std::string& value);
};

const Option options[] = {
    {"--headless", false, [](CommandLine& cl, const std::string&) { chooseFrontEnd(cl, CommandLine::Mode::Headless); }},
    {"--terminal", false, [](CommandLine& cl, const std::string&) { chooseFrontEnd(cl, CommandLine::Mode::Terminal); }},
    {"--graphics", true,
     [](CommandLine& cl, const std::string& v) {
         if (v != "sixel" && v != "kitty" && v != "iterm" && v != "symbols")
             throw std::invalid_argument("--graphics must be sixel, kitty, iterm or symbols, not \"" + v + "\"");
         cl.graphics = v;
     }},
    {"--keys", true, [](CommandLine& cl, const std::string& v) { cl.keysFile = v; }},
    {"--snap-dir", true, [](CommandLine& cl, const std::string& v) { cl.snapDir = v; }},
    {"--clock", true, [](CommandLine& cl, const std::string& v) { cl.clock = v; }},
    {"--adapter", true, [](CommandLine& cl, const std::string& v) { cl.adapter = parseAdapter(v); }},
    {"--port", true, addPortTarget},
    {"--drive", true, [](CommandLine& cl, const std::string& v) { cl.drives.push_back(parseDrive(v)); }},
    {"--paper", true,
     [](CommandLine& cl, const std::string& v) {
         if (v != "a4" && v != "letter")
             throw std::invalid_argument("--paper must be a4 or letter, not \"" + v + "\"");
         cl.paper = v;
     }},
    {"--png", true, [](CommandLine& cl, const std::string& v) { cl.pngFile = v; }},
    {"--pdf", true, [](CommandLine& cl, const std::string& v) { cl.pdfFile = v; }},
    {"--svg", true, [](CommandLine& cl, const std::string& v) { cl.svgFile = v; }},
    {"--out", true, [](CommandLine& cl, const std::string& v) { cl.outFile = v; }},
    {"--overwrite", false, [](CommandLine& cl, const std::string&) { cl.overwrite = true; }},
    {"--device", true, [](CommandLine& cl, const std::string& v) { cl.device = parseDevice(v); }},
    {"--as", true, [](CommandLine& cl, const std::string& v) { cl.streamKind = parseStreamKind(v); }},
    {"--legend", false, [](CommandLine& cl, const std::string&) { cl.legend = true; }},
    {"--datasets", true,
     [](CommandLine& cl, const std::string& v) { cl.datasets = parseDigit("--datasets", v, 1, 5); }},
    {"--json", false, [](CommandLine& cl, const std::string&) { cl.json = true; }},
    {"--csv", false, [](CommandLine& cl, const std::string&) { cl.csv = true; }},
    {"--title", true, [](CommandLine& cl, const std::string& v) { cl.header.title = v; }},
    {"--description", true, [](CommandLine& cl, const std::string& v) { cl.header.description.push_back(v); }},
    {"--heading", true, [](CommandLine& cl, const std::string& v) { cl.header.heading = v; }},
    {"--user", true, [](CommandLine& cl, const std::string& v) { cl.header.user = v; }},
    {"--lsl", true, [](CommandLine& cl, const std::string& v) { cl.header.lsl = v; }},
    {"--usl", true, [](CommandLine& cl, const std::string& v) { cl.header.usl = v; }},
    {"--min", true, [](CommandLine& cl, const std::string& v) { cl.header.minimum = v; }},
    {"--max", true, [](CommandLine& cl, const std::string& v) { cl.header.maximum = v; }},
    {"--decimals", true, [](CommandLine& cl, const std::string& v) { cl.header.decimals = v; }},
    {"--scale", true, [](CommandLine& cl, const std::string& v) { cl.header.scale = v; }},
    {"--target", true, [](CommandLine& cl, const std::string& v) { cl.target = parseTarget(v); }},
    {"--subgroup", true, [](CommandLine& cl, const std::string& v) { cl.capability.subgroup = parseSubgroupSize(v); }},
    {"--subgroup-column", true, [](CommandLine& cl, const std::string& v) { cl.capability.subgroupColumn = v; }},
    {"--within", true, [](CommandLine& cl, const std::string& v) { cl.capability.within = parseWithinMethod(v); }},
    {"--confidence", true,
     [](CommandLine& cl, const std::string& v) { cl.capability.confidence = parseConfidence(v); }},
    {"--require", true,
     [](CommandLine& cl, const std::string& v) { cl.capability.requirements.push_back(parseRequirementOption(v)); }},
    {"--min-n", true, [](CommandLine& cl, const std::string& v) { cl.capability.minimumCount = parseMinimumCount(v); }},
    {"--formula", true, [](CommandLine& cl, const std::string& v) { cl.formula = parseDigit("--formula", v, 1, 5); }},
    {"--m", true, [](CommandLine& cl, const std::string& v) { cl.m = v; }},
    {"--b", true, [](CommandLine& cl, const std::string& v) { cl.b = v; }},
};

const Option* optionNamed(std::string_view name)
{
    for (const Option& option : options)
        if (option.name == name)
            return &option;
    return nullptr;
}

bool takes(const BatchVerb& verb, std::string_view option)
{
    return std::find(verb.options.begin(), verb.options.end(), option) != verb.options.end();
}

// An option of the verbs given where it does not belong: the message names
// the verbs it belongs to.
void checkVerbOption(const CommandLine& cl, std::string_view option)
{
    std::vector<std::string_view> owners;
    for (const BatchVerb& verb : batchVerbs())
        if (takes(verb, option))
            owners.push_back(verb.name);
    if (owners.empty() || (cl.verb && takes(*cl.verb, option)))
        return;
    std::string message = std::string(option) + " belongs to ";
    for (std::size_t i = 0; i < owners.size(); ++i)
        message += std::string(i == 0 ? "" : i + 1 == owners.size() ? " and " : ", ") + "zyl " + std::string(owners[i]);
    throw std::invalid_argument(message);
}

// The verb named by the first word and its words; false for a command line
// without a verb.
bool parseVerb(CommandLine& cl, const std::vector<std::string>& words)
{
    cl.verb = words.empty() ? nullptr : batchVerbNamed(words[0]);
    if (!cl.verb)
        return false;
    const std::size_t count = words.size() - 1;
    if (count < cl.verb->fewestWords || count > cl.verb->mostWords)
        throw std::invalid_argument("zyl " + std::string(cl.verb->name) + " needs " + std::string(cl.verb->needs));
    cl.mode = CommandLine::Mode::Batch;
    cl.batchFiles.assign(words.begin() + 1, words.end());
    return true;
}
}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    std::vector<std::string> words;
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h" || a == "--version") {
            cl.mode = a == "--version" ? CommandLine::Mode::Version : CommandLine::Mode::Help;
            return cl;
        }
        const Option* option = optionNamed(a);
        if (!option && a.size() > 1 && a[0] == '-')
            throw std::invalid_argument("unknown option " + a + " (see zyl --help)");
        if (!option) {
            words.push_back(a);
            continue;
        }
        if (option->takesValue && i + 1 >= args.size())
            throw std::invalid_argument(a + " needs a value");
        option->apply(cl, option->takesValue ? args[++i] : std::string());
        given.push_back(option->name);
    }
    const bool terminal = cl.mode == CommandLine::Mode::Terminal;
    const bool batch = parseVerb(cl, words);
    for (std::string_view option : given)
        checkVerbOption(cl, option);
    if ((batch || cl.mode == CommandLine::Mode::Headless) && (terminal || cl.graphics))
        throw std::invalid_argument("--terminal and --graphics belong to the program in a terminal");
    if (batch) {
        if (cl.keysFile || cl.snapDir)
            throw std::invalid_argument("--keys and --snap-dir belong to --headless");
        if (cl.verb->check)
            cl.verb->check(cl);
        return cl;
    }
    if (cl.mode == CommandLine::Mode::Headless && !cl.keysFile)
        throw std::invalid_argument("--headless needs --keys FILE (or --keys - for standard input)");
    if (cl.mode != CommandLine::Mode::Headless && (cl.keysFile || cl.snapDir))
        throw std::invalid_argument("--keys and --snap-dir belong to --headless");
    std::vector<std::string> program;
    for (const std::string& word : words) {
        if (!isDatafilePath(word))
            program.push_back(word);
        else if (cl.datafile)
            throw std::invalid_argument("zyl opens one datafile at a time, not " + *cl.datafile + " and " + word);
        else
            cl.datafile = word;
    }
    for (std::size_t i = 0; i < program.size(); ++i)
        cl.programArgument += (i ? " " : "") + program[i];
    return cl;
}

std::vector<OptionSpelling> commandLineOptions()
{
    std::vector<OptionSpelling> spellings;
    for (const Option& option : options)
        spellings.push_back({option.name, option.takesValue});
    return spellings;
}

std::string verbName(const CommandLine& cl) { return cl.verb ? std::string(cl.verb->name) : std::string(); }

}  // namespace zyl
