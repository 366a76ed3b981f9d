#pragma once
// What to install when a module cannot be loaded for want of a library: the
// libraries each module needs and their Debian packages, read off the built
// modules (tools/module_packages.cmake), so that the message names the
// packages of the machine the program was built for.
#include <span>
#include <string>
#include <vector>

namespace zyl {

struct ModuleLibrary {
    const char* module;   // its file, as zyl-cairo.so
    const char* library;  // a library it needs, as libcairo.so.2
    const char* package;  // the package that has it, as libcairo2; empty if unknown
};

extern const std::span<const ModuleLibrary> moduleLibraries;

// The packages of the libraries of module that the loader cannot load, each
// once, in the order the module needs them; empty when they all load, or
// when one that does not has no known package (the loader's own reason
// says more then).
std::vector<std::string> missingPackages(const char* module);

// "NEEDS the package P (apt-get install P)", or with two or more "NEEDS the
// packages P and Q (apt-get install P Q)".
std::string packageAdvice(const std::string& needs, const std::vector<std::string>& packages);

}  // namespace zyl
