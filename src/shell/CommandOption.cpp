/*
 * Builds the entries of the option tables in three shapes, which differ in how value, offers and
 * choices are filled, and words the refusal for a value outside a set.
 */
#include "shell/CommandOption.h"

namespace zyl {

CommandOption switchOption(std::string_view name, std::string_view help,
                           void (*apply)(CommandLine&, const std::string&))
{
    return {name, "", help, apply, {}, {}};
}

CommandOption valueOption(std::string_view name, std::string_view placeholder, std::string_view help,
                          void (*apply)(CommandLine&, const std::string&), std::vector<std::string> offers)
{
    return {name, std::string(placeholder), help, apply, std::move(offers), {}};
}

CommandOption choiceOption(std::string_view name, std::span<const std::string_view> choices, std::string_view help,
                           void (*apply)(CommandLine&, const std::string&))
{
    // With an empty set, value would stay empty and takesValue() would report a switch.
    CommandOption option{name, "", help, apply, {}, {}};
    for (const std::string_view choice : choices) {
        // No bar goes in while value is still empty: a4 and letter give "a4", then "a4|letter".
        option.value += (option.value.empty() ? "" : "|") + std::string(choice);
        option.choices.emplace_back(choice);
    }
    option.offers = option.choices;
    return option;
}

std::string notOneOf(std::string_view option, std::span<const std::string_view> choices, std::string_view value)
{
    std::string message = std::string(option) + " must be ";
    // Three choices a, b and c come out as "a, b or c"; a single one gets no separator, since i ==
    // 0 is tested first.
    for (std::size_t i = 0; i < choices.size(); ++i)
        message += std::string(i == 0 ? "" : i + 1 == choices.size() ? " or " : ", ") + std::string(choices[i]);
    return message + ", not \"" + std::string(value) + "\"";
}

}  // namespace zyl
