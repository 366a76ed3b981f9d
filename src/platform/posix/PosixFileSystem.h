#pragma once
// The working directory as a DOS drive on a Linux folder. The folder the
// program starts in is the root of drive C:. Names are used upper case as
// the user types them; a name that misses on disk falls back to a
// case-insensitive match in its folder, so demo.zyl is found as DEMO.ZYL.
// "\" and "/" both separate folders; a name may begin with "C:" or "\".
// Nothing outside the drive's folder can be reached.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace zyl {

class PosixFileSystem : public FileSystem {
public:
    explicit PosixFileSystem(std::filesystem::path root = std::filesystem::current_path(), char drive = 'C');

    bool fileExists(const std::string& pattern) override;
    std::vector<std::string> list(const std::string& pattern) override;
    std::string readFile(const std::string& name) override;
    std::unique_ptr<FileReader> openForReading(const std::string& name) override;
    void replaceFile(const std::string& name, const std::string& contents) override;
    void appendFile(const std::string& name, const std::string& contents) override;
    void remove(const std::string& name) override;
    void rename(const std::string& from, const std::string& to) override;
    char currentDrive() override { return drive_; }
    // The path on the drive, "\" for its root, "\DATA\OLD" below it.
    std::string currentDirectory() override;
    // "DATA", "..", "\DATA", "C:", "C:\DATA"; another drive letter is not there.
    void changeDirectory(const std::string& path) override;
    DiskFree freeSpace() override;
    std::uint64_t freeMemory() override;

private:
    // Where a DOS name points: its folders below the root (each resolved
    // case-insensitively) and its last component. Empty when a folder on
    // the way does not exist.
    struct Location {
        std::vector<std::string> folders;
        std::filesystem::path folder;
        std::string leaf;
    };
    std::optional<Location> locate(const std::string& name) const;
    // The path of a single named file (no wildcards): the entry that matches
    // it in its folder, or the name as given for a new file.
    std::filesystem::path resolve(const std::string& name) const;

    std::filesystem::path root_;
    std::vector<std::string> current_;  // folders below the root, as on disk
    char drive_;
};

}  // namespace zyl
