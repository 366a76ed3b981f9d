#pragma once
// The verdict of a pipeline on a dataset's capability: requirements such as
// "cpk_lower>=1.33" or "ppm_overall_total<=100", each a figure of the
// capability object by its name (plotmodel/CapabilityDocument.h), one of
// >=, >, <=, < and a number. A dataset passes when it has at least the
// fewest values asked for and meets every requirement; it is insufficient
// when it has fewer values or a figure required of it is null (the method
// or the limits do not give it); otherwise it fails.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "stats/ProcessCapability.h"

namespace zyl {

struct CapabilityRequirement {
    std::string figure;      // as typed: "cpk_lower", "ppm_overall.total"
    std::string comparison;  // ">=", ">", "<=", "<"
    double value = 0;
    std::string text;  // the whole requirement as typed
};

// The requirement, or the one-line reason why the text is none.
std::variant<CapabilityRequirement, std::string> parseRequirement(std::string_view text);

enum class Verdict { pass, fail, insufficient };
std::string_view verdictName(Verdict verdict);  // "pass", "fail", "insufficient"

struct Judgement {
    Verdict verdict = Verdict::pass;
    std::string reason;  // what failed or was missing; empty for a pass
};

inline constexpr std::size_t defaultMinimumCount = 25;

Judgement judgeCapability(const CapabilityAnalysis& analysis, const std::vector<CapabilityRequirement>& requirements,
                          std::size_t minimumCount);

}  // namespace zyl
