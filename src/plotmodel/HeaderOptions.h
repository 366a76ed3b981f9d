#pragma once
// The header of a plot given on the command line of a batch verb: each
// option fills the description line the forms edit, after the checks the
// form's field editor makes of what can be typed into it. The checks of the
// limits and the scale run afterwards with the plot's own (ScaleChecks.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/Datafile.h"

namespace zyl {

// The options of the header as the command line spells them: its option
// group declares them with these names, and the refusals below name them.
namespace headerOption {
inline constexpr std::string_view title = "--title", description = "--description", heading = "--heading",
                                  user = "--user", lsl = "--lsl", usl = "--usl", minimum = "--min", maximum = "--max",
                                  decimals = "--decimals", scale = "--scale";
}  // namespace headerOption

struct HeaderOptions {
    std::optional<std::string> title;
    std::vector<std::string> description;  // one or two lines
    std::optional<std::string> heading;
    std::optional<std::string> user;
    std::optional<std::string> lsl, usl;  // a number or NONE
    std::optional<std::string> minimum, maximum;
    std::optional<std::string> decimals;  // 0 to 9
    std::optional<std::string> scale;     // lin, sqr or log in any case
};

// The lines with the options given written in, or the refusal of the first
// option a field could not hold, with a message naming it (the lines then
// as they were): longer than the field, a character the field editor
// cannot take (codes 32 to 126 but "~"), no number where the field is read
// as one (the form would silently read 0), more than two description lines,
// or a scale type other than LIN, SQR and LOG.
struct HeaderLines {
    DescriptionLines lines;
    std::optional<std::string> refusal;
};
HeaderLines applyHeaderOptions(const HeaderOptions& options, const DescriptionLines& lines);

}  // namespace zyl
