// Writes the parts of the manual page and of the bash completion that list
// the command line, from the one usage text that zyl --help prints, so that
// the page, the completion and --help cannot disagree.
//
//   usage_pages man|completion TEMPLATE OUTPUT
//
// copies TEMPLATE to OUTPUT with its line "@USAGE@" replaced by the command
// line: for man, as scdoc terms and their descriptions; for completion, as
// bash variables of the verbs and their arguments, the options, those that
// take a value and the values an option offers.
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/CommandLine.h"

namespace {

// One form of the command line: its synopsis and what it does.
struct UsageEntry {
    std::string synopsis, description;
};

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The usage text's lines: a synopsis at two blanks, its continuation at ten,
// its description at six.
std::vector<UsageEntry> usageEntries(const std::string& usage)
{
    std::vector<UsageEntry> entries;
    std::istringstream in(usage);
    for (std::string line; std::getline(in, line);) {
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || indent == 0)
            continue;
        const std::string text = trimmed(line);
        if (indent == 2) {
            // An option's description may begin on its own line, three
            // blanks after it.
            const auto gap = text.find("   ");
            entries.push_back(gap == std::string::npos ? UsageEntry{text, ""}
                                                       : UsageEntry{text.substr(0, gap), trimmed(text.substr(gap))});
        } else if (!entries.empty()) {
            std::string& part = indent >= 10 && entries.back().description.empty() ? entries.back().synopsis
                                                                                   : entries.back().description;
            part += (part.empty() ? "" : " ") + text;
        }
    }
    return entries;
}

// scdoc's own characters taken literally.
std::string scdocText(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '*' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string manSection(const std::vector<UsageEntry>& entries)
{
    std::string out;
    for (const UsageEntry& e : entries) {
        // The command and its verb, or the option, in bold; the rest as
        // written.
        static const std::regex head(R"(^(zyl( [a-z]+)?|--[a-z-]+)(.*)$)");
        std::smatch m;
        const std::string synopsis = std::regex_match(e.synopsis, m, head)
                                         ? "*" + m[1].str() + "*" + scdocText(m[3].str())
                                         : scdocText(e.synopsis);
        out += synopsis + "\n" + (e.description.empty() ? "" : "\t" + scdocText(e.description) + "\n") + "\n";
    }
    return out;
}

// A bash list of words, quoted.
std::string bashWords(const std::set<std::string>& words)
{
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : " ") + w;
    return "'" + out + "'";
}

std::string completionWords(const std::vector<UsageEntry>& entries)
{
    std::set<std::string> verbs, options, valueOptions;
    std::map<std::string, std::string> values, arguments;
    static const std::regex verb(R"(^zyl ([a-z]+)((?: \[?[A-Z]+\]?)*))");
    static const std::regex option(R"(--[a-z][a-z-]*)");
    // An option of the synopsis followed by its value rather than by
    // another option or the end of a bracket.
    static const std::regex valueOption(R"((--[a-z][a-z-]*) [^-\[])");
    static const std::regex choice(R"((--[a-z][a-z-]*) ([a-z0-9]+(\|[a-z0-9]+)+))");
    for (const UsageEntry& e : entries) {
        std::smatch m;
        if (std::regex_search(e.synopsis, m, verb)) {
            verbs.insert(m[1]);
            std::string placeholders;
            for (char c : m[2].str())
                if (c != '[' && c != ']')
                    placeholders += c;
            arguments[m[1]] = trimmed(placeholders);
        }
        for (std::sregex_iterator i(e.synopsis.begin(), e.synopsis.end(), valueOption), end; i != end; ++i)
            valueOptions.insert((*i)[1]);
        for (const std::string* text : {&e.synopsis, &e.description}) {
            for (std::sregex_iterator i(text->begin(), text->end(), option), end; i != end; ++i)
                options.insert(i->str());
            for (std::sregex_iterator i(text->begin(), text->end(), choice), end; i != end; ++i) {
                std::string words = (*i)[2];
                for (char& c : words)
                    c = c == '|' ? ' ' : c;
                values[(*i)[1]] = words;
            }
        }
    }
    const auto table = [](const char* name, const std::map<std::string, std::string>& rows) {
        std::string out = std::string("declare -A ") + name + "=(";
        for (const auto& [key, words] : rows)
            out += " [" + key + "]='" + words + "'";
        return out + " )\n";
    };
    return "_zyl_verbs=" + bashWords(verbs) + "\n_zyl_options=" + bashWords(options) +
           "\n_zyl_value_options=" + bashWords(valueOptions) + "\n" + table("_zyl_values", values) +
           table("_zyl_arguments", arguments);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string kind = argc == 4 ? argv[1] : "";
    if (kind != "man" && kind != "completion") {
        std::cerr << "usage: usage_pages man|completion TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[2]);
    if (!in) {
        std::cerr << "usage_pages: cannot read " << argv[2] << '\n';
        return 1;
    }
    const auto entries = usageEntries(zyl::usageText());
    std::ostringstream out;
    bool replaced = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "@USAGE@") {
            out << (kind == "man" ? manSection(entries) : completionWords(entries));
            replaced = true;
        } else {
            out << line << '\n';
        }
    }
    if (!replaced) {
        std::cerr << "usage_pages: " << argv[2] << " has no line @USAGE@\n";
        return 1;
    }
    std::ofstream file(argv[3]);
    file << out.str();
    if (!file.flush()) {
        std::cerr << "usage_pages: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
