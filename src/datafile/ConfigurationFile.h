#pragma once
// ZYL.CFG: the 20 configuration values, one per line, CR LF, nothing around
// them. Read item by item at start-up (commas and line ends end an item,
// quotes are removed); without the file the built-in defaults apply.
#include <string>
#include <string_view>

#include "datafile/Configuration.h"
#include "platform/FileSystem.h"

namespace zyl {

inline constexpr const char* configurationFileName = "ZYL.CFG";

// Positions 1 to 20 from the built-in list; position 21 is empty.
Configuration defaultConfiguration();
// The items of a ZYL.CFG text into positions 1, 2, ...; positions after the
// last item stay empty. A 22nd item is beyond the record: a subscript failure.
Configuration parseConfiguration(std::string_view text);
// Values 1 to 20, one per line; a value that would not read back as itself
// (one holding a comma or a line end, or beginning with a blank) in quotes.
std::string formatConfiguration(const Configuration& configuration);

// Start-up: the configuration from ZYL.CFG when it exists, else the
// defaults.
Configuration loadConfiguration(FileSystem& files);
// Replaces ZYL.CFG with values 1 to 20 and makes them the program's
// configuration.
void saveConfiguration(FileSystem& files, Configuration& configuration, const Configuration& values);
// The program's C4 flag follows value 16 whenever the configuration is
// loaded or saved.
bool c4CorrectionOf(const Configuration& configuration);

}  // namespace zyl
