/*
 * Parses the arguments in two passes. The first walks them in order, applies each option to the
 * CommandLine at once and collects the remaining words. The second decides from the first word
 * whether a batch verb runs, and then tests the options against that verb or front-end, so options
 * may stand before or after the verb. The option groups come from the verb table, which makes that
 * table the source of both what is accepted and what a refusal says. Refusals are thrown as
 * std::invalid_argument.
 */
#include "shell/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

#include "datafile/FieldText.h"
#include "platform/OutputPort.h"
#include "platform/WindowModule.h"
#include "shell/BatchHardcopy.h"
#include "shell/BatchPictures.h"
#include "shell/BatchRender.h"
#include "shell/BatchVerbs.h"

namespace zyl {

namespace {

// Gives names.size() when the name is absent, so a caller that casts the result must have tested
// the name first.
std::size_t indexIn(std::span<const std::string_view> names, const std::string& name)
{
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// "LPT1=/dev/usb/lp0": the port name in capitals and its target.
void addPortTarget(CommandLine& cl, const std::string& setting)
{
    // Without "=" the position is npos and the whole setting becomes the name. The refusal below
    // must come before equals + 1 is used, as that sum would wrap round to 0.
    const auto equals = setting.find('=');
    std::string name = setting.substr(0, equals);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    bool known = false;
    for (std::string_view n : portNames)
        known = known || n == name;
    if (equals == std::string::npos || !known)
        throw std::invalid_argument("--port needs NAME=TARGET with NAME one of LPT1, LPT2, LPT3, COM1, COM2, not \"" +
                                    setting + "\"");
    // Only the first "=" separates, so the target may contain others. A port given twice keeps its
    // last target.
    cl.frontEnd.portTargets[name] = setting.substr(equals + 1);
}

// Splits "c=/data" into 'C' and "/data". At least three characters are required, so "C=" without a
// folder is refused.
std::pair<char, std::string> parseDrive(const std::string& mapping)
{
    // Clearing bit 0x20 turns a lower-case ASCII letter into its capital: 'c' is 0x63 and becomes
    // 0x43, 'C'. Characters that are no letters still fall outside A to Z and are refused below.
    const char letter = mapping.empty() ? '\0' : static_cast<char>(mapping[0] & ~0x20);
    if (mapping.size() < 3 || mapping[1] != '=' || letter < 'A' || letter > 'Z')
        throw std::invalid_argument("--drive must be a letter A to Z, \"=\" and a folder, not \"" + mapping + "\"");
    return {letter, mapping.substr(2)};
}

// --headless or --terminal: one front-end or the other.
void chooseFrontEnd(CommandLine& cl, CommandLine::Mode mode)
{
    // Window is the starting value and here means that nothing was chosen yet. Giving the same
    // option twice is accepted.
    if (cl.mode != CommandLine::Mode::Window && cl.mode != mode)
        throw std::invalid_argument("--headless and --terminal exclude each other");
    cl.mode = mode;
}

// Completions for --port, each ending in "=" so that the target can be typed straight after it.
std::vector<std::string> portOffers()
{
    std::vector<std::string> offers;
    for (const std::string_view name : portNames)
        offers.push_back(std::string(name) + "=");
    return offers;
}

std::vector<std::string> driveOffers()
{
    std::vector<std::string> offers;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        offers.push_back(std::string(1, letter) + "=");
    return offers;
}

// What a file manager hands over for a double-clicked datafile: a path
// whose name ends in .ZYL, in any case.
bool isDatafilePath(const std::string& word)
{
    constexpr std::string_view extension = ".zyl";
    // A word of four characters or fewer has no room for a name before the extension, and the test
    // keeps the subtractions below from wrapping.
    if (word.size() <= extension.size())
        return false;
    for (std::size_t i = 0; i < extension.size(); ++i) {
        const char c = word[word.size() - extension.size() + i];
        if (std::tolower(static_cast<unsigned char>(c)) != extension[i])
            return false;
    }
    // A slash right before the extension means the name itself is empty: "data/.zyl" is refused
    // while "data/a.ZYL" passes.
    return word[word.size() - extension.size() - 1] != '/';
}

// The one word the old program took on its command line, as the title
// screen reads it: in any case, blanks around it ignored.
bool isStartArgument(const std::string& word) { return upperCase(trim(word)) == "EGA"; }

// The number of single-character edits that turn a into b.
std::size_t editDistance(std::string_view a, std::string_view b)
{
    // One row of the distance table is enough: row[j] holds the edits from the part of a read so
    // far to the first j characters of b. It starts as 0, 1, 2 and so on, the insertions that
    // build b from nothing.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, because the next column needs it
            // as its diagonal. The three candidates are a deletion, an insertion, and a match or
            // substitution. Swapped letters cost 2, so "plto" is 2 away from "plot".
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// A word where the verb would stand that is none: the refusal suggests the
// nearest verb when one is near.
[[noreturn]] void refuseWord(const std::string& word)
{
    std::string_view nearest;
    // Starting at 3 with a strict comparison admits suggestions at most 2 edits away, and of
    // equally near verbs the first in the table wins.
    std::size_t best = 3;
    for (const BatchVerb& verb : batchVerbs()) {
        const std::size_t distance = editDistance(word, verb.name);
        if (distance < best) {
            best = distance;
            nearest = verb.name;
        }
    }
    throw std::invalid_argument("'" + word + "' is not a verb" +
                                (nearest.empty() ? "" : "; did you mean '" + std::string(nearest) + "'?") +
                                " (zyl --help)");
}

// An option together with its group, since whether a verb takes the option is decided by the
// group. Both pointers are null when the name is unknown.
struct GivenOption {
    const CommandOption* option;
    const OptionGroup* group;
};

// The name must match in full, so "--port=LPT1" is not split and counts as unknown. The vector of
// groups is temporary, but the pointers returned lead to the groups themselves and outlast it.
GivenOption optionNamed(std::string_view name)
{
    for (const OptionGroup* group : optionGroups())
        for (const CommandOption& option : group->options)
            if (option.name == name)
                return {&option, group};
    return {nullptr, nullptr};
}

// Compares addresses, not names, and so relies on each group being a single static object.
bool takes(const BatchVerb& verb, const OptionGroup* group)
{
    return std::find(verb.groups.begin(), verb.groups.end(), group) != verb.groups.end();
}

// An option of the verbs given where it does not belong: the message names
// the verbs it belongs to.
void checkVerbOption(const CommandLine& cl, const GivenOption& given)
{
    std::vector<std::string_view> owners;
    for (const BatchVerb& verb : batchVerbs())
        if (takes(verb, given.group))
            owners.push_back(verb.name);
    // No owner means a front-end or machine group, which no verb lists; those options pass here
    // with or without a verb, and parseCommandLine limits some of them itself.
    if (owners.empty() || (cl.verb && takes(*cl.verb, given.group)))
        return;
    std::string message = std::string(given.option->name) + " belongs to ";
    // The last owner is joined by "and", earlier ones by commas. For a distribution option this
    // gives "zyl plot, zyl stats and zyl report".
    for (std::size_t i = 0; i < owners.size(); ++i)
        message += std::string(i == 0 ? "" : i + 1 == owners.size() ? " and " : ", ") + "zyl " + std::string(owners[i]);
    throw std::invalid_argument(message);
}

// The verb named by the first word and its words; false for a command line
// without a verb.
bool parseVerb(CommandLine& cl, const std::vector<std::string>& words)
{
    // Only the first word can name a verb. With none there, the mode is left as the options set it
    // and the words go to parseProgramWords.
    cl.verb = words.empty() ? nullptr : batchVerbNamed(words[0]);
    if (!cl.verb)
        return false;
    // The verb itself is not counted. This test is what lets checks and run functions index
    // batchFiles, so it must come before them.
    const std::size_t count = words.size() - 1;
    if (count < cl.verb->fewestWords || count > cl.verb->mostWords)
        throw std::invalid_argument("zyl " + std::string(cl.verb->name) + " needs " + std::string(cl.verb->needs));
    // Overwrites a mode set by --headless or --terminal, which is why the caller notes the
    // terminal choice beforehand.
    cl.mode = CommandLine::Mode::Batch;
    cl.batchFiles.assign(words.begin() + 1, words.end());
    return true;
}

// The words of the interactive program: the datafile to start with and
// the old start argument; any other word is refused.
void parseProgramWords(CommandLine& cl, const std::vector<std::string>& words)
{
    std::vector<std::string> program;
    for (const std::string& word : words) {
        // The start argument is tested first because it is no datafile path and would otherwise be
        // refused as a mistyped verb.
        if (isStartArgument(word))
            program.push_back(word);
        else if (!isDatafilePath(word))
            refuseWord(word);
        else if (cl.datafile)
            throw std::invalid_argument("zyl opens one datafile at a time, not " + *cl.datafile + " and " + word);
        else
            cl.datafile = word;
    }
    for (std::size_t i = 0; i < program.size(); ++i)
        cl.programArgument += (i ? " " : "") + program[i];
}

// zyl --help, or zyl VERB --help for the verb's own.
CommandLine helpOf(const std::vector<std::string>& args, CommandLine::Mode mode)
{
    // Starts from a fresh CommandLine, so options applied before --help or --version leave no
    // trace. args holds the words met so far: "zyl plot --help" names plot, while "zyl --help
    // plot" gives the general help.
    CommandLine cl;
    cl.mode = mode;
    if (mode == CommandLine::Mode::Help && !args.empty())
        cl.verb = batchVerbNamed(args[0]);
    return cl;
}

}  // namespace

// A static object, because groups are recognised by address. Each option carries the function that
// stores its value, which parseCommandLine calls as soon as it meets the option.
const OptionGroup& frontEndOptions()
{
    static const OptionGroup group{
        "front-end",
        "",
        "the program without a window",
        {
            switchOption("--headless", "the program driven by a key script, without a window",
                         [](CommandLine& cl, const std::string&) { chooseFrontEnd(cl, CommandLine::Mode::Headless); }),
            valueOption("--keys", "FILE", "the key script of --headless (- for standard input)",
                        [](CommandLine& cl, const std::string& v) { cl.frontEnd.keysFile = v; }),
            valueOption("--snap-dir", "DIR", "where --headless writes its snapshots and its log of tones",
                        [](CommandLine& cl, const std::string& v) { cl.frontEnd.snapDir = v; }),
            switchOption("--terminal", "the program in the terminal it was started in",
                         [](CommandLine& cl, const std::string&) { chooseFrontEnd(cl, CommandLine::Mode::Terminal); }),
            choiceOption("--graphics", terminalGraphicsNames, "how the terminal shows the graphics screen",
                         [](CommandLine& cl, const std::string& v) { cl.frontEnd.graphics = v; }),
        }};
    return group;
}

const OptionGroup& machineOptions()
{
    static const OptionGroup group{
        "machine",
        "",
        "what every run works with",
        {
            choiceOption("--adapter", adapterNames, "the graphics adapter of the screen (default vga)",
                         [](CommandLine& cl, const std::string& v) {
                             // The position in adapterNames is taken as the enumerator's value, so
                             // the names must stay in the order of Adapter. The parser has tested
                             // v against these names before this runs.
                             cl.frontEnd.adapter = static_cast<Adapter>(indexIn(adapterNames, v));
                         }),
            valueOption("--clock", "\"MM-DD-YYYY HH:MM:SS\"", "the time a headless or batch run starts at",
                        [](CommandLine& cl, const std::string& v) { cl.frontEnd.clock = v; }),
            valueOption("--port", "NAME=TARGET", "where a printer port sends its jobs; repeatable", addPortTarget,
                        portOffers()),
            valueOption(
                "--drive", "X=DIR", "drive X: on a folder; repeatable",
                [](CommandLine& cl, const std::string& v) { cl.frontEnd.drives.push_back(parseDrive(v)); },
                driveOffers()),
            choiceOption("--paper", paperNames, "the paper of PDF and SVG pages (default a4)",
                         [](CommandLine& cl, const std::string& v) { cl.frontEnd.paper = *paperNamed(v); }),
        }};
    return group;
}

// Keeps the first appearance of each group in table order: plot brings seven, stats then adds the
// figures, analysis and characteristic groups. The two groups at the end need no search, since no
// verb lists them.
std::vector<const OptionGroup*> optionGroups()
{
    std::vector<const OptionGroup*> groups;
    for (const BatchVerb& verb : batchVerbs())
        for (const OptionGroup* group : verb.groups)
            if (std::find(groups.begin(), groups.end(), group) == groups.end())
                groups.push_back(group);
    groups.push_back(&frontEndOptions());
    groups.push_back(&machineOptions());
    return groups;
}

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    cl.arguments = args;
    std::vector<std::string> words;
    std::vector<GivenOption> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Acts at once, so later arguments are not looked at, but a wrong option standing earlier
        // has already been refused.
        if (a == "--help" || a == "-h")
            return helpOf(words, CommandLine::Mode::Help);
        if (a == "--version")
            return helpOf(words, CommandLine::Mode::Version);
        const GivenOption option = optionNamed(a);
        // A lone "-" is let through as a word, as it names standard input for a SOURCE.
        if (!option.option && a.size() > 1 && a[0] == '-')
            throw std::invalid_argument("unknown option " + a + " (see zyl --help)");
        if (!option.option) {
            words.push_back(a);
            continue;
        }
        if (option.option->takesValue() && i + 1 >= args.size())
            throw std::invalid_argument(a + " needs a value");
        // The next argument is taken whatever it looks like, so "--keys -" works, and "--keys
        // --help" reads --help as the file name. Advancing i keeps it from being parsed again.
        const std::string value = option.option->takesValue() ? args[++i] : std::string();
        const auto& choices = option.option->choices;
        // Must run before apply, because the functions of choice options turn the value into an
        // index or a paper without testing it.
        if (!choices.empty() && std::find(choices.begin(), choices.end(), value) == choices.end()) {
            const std::vector<std::string_view> names(choices.begin(), choices.end());
            throw std::invalid_argument(notOneOf(a, names, value));
        }
        option.option->apply(cl, value);
        // Kept for later, since the verb may follow its options and ownership cannot be judged
        // yet.
        given.push_back(option);
    }
    // Read before parseVerb, which replaces the mode by Batch; afterwards --terminal given with a
    // verb could no longer be noticed.
    const bool terminal = cl.mode == CommandLine::Mode::Terminal;
    const bool batch = parseVerb(cl, words);
    for (const GivenOption& option : given)
        checkVerbOption(cl, option);
    const FrontEndOptions& frontEnd = cl.frontEnd;
    if ((batch || cl.mode == CommandLine::Mode::Headless) && (terminal || frontEnd.graphics))
        throw std::invalid_argument("--terminal and --graphics belong to the program in a terminal");
    if (batch) {
        if (frontEnd.keysFile || frontEnd.snapDir)
            throw std::invalid_argument("--keys and --snap-dir belong to --headless");
        // Comes last, after word counts and option ownership, so that a check can rely on both.
        // Verbs without further rules have a null check.
        if (cl.verb->check)
            cl.verb->check(cl);
        return cl;
    }
    if (cl.mode == CommandLine::Mode::Headless && !frontEnd.keysFile)
        throw std::invalid_argument("--headless needs --keys FILE (or --keys - for standard input)");
    // Without --headless nothing would read the key script or the snapshot folder, so they are
    // refused for the window and the terminal.
    if (cl.mode != CommandLine::Mode::Headless && (frontEnd.keysFile || frontEnd.snapDir))
        throw std::invalid_argument("--keys and --snap-dir belong to --headless");
    // Reached without a verb only, so each word left must be a datafile or the start argument.
    parseProgramWords(cl, words);
    return cl;
}

// Gives an empty name when no verb is set, so callers need no null test of their own.
std::string verbName(const CommandLine& cl) { return cl.verb ? std::string(cl.verb->name) : std::string(); }

}  // namespace zyl
