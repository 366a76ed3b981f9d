/*
 * Makes the decisions behind the plot options form and keeps no state between calls. Typed text is
 * turned, field by field, into the value to store or is refused, while conflicts between fields
 * are looked for separately over the whole set of values. A conflict comes back as data, a message
 * with one position and its new value; nothing here changes the configuration. One table of
 * positions fixes the cursor order in both directions.
 */
#include "datafile/ConfigurationChecks.h"

#include <algorithm>
#include <array>

#include "datafile/NumberForm.h"

namespace zyl {

namespace {

// Positions of the fields in the order the cursor walks them.
constexpr std::array<int, 19> fieldOrder{
    cfg::normalLine,         cfg::sigmaScale,         cfg::confidenceIntervals, cfg::c4Correction,
    cfg::normalityBands,     cfg::histogram,          cfg::comparison,          cfg::outputDevice,
    cfg::outputPort,         cfg::borderColour,       cfg::headingColour,       cfg::coarseGridColour,
    cfg::fineGridColour,     cfg::limitsColour,       cfg::dataset1Colour,      cfg::dataset1Colour + 1,
    cfg::dataset1Colour + 2, cfg::dataset1Colour + 3, cfg::dataset1Colour + 4,
};

std::size_t orderIndex(int position)
{
    // A position that is not in the table gives 19, one past the last index, so callers should
    // pass only listed positions.
    return static_cast<std::size_t>(std::find(fieldOrder.begin(), fieldOrder.end(), position) - fieldOrder.begin());
}

std::optional<std::string> oneOf(const std::string& typed, std::initializer_list<const char*> accepted)
{
    for (const char* value : accepted)
        if (typed == value)
            return typed;
    return std::nullopt;
}

bool beginsWithN(const std::string& value) { return !value.empty() && value[0] == 'N'; }

}  // namespace

std::optional<std::string> acceptedConfigurationValue(int position, const std::string& typed)
{
    switch (position) {
    case cfg::normalLine:
    case cfg::c4Correction:
    case cfg::normalityBands:
    case cfg::histogram:
    case cfg::comparison: return oneOf(typed, {"Y", "N"});
    case cfg::sigmaScale: return oneOf(typed, {"3", "4"});
    case cfg::confidenceIntervals:
        // The text may come padded, as in "N ", so the first letter decides and a bare N is
        // stored.
        if (beginsWithN(typed))
            return "N";
        return oneOf(typed, {"90", "95"});
    case cfg::outputDevice: {
        const float device = singleFromText(typed);
        if (device >= 1 && device <= 9)
            return typed;
        return std::nullopt;
    }
    case cfg::outputPort: return oneOf(typed, {"LPT1", "LPT2", "LPT3", "COM1", "COM2"});
    default:  // the plot colours
        return oneOf(typed, {"0", "1", "2", "3", "4", "5", "6"});
    }
}

// Only the first conflict is returned, so the check must be repeated after each fix. With normal
// line N, intervals 95 and comparison Y, the first call asks for position 1 to become Y, the
// second for position 3 to become N, and the third finds nothing.
std::optional<ConfigurationConflict> findConfigurationConflict(const Configuration& working)
{
    const bool noNormalLine = working.is(cfg::normalLine, "N");
    const bool intervals = working.is(cfg::confidenceIntervals, "90") || working.is(cfg::confidenceIntervals, "95");
    const bool comparison = working.is(cfg::comparison, "Y");
    if (intervals && noNormalLine)
        return ConfigurationConflict{5,
                                     {"95% confidence intervals", "are not valid without", "the normal line option!"},
                                     cfg::normalLine,
                                     "Y",
                                     cfg::normalLine};
    if (comparison && noNormalLine)
        return ConfigurationConflict{5,
                                     {"Dataset comparison", "is not valid without", "the normal line option!"},
                                     cfg::normalLine,
                                     "Y",
                                     cfg::normalLine};
    // Any intervals value that does not begin with N counts here, an empty one included.
    if (comparison && !beginsWithN(working[cfg::confidenceIntervals]))
        return ConfigurationConflict{
            6,
            {"Dataset comparison can not", "be displayed simultaneously", "with Confidence Interval", "option."},
            cfg::confidenceIntervals,
            "N",
            cfg::confidenceIntervals};
    return std::nullopt;
}

int nextConfigurationField(int position) { return fieldOrder[(orderIndex(position) + 1) % fieldOrder.size()]; }

int previousConfigurationField(int position)
{
    // The size is added before 1 is subtracted because the index is unsigned: index 0 gives (0 +
    // 19 - 1) % 19 = 18, the last field.
    return fieldOrder[(orderIndex(position) + fieldOrder.size() - 1) % fieldOrder.size()];
}

}  // namespace zyl
