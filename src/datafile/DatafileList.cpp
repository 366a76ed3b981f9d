/*
 * Builds the list of datafile names, without extension, from the directory and keeps it sorted and
 * within its limit as names are added.
 */
#include "datafile/DatafileList.h"

#include <algorithm>

namespace zyl {

void scanDatafiles(FileSystem& files, std::vector<std::string>& names)
{
    names.clear();
    for (const std::string& found : files.list("*.ZYL")) {
        // The limit applies in directory order, before sorting, so the names kept are the first
        // found.
        if (names.size() == maxDatafileNames)
            break;
        names.push_back(found.substr(0, found.size() >= 4 ? found.size() - 4 : 0));
    }
}

void sortDatafiles(std::vector<std::string>& names)
{
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            // Plain char may be signed, which would sort bytes from 128 up before the letters.
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    });
}

void addDatafileName(std::vector<std::string>& names, const std::string& name)
{
    if (names.size() >= maxDatafileNames)
        return;
    names.push_back(name);
    sortDatafiles(names);
}

void rebuildDatafileList(FileSystem& files, std::vector<std::string>& names)
{
    scanDatafiles(files, names);
    sortDatafiles(names);
}

}  // namespace zyl
