#pragma once
// The files the program is installed with, found from its own binary: the
// reference cases of zyl validate in share/velmaris/validation of the
// binary's prefix, or in validation/ beside the binary of a build folder.
#include <optional>
#include <string>
#include <vector>

namespace zyl {

struct ValidationFolder {
    std::string path;
    std::string prefix;                  // the installation's prefix ("/usr"); empty in a build folder
    std::vector<std::string> caseFiles;  // its *.cases, by name
};
std::optional<ValidationFolder> validationFolder();

// Who runs the program on which machine, for the validation report: the
// login name and the host name ("unknown" where there is none).
std::string userName();
std::string machineName();

// Why the module at the path cannot be loaded with every symbol bound, or
// nothing when it can (it is unloaded again).
std::optional<std::string> moduleLoadFault(const std::string& path);

// The bytes of a file of the host machine; nothing when it cannot be read.
std::optional<std::string> hostFileBytes(const std::string& path);

}  // namespace zyl
