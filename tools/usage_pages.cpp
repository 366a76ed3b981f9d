// Writes the parts of the manual page and of the bash completion that list
// the command line, from the same verb and option tables as zyl --help, so
// that the page, the completion and --help cannot disagree.
//
//   usage_pages man|completion TEMPLATE OUTPUT
//
// copies TEMPLATE to OUTPUT with its line "@USAGE@" replaced by the command
// line: for man, as scdoc terms and their descriptions; for completion, as
// bash variables of the verbs and their arguments, the options, those that
// take a value and the values an option offers. A man page's line
// "@CAPABILITY@" becomes the fields of zyl stats' capability object.
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "plotmodel/CapabilityDocument.h"
#include "shell/BatchVerbs.h"
#include "shell/CommandLine.h"
#include "shell/Usage.h"

namespace {

// scdoc's own characters taken literally.
std::string scdocText(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '*' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string manSection()
{
    std::string out;
    for (const zyl::UsageEntry& e : zyl::usageEntries()) {
        // The command with its verb, or the option, in bold; the rest as
        // written.
        static const std::regex head(R"(^(zyl( [a-z]+| \.\.\. --[a-z-]+| --[a-z-]+)?)(.*)$)");
        std::smatch m;
        const std::string synopsis = std::regex_match(e.synopsis, m, head)
                                         ? "*" + m[1].str() + "*" + scdocText(m[3].str())
                                         : scdocText(e.synopsis);
        out += synopsis + "\n\t" + scdocText(e.summary) + "\n\n";
    }
    return out;
}

// Each field of the capability object as a term and its meaning; names in
// backquotes in bold.
std::string capabilitySection()
{
    std::string out;
    for (const zyl::CapabilityFieldNote& note : zyl::capabilityFieldNotes()) {
        const std::string field = scdocText(note.field);
        out += "*" + std::regex_replace(field, std::regex(", "), "*, *") + "*\n\t" +
               std::regex_replace(scdocText(note.meaning), std::regex("`([^`]*)`"), "*$1*") + "\n\n";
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

// Global even where the file is sourced from inside a function, as
// bash-completion's loader does the first time zyl is completed: a plain
// declare there would make a table local to the loader, gone when it returns.
std::string bashTable(const char* name, const std::map<std::string, std::string>& rows)
{
    std::string out = std::string("declare -gA ") + name + "=(";
    for (const auto& [key, words] : rows)
        out += " [" + key + "]='" + words + "'";
    return out + " )\n";
}

std::string completionWords()
{
    std::set<std::string> verbs, options, valueOptions;
    std::map<std::string, std::string> values, arguments;
    for (const zyl::BatchVerb& verb : zyl::batchVerbs()) {
        verbs.emplace(verb.name);
        // The words the verb takes, as its synopsis names them: NAME,
        // SOURCE, TARGET, FILE, OUTPUT.
        std::string placeholders;
        std::istringstream synopsis{std::string(verb.synopsis)};
        for (std::string word; synopsis >> word && word.find("--") == std::string::npos;)
            placeholders += (placeholders.empty() ? "" : " ") + std::regex_replace(word, std::regex(R"([\[\]])"), "");
        arguments[std::string(verb.name)] = placeholders;
    }
    for (const zyl::OptionSpelling& option : zyl::commandLineOptions())
        if (option.takesValue)
            valueOptions.emplace(option.name);
    static const std::regex option(R"(--[a-z][a-z-]*)");
    static const std::regex choice(R"((--[a-z][a-z-]*) ([a-z0-9]+(\|[a-z0-9]+)+))");
    for (const zyl::UsageEntry& e : zyl::usageEntries()) {
        for (std::sregex_iterator i(e.synopsis.begin(), e.synopsis.end(), option), end; i != end; ++i)
            options.insert(i->str());
        for (std::sregex_iterator i(e.synopsis.begin(), e.synopsis.end(), choice), end; i != end; ++i)
            values[(*i)[1]] = std::regex_replace((*i)[2].str(), std::regex(R"(\|)"), " ");
    }
    return "_zyl_verbs=" + bashWords(verbs) + "\n_zyl_options=" + bashWords(options) +
           "\n_zyl_value_options=" + bashWords(valueOptions) + "\n" + bashTable("_zyl_values", values) +
           bashTable("_zyl_arguments", arguments);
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
    std::ostringstream out;
    bool replaced = false;
    for (std::string line; std::getline(in, line);) {
        if (line == "@USAGE@") {
            out << (kind == "man" ? manSection() : completionWords());
            replaced = true;
        } else if (line == "@CAPABILITY@" && kind == "man") {
            out << capabilitySection();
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
