// The names of the estimators of sigma within, as the command line takes
// them and the documents write them.
#include <array>
#include <utility>

#include "stats/ProcessCapability.h"

namespace zyl {

namespace {

constexpr std::array<std::pair<WithinMethod, std::string_view>, 5> names = {{
    {WithinMethod::movingRange, "mr"},
    {WithinMethod::medianMovingRange, "mrmedian"},
    {WithinMethod::pooled, "pooled"},
    {WithinMethod::rBar, "rbar"},
    {WithinMethod::sBar, "sbar"},
}};

}  // namespace

std::string_view withinMethodName(WithinMethod method)
{
    for (const auto& [m, name] : names)
        if (m == method)
            return name;
    return {};
}

std::optional<WithinMethod> withinMethodNamed(std::string_view name)
{
    for (const auto& [m, n] : names)
        if (n == name)
            return m;
    return std::nullopt;
}

bool singleValueMethod(WithinMethod method)
{
    return method == WithinMethod::movingRange || method == WithinMethod::medianMovingRange;
}

}  // namespace zyl
