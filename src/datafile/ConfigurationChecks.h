#pragma once
// The rules of the plot configuration form: which values a field accepts,
// the conflicts between the plot options, and the order of the fields.
#include <optional>
#include <string>
#include <vector>

#include "datafile/Configuration.h"

namespace zyl {

// The stored value for what was typed into the field of a configuration
// position (the field editor's text, upper case and padded), or nothing
// when the field refuses it.
std::optional<std::string> acceptedConfigurationValue(int position, const std::string& typed);

// A conflict between the options and how the form resolves it.
struct ConfigurationConflict {
    int height = 0;                  // inner rows of the box at (5, 48), width 28
    std::vector<std::string> lines;  // from row 6 at column 50
    int fixPosition = 0;             // this position takes fixValue
    std::string fixValue;
    int resumeAt = 0;  // the field editing resumes at
    bool operator==(const ConfigurationConflict&) const = default;
};
// The first conflict of the working values, if any: intervals or the
// comparison without the normal line, then the comparison with intervals.
std::optional<ConfigurationConflict> findConfigurationConflict(const Configuration& working);

// The fields in screen order, left column first; the cycle wraps.
int nextConfigurationField(int position);
int previousConfigurationField(int position);

}  // namespace zyl
