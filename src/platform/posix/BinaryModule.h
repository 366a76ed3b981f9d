#pragma once
// The modules beside the running binary (the window, the PDF and SVG
// writer), loaded only when they are wanted.
#include <string>
#include <vector>

namespace zyl {

// The entry point `symbol` of module `file` in the binary's own folder or,
// installed, in the modules' folder beside the binary's (bin/../lib/velmaris),
// never on a search path, so that a module always comes from the build or
// installation it was made with; null and a short reason (no full stop) in whyNot when the
// module is missing, cannot be loaded or lacks the entry point; when it
// cannot be loaded because libraries it needs are missing, missing names
// their packages (ModulePackages.h) as well. A module stays loaded for the
// rest of the process.
void* moduleEntryPoint(const char* file, const char* symbol, std::string& whyNot, std::vector<std::string>& missing);

}  // namespace zyl
