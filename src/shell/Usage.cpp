#include "shell/Usage.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "shell/BatchVerbs.h"

namespace zyl {

namespace {

constexpr std::size_t indent = 4, summaryColumn = 37, width = 80;

// The synopsis in pieces that stay whole: a word, or a bracket or a quote
// with what it holds.
std::vector<std::string> synopsisPieces(std::string_view text)
{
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
    std::vector<std::string> lines(1, std::string(first, ' '));
    for (const std::string& piece : pieces) {
        const std::size_t start = lines.size() == 1 ? first : next;
        if (lines.back().size() > start && lines.back().size() + 1 + piece.size() > width)
            lines.emplace_back(next, ' ');
        if (lines.back().size() > (lines.size() == 1 ? first : next))
            lines.back() += ' ';
        lines.back() += piece;
    }
    return lines;
}

std::vector<std::string> words(std::string_view text)
{
    std::vector<std::string> found;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        found.push_back(word);
    return found;
}

void writeEntry(std::string& listing, const UsageEntry& entry)
{
    const std::vector<std::string> synopsis = fill(synopsisPieces(entry.synopsis), indent, 2 * indent);
    std::vector<std::string> summary = fill(words(entry.summary), summaryColumn, summaryColumn);
    for (std::size_t i = 0; i < synopsis.size(); ++i) {
        // A short synopsis has its summary beside it.
        const bool beside = i + 1 == synopsis.size() && synopsis[i].size() + 1 < summaryColumn;
        if (beside && !summary.empty()) {
            listing += synopsis[i] + std::string(summaryColumn - synopsis[i].size(), ' ') +
                       summary.front().substr(summaryColumn) + '\n';
            summary.erase(summary.begin());
        } else {
            listing += synopsis[i] + '\n';
        }
    }
    for (const std::string& line : summary)
        listing += line + '\n';
}

}  // namespace

std::vector<UsageEntry> usageEntries()
{
    std::vector<UsageEntry> entries = {
        {"zyl [EGA] [FILE.ZYL] [--adapter vga|ega|mono|none]",
         "the program in a window; EGA chooses the 640 x 350 graphics mode; with FILE.ZYL it starts in that file's "
         "folder with the datafile loaded"},
        {"zyl [EGA] --headless --keys FILE|- [--snap-dir DIR] [--clock \"MM-DD-YYYY HH:MM:SS\"] "
         "[--adapter vga|ega|mono|none]",
         "the program driven by a key script"},
        {"zyl [EGA] [FILE.ZYL] --terminal [--graphics sixel|kitty|iterm|symbols] [--adapter vga|ega|mono|none]",
         "the program in the terminal it was started in, as plain zyl runs where no display is named (DISPLAY and "
         "WAYLAND_DISPLAY unset); the graphics screen as an image where the terminal shows one (sixel, kitty, "
         "iTerm2), else as symbols, or as --graphics says"},
    };
    for (const BatchVerb& verb : batchVerbs())
        entries.push_back({"zyl " + std::string(verb.name) + " " + std::string(verb.synopsis), verb.summary});
    const UsageEntry everyone[] = {
        {"zyl ... --port NAME=TARGET",
         "where printer port NAME (LPT1-3, COM1-2) sends its jobs: a device or a file (appended to), |COMMAND to "
         "pipe each job to a command, or FILE.pdf or FILE.svg to draw each job as printed into FILE-0001.pdf, ...; "
         "without a target each job goes to a new file NAME-0001.PRN, ...; repeatable, over ZYL_PORT_<NAME>"},
        {"zyl ... --drive X=DIR",
         "drive X: (A to Z) on a folder; C: is the root of the file system, the program starts in the working "
         "folder, and a letter without a folder is an invalid drive; repeatable"},
        {"zyl ... --paper a4|letter", "the paper of PDF and SVG pages (default a4)"},
        {"zyl ... --adapter, --clock", "the screen and the time a batch verb runs with, as for --headless"},
        {"zyl --help", "this list"},
        {"zyl --version", "the program's name and version"},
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

std::string usageText() { return "usage:\n" + usageListing(); }

}  // namespace zyl
