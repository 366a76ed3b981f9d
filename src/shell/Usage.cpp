/*
 * Turns the tables of verbs and options into help text, returned as strings for the caller to
 * print. Synopses are composed first, with each option spelled the same way wherever it appears;
 * usageEntries pairs them with their summaries in a fixed order. writeEntry then sets each pair in
 * two columns, for the full list as well as for the help of a single verb, so both share one
 * layout.
 */
#include "shell/Usage.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/Failure.h"

namespace zyl {

namespace {

// A synopsis starts 4 columns in and continues at 8; a summary has the 43 columns from 37 up to
// the width.
constexpr std::size_t indent = 4, summaryColumn = 37, width = 80;

// The synopsis in pieces that stay whole: a word, or a bracket or a quote
// with what it holds.
std::vector<std::string> synopsisPieces(std::string_view text)
{
    // A blank ends a piece only outside brackets and quotes: zyl plot [--png FILE] gives three
    // pieces, the last with its blank inside. Runs of blanks yield no empty pieces, and a bracket
    // left open keeps the rest of the text in one piece.
    std::vector<std::string> pieces;
    std::string piece;
    int depth = 0;
    bool quoted = false;
    for (const char c : text) {
        if (c == ' ' && depth == 0 && !quoted) {
            if (!piece.empty())
                pieces.push_back(piece);
            piece.clear();
            continue;
        }
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        quoted = c == '"' ? !quoted : quoted;
        piece += c;
    }
    if (!piece.empty())
        pieces.push_back(piece);
    return pieces;
}

// The pieces filled into lines of the width, the first at `first` columns
// in, the others at `next`.
std::vector<std::string> fill(const std::vector<std::string>& pieces, std::size_t first, std::size_t next)
{
    // There is at least one line, so lines.back() is valid from the start; without pieces the
    // result is a single line of blanks.
    std::vector<std::string> lines(1, std::string(first, ' '));
    for (const std::string& piece : pieces) {
        const std::size_t start = lines.size() == 1 ? first : next;
        // A line that holds only its indent takes the next piece whatever its length, so an
        // overlong piece runs past the width instead of leaving an empty line. Otherwise the
        // joining blank counts too: after 70 characters a piece of 9 still fits, one of 10 moves
        // down.
        if (lines.back().size() > start && lines.back().size() + 1 + piece.size() > width)
            lines.emplace_back(next, ' ');
        // Measured again because a new line may just have been started; its first piece must
        // follow the indent without a blank.
        if (lines.back().size() > (lines.size() == 1 ? first : next))
            lines.back() += ' ';
        lines.back() += piece;
    }
    return lines;
}

// Splits at any white space, so line breaks and repeated blanks in a summary do not reach the
// listing.
std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> found;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        found.push_back(word);
    return found;
}

// Both texts are filled separately and then merged: the summary's first line goes beside the last
// synopsis line if there is room, and the rest follows below in its own column.
void writeEntry(std::string& listing, const UsageEntry& entry)
{
    const std::vector<std::string> synopsis = fill(synopsisPieces(entry.synopsis), indent, 2 * indent);
    std::vector<std::string> summary = fill(words(entry.summary), summaryColumn, summaryColumn);
    for (std::size_t i = 0; i < synopsis.size(); ++i) {
        // A short synopsis has its summary beside it.
        const bool beside = i + 1 == synopsis.size() && synopsis[i].size() + 1 < summaryColumn;
        // Room means a last synopsis line of at most 35 characters, which leaves two blanks or
        // more before column 37.
        if (beside && !summary.empty()) {
            // The summary line already carries its indent of 37 blanks; substr drops it, since the
            // padding after the synopsis takes its place.
            listing += synopsis[i] + std::string(summaryColumn - synopsis[i].size(), ' ') +
                       summary.front().substr(summaryColumn) + '\n';
            // Removed so that the loop below writes only the lines still to come.
            summary.erase(summary.begin());
        } else {
            listing += synopsis[i] + '\n';
        }
    }
    for (const std::string& line : summary)
        listing += line + '\n';
}

// Throws when the group lacks the name, so an option renamed in the table but not here fails
// loudly instead of vanishing from the usage. The result refers into the group and lives no longer
// than it.
const CommandOption& optionNamed(const OptionGroup& group, std::string_view name)
{
    for (const CommandOption& option : group.options)
        if (option.name == name)
            return option;
    throw Failure(FailureCode::Unexpected, "the usage names no option " + std::string(name));
}

// "--adapter vga|ega|mono|none", as the synopses write an option.
std::string spelled(const CommandOption& option)
{
    return std::string(option.name) + (option.takesValue() ? " " + option.value : "");
}

std::string bracketed(const OptionGroup& group, std::string_view name)
{
    return "[" + spelled(optionNamed(group, name)) + "]";
}

std::string groupSynopsis(const OptionGroup& group)
{
    std::string synopsis;
    for (const CommandOption& option : group.options)
        synopsis += (synopsis.empty() ? "[" : " [") + spelled(option) + "]";
    return synopsis;
}

}  // namespace

