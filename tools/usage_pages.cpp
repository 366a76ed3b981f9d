// Writes the parts of the manual page and of the bash completion that list
// the command line, from the same verb and option tables as zyl --help, so
// that the page, the completion and --help cannot disagree.
//
//   usage_pages man|completion TEMPLATE OUTPUT
//
// copies TEMPLATE to OUTPUT with its line "@USAGE@" replaced by the command
// line: for man, as scdoc terms and their descriptions and each option of
// the groups; for completion, as bash variables of the verbs, their
// arguments and options, the options of the program, those that take a
// value, the values an option offers and those that take a file or folder.
// A man page's line "@CAPABILITY@" becomes the fields of zyl stats'
// capability object.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

// The options of the groups, each once, with the verbs that take it.
std::string optionTerms()
{
    std::string out;
    for (const zyl::OptionGroup* group : zyl::optionGroups()) {
        std::string takers;
        for (const zyl::BatchVerb& verb : zyl::batchVerbs())
            if (std::find(verb.groups.begin(), verb.groups.end(), group) != verb.groups.end())
                takers += std::string(takers.empty() ? "" : ", ") + "zyl " + std::string(verb.name);
        for (const zyl::CommandOption& option : group->options) {
            out += "*" + scdocText(option.name) + "*" + (option.takesValue() ? " " + scdocText(option.value) : "");
            out += "\n\t" + scdocText(option.help) + (takers.empty() ? "" : " (" + scdocText(takers) + ")") + "\n\n";
        }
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
    return out + "## Each option\n\n" + optionTerms();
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

std::string joined(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : " ") + w;
    return out;
}

// A bash list of words, quoted.
std::string bashWords(const std::vector<std::string>& words) { return "'" + joined(words) + "'"; }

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

std::vector<std::string> namesOf(const std::vector<const zyl::CommandOption*>& options)
{
    std::vector<std::string> names;
    for (const zyl::CommandOption* option : options)
        names.emplace_back(option->name);
    names.emplace_back("--help");
    return names;
}

std::string completionWords()
{
    std::vector<std::string> verbs, valueOptions;
    std::map<std::string, std::string> values, files, arguments, verbOptions;
    for (const zyl::BatchVerb& verb : zyl::batchVerbs()) {
        verbs.emplace_back(verb.name);
        // The words the verb takes, as its synopsis names them: NAME,
        // SOURCE, TARGET, FILE, OUTPUT.
        std::vector<std::string> placeholders;
        std::istringstream synopsis{std::string(verb.arguments)};
        for (std::string word; synopsis >> word && word.find("--") == std::string::npos;)
            placeholders.push_back(std::regex_replace(word, std::regex(R"([\[\]])"), ""));
        arguments[std::string(verb.name)] = joined(placeholders);
        verbOptions[std::string(verb.name)] = joined(namesOf(zyl::verbOptions(verb)));
    }
    std::vector<const zyl::CommandOption*> program;
    for (const zyl::OptionGroup* group : {&zyl::frontEndOptions(), &zyl::machineOptions()})
        for (const zyl::CommandOption& option : group->options)
            program.push_back(&option);
    std::vector<std::string> programOptions = namesOf(program);
    programOptions.emplace_back("--version");
    for (const zyl::OptionGroup* group : zyl::optionGroups())
        for (const zyl::CommandOption& option : group->options) {
            if (!option.takesValue())
                continue;
            valueOptions.emplace_back(option.name);
            if (!option.offers.empty())
                values[std::string(option.name)] = joined(option.offers);
            // A file or a folder of the host is completed as one.
            if (option.value == "FILE" || option.value == "DIR")
                files[std::string(option.name)] = option.value;
        }
    return "_zyl_verbs=" + bashWords(verbs) + "\n_zyl_program_options=" + bashWords(programOptions) +
           "\n_zyl_value_options=" + bashWords(valueOptions) + "\n" + bashTable("_zyl_values", values) +
           bashTable("_zyl_files", files) + bashTable("_zyl_verb_options", verbOptions) +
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
