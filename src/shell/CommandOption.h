#pragma once
// An option of the command line as the table of its group declares it: its
// name, the value it takes, its line of help and what it sets. Each group
// belongs to the module that reads what it sets (the source, the header,
// the pictures, ...); a verb names the groups it takes, and the parser, the
// usage, zyl(1) and the bash completion are all made from the groups.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zyl {

struct CommandLine;

struct CommandOption {
    std::string_view name;
    // Empty for a switch; else what the value is: a placeholder (FILE, N,
    // TEXT, X=DIR) or the choices, "a4|letter".
    std::string value;
    std::string_view help;
    void (*apply)(CommandLine&, const std::string& value);
    // What the completion offers for the value; a word ending in "=" is
    // completed further without a space.
    std::vector<std::string> offers;
    // The names of a value set the value must be one of; empty for any value.
    std::vector<std::string> choices;

    bool takesValue() const { return !value.empty(); }
};

// A group of options, named for the usage. With a label the synopsis of a
// verb shows the group as [LABEL] and the usage lists its options once.
struct OptionGroup {
    std::string_view name;
    std::string_view label;
    std::string_view help;
    std::vector<CommandOption> options;
};

// An option that takes no value.
CommandOption switchOption(std::string_view name, std::string_view help,
                           void (*apply)(CommandLine&, const std::string&));
// An option with a value described by a placeholder, and what the
// completion offers for it.
CommandOption valueOption(std::string_view name, std::string_view placeholder, std::string_view help,
                          void (*apply)(CommandLine&, const std::string&), std::vector<std::string> offers = {});
// An option whose value is one of the names of a value set; apply gets a
// name of the set, anything else is refused by the parser.
CommandOption choiceOption(std::string_view name, std::span<const std::string_view> choices, std::string_view help,
                           void (*apply)(CommandLine&, const std::string&));
// "--paper must be a4 or letter, not \"a3\"": the refusal of a value
// outside a set.
std::string notOneOf(std::string_view option, std::span<const std::string_view> choices, std::string_view value);

}  // namespace zyl
