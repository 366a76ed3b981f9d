#pragma once
// The options of zyl stats for data that are not normal (stats/
// NonNormalCapability.h): --distribution NAME|best, --fit-all, --boxcox
// auto|LAMBDA and --johnson, one of the last three kinds at a time.
#include <string>

#include "shell/CommandOption.h"
#include "stats/NonNormalCapability.h"

namespace zyl {

const OptionGroup& distributionOptions();

// Refuses choices that do not go together.
void checkNonNormalChoice(const NonNormalChoice& choice);

}  // namespace zyl
