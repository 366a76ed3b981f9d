// The names of the estimators of sigma within, as the command line takes
// them and the documents write them.
#include <iterator>

#include "stats/ProcessCapability.h"

namespace zyl {

std::string_view withinMethodName(WithinMethod method) { return withinMethodNames[static_cast<std::size_t>(method)]; }

std::optional<WithinMethod> withinMethodNamed(std::string_view name)
{
    for (std::size_t i = 0; i < std::size(withinMethodNames); ++i)
        if (withinMethodNames[i] == name)
            return static_cast<WithinMethod>(i);
    return std::nullopt;
}

bool singleValueMethod(WithinMethod method)
{
    return method == WithinMethod::movingRange || method == WithinMethod::medianMovingRange;
}

}  // namespace zyl
