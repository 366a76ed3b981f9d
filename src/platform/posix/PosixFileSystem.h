#pragma once
// Drives on Linux folders: C: is the root of the Linux file system, more
// letters are mapped to folders of their own, and each drive keeps its own
// current directory. The program starts in the working folder. Names are
// used upper case as the user types them; a name that misses on disk falls
// back to a case-insensitive match in its folder, so demo.zyl is found as
// DEMO.ZYL, and so is every folder on the way. "\" and "/" both separate
// folders; ".." goes up, but never above the root of a drive.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace zyl {

class PosixFileSystem : public FileSystem {
public:
    using DriveMap = std::map<char, std::filesystem::path>;  // upper-case letter to folder
    // The drive of the working folder becomes current with the working folder
    // as its directory: C: when its folder holds the working folder, else the
    // drive with the longest folder that does; every other drive starts at
    // its root.
    explicit PosixFileSystem(const std::filesystem::path& workingFolder = std::filesystem::current_path(),
                             DriveMap drives = {{'C', "/"}});

    bool fileExists(const std::string& pattern) override;
    std::vector<std::string> list(const std::string& pattern) override;
    std::string readFile(const std::string& name) override;
    std::unique_ptr<FileReader> openForReading(const std::string& name) override;
    void replaceFile(const std::string& name, const std::string& contents) override;
    void replaceHostFile(const std::string& path, const std::string& contents) override;
    bool hostFileExists(const std::string& path) override;
    std::unique_ptr<FileReader> openHostFile(const std::string& path) override;
    void appendFile(const std::string& name, const std::string& contents) override;
    void remove(const std::string& name) override;
    void rename(const std::string& from, const std::string& to) override;
    char currentDrive() override { return current_; }
    std::string currentDirectory() override;
    void changeDrive(char letter) override;
    void changeDirectory(const std::string& path) override;
    std::uint64_t freeDiskSpace() override;
    std::uint64_t freeMemory() override;

    // The Linux folder of the current directory, for the command processor.
    std::filesystem::path hostDirectory() const;

private:
    struct Drive {
        std::filesystem::path root;
        std::vector<std::string> folders;  // the current directory below the root, as on disk
    };
    // Where a DOS name points: its drive, its folders below the drive's root
    // (each resolved case-insensitively) and its last component. Empty when a
    // folder on the way does not exist; a drive that is not there fails.
    struct Location {
        char drive = 'C';
        std::vector<std::string> folders;
        std::filesystem::path folder;
        std::string leaf;
    };
    std::optional<Location> locate(const std::string& name) const;
    // locate for a search: a drive that is not there is empty, not a failure.
    std::optional<Location> search(const std::string& pattern) const;
    // The path of a single named file (no wildcards): the entry that matches
    // it in its folder, or the name as given for a new file.
    std::filesystem::path resolve(const std::string& name) const;
    const Drive& drive(char letter) const;

    std::map<char, Drive> drives_;
    char current_ = 'C';
};

}  // namespace zyl
