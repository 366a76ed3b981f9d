/*
 * Hands out two texts that the build defines as macros.
 */
#include "shell/BuildIdentity.h"

namespace zyl {

std::string_view programVersion() { return ZYL_VERSION; }
std::string_view buildIdentity() { return ZYL_BUILD; }

}  // namespace zyl
