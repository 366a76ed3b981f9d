#pragma once
// The datafiles of the working directory: up to 240 names without their
// ".ZYL", in ascending order of character codes.
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace zyl {

inline constexpr std::size_t maxDatafileNames = 240;

// The names of the "*.ZYL" files in the order the directory delivers them,
// each without its last four characters; the 241st and later files are not
// listed.
void scanDatafiles(FileSystem& files, std::vector<std::string>& names);
// Ascending by character codes.
void sortDatafiles(std::vector<std::string>& names);
// A newly saved datafile joins the list (unless it is full), which stays sorted.
void addDatafileName(std::vector<std::string>& names, const std::string& name);

// scanDatafiles then sortDatafiles on the program's list: at start-up and
// after everything that can change the directory's datafiles.
void rebuildDatafileList(FileSystem& files, std::vector<std::string>& names);

}  // namespace zyl