// A labelled group appears only as its label, which usageEntries spells out once further down the
// list. Options of the other groups are appended one by one, except those the verb's arguments
// already mention.
std::string verbSynopsis(const BatchVerb& verb)
{
    std::string synopsis = "zyl " + std::string(verb.name) + " " + std::string(verb.arguments);
    for (const OptionGroup* group : verb.groups) {
        if (!group->label.empty()) {
            synopsis += " [" + std::string(group->label) + "]";
            continue;
        }
        for (const CommandOption& option : group->options)
            if (verb.arguments.find(option.name) == std::string_view::npos)
                synopsis += " [" + spelled(option) + "]";
    }
    return synopsis;
}

// The pointers lead to the options inside the groups; nothing is copied, so the groups must
// outlive the list.
std::vector<const CommandOption*> verbOptions(const BatchVerb& verb)
{
    std::vector<const CommandOption*> options;
    for (const OptionGroup* group : verb.groups)
        for (const CommandOption& option : group->options)
            options.push_back(&option);
    for (const CommandOption& option : machineOptions().options)
        options.push_back(&option);
    return options;
}

std::vector<UsageEntry> usageEntries()
{
    const OptionGroup &frontEnd = frontEndOptions(), &machine = machineOptions();
    const std::string adapter = bracketed(machine, "--adapter");
    // Summaries are views, not copies: literals here, text held by the verb and group tables
    // further down. That text has to outlive the entries.
    std::vector<UsageEntry> entries = {
        {"zyl [EGA] [FILE.ZYL] " + adapter,
         "the program in a window; EGA chooses the 640 x 350 graphics mode; with FILE.ZYL it starts in that file's "
         "folder with the datafile loaded"},
        {"zyl [EGA] --headless --keys FILE|- " + bracketed(frontEnd, "--snap-dir") + " " +
             bracketed(machine, "--clock") + " " + adapter,
         "the program driven by a key script"},
        {"zyl [EGA] [FILE.ZYL] --terminal " + bracketed(frontEnd, "--graphics") + " " + adapter,
         "the program in the terminal it was started in, as plain zyl runs where no display is named (DISPLAY and "
         "WAYLAND_DISPLAY unset); the graphics screen as an image where the terminal shows one (sixel, kitty, "
         "iTerm2), else as symbols, or as --graphics says"},
    };
    // Groups are compared by address, so one shared by several verbs is explained once, at the
    // place of its first use.
    std::vector<const OptionGroup*> labelled;
    for (const BatchVerb& verb : batchVerbs()) {
        entries.push_back({verbSynopsis(verb), verb.summary});
        for (const OptionGroup* group : verb.groups)
            if (!group->label.empty() && std::find(labelled.begin(), labelled.end(), group) == labelled.end())
                labelled.push_back(group);
    }
    for (const OptionGroup* group : labelled)
        entries.push_back({std::string(group->label) + " = " + groupSynopsis(*group), group->help});
    // Kept apart from the first entries because these come last, after the verbs and the labelled
    // groups.
    const UsageEntry everyone[] = {
        {"zyl ... " + spelled(optionNamed(machine, "--port")),
         "where printer port NAME (LPT1-3, COM1-2) sends its jobs: a device or a file (appended to), |COMMAND to "
         "pipe each job to a command, or FILE.pdf or FILE.svg to draw each job as printed into FILE-0001.pdf, ...; "
         "without a target each job goes to a new file NAME-0001.PRN, ...; repeatable, over ZYL_PORT_<NAME>"},
        {"zyl ... " + spelled(optionNamed(machine, "--drive")),
         "drive X: (A to Z) on a folder; C: is the root of the file system, the program starts in the working "
         "folder, and a letter without a folder is an invalid drive; repeatable"},
        {"zyl ... " + spelled(optionNamed(machine, "--paper")), optionNamed(machine, "--paper").help},
        {"zyl ... --adapter, --clock", "the screen and the time a batch verb runs with, as for --headless"},
        {"zyl VERB --help", "the verb's synopsis and each of its options"},
        {"zyl --help", "this list"},
        {"zyl --version", "the program's name, version and copyright"},
    };
    entries.insert(entries.end(), std::begin(everyone), std::end(everyone));
    return entries;
}

std::string usageListing()
{
    std::string listing;
    for (const UsageEntry& entry : usageEntries())
        writeEntry(listing, entry);
    return listing;
}

std::string usageText(std::string_view readme)
{
    return "usage:\n" + usageListing() +
           "\nThe manual: man zyl (the command line), man 5 zyl (datafiles and ZYL.CFG).\nThe README: " +
           std::string(readme) + "\n";
}

// The synopsis and the options go through writeEntry as well, so a verb's help lines up like the
// full list.
std::string verbUsageText(const BatchVerb& verb)
{
    std::string text = "usage:\n";
    writeEntry(text, {verbSynopsis(verb), verb.summary});
    text += "\noptions:\n";
    for (const CommandOption* option : verbOptions(verb))
        writeEntry(text, {spelled(*option), option->help});
    return text;
}

std::string versionText(std::string_view version)
{
    return "zyl (Velmaris) " + std::string(version) +
           "\nCopyright 2026 Velmaris maintainers. All rights reserved: no licence is granted.\n";
}

}  // namespace zyl
