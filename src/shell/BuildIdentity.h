#pragma once
// What the program says of itself in the provenance of its documents: its
// version and the commit it was built from, both set by the build.
#include <string_view>

namespace zyl {

std::string_view programVersion();
// The commit (git's short hash, "-dirty" after it for changed sources) or
// "unknown" where the build had no git.
std::string_view buildIdentity();

}  // namespace zyl
