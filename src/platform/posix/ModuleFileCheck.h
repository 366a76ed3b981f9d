#pragma once
// A module's file is looked at before it is loaded: a file cut short or
// damaged would be mapped all the same, and the first page that lies past
// its end would end the program with SIGBUS instead of a message.
#include <filesystem>
#include <string>

namespace zyl {

// Empty when the file is a whole shared object of this machine's kind (its
// ELF header and every segment within the file's size), else why not.
std::string moduleFileFault(const std::filesystem::path& file);

}  // namespace zyl
