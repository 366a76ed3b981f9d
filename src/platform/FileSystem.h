#pragma once
// Drives and their directories as DOS shows them. Every name the program
// uses is taken in the current directory of the current drive unless it
// names another ("A:X.ZYL", "\DATA\X.ZYL", "..\X.ZYL"). Names are given
// upper case as the user types them; a lookup that misses falls back to a
// case-insensitive match, so demo.zyl on disk is found as DEMO.ZYL.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zyl {

// A file open for reading from its start, piece by piece, so that a large
// file is read without holding all of it.
class FileReader {
public:
    virtual ~FileReader() = default;
    // Up to size bytes into the buffer; 0 only at the end of the file.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Any entry (file, directory, hidden ...) matching the pattern; * and ? are wildcards.
    virtual bool fileExists(const std::string& pattern) = 0;
    // Names of regular files matching the pattern, in directory order, as stored on disk.
    virtual std::vector<std::string> list(const std::string& pattern) = 0;
    // Whole file contents; Failure 53 when missing.
    virtual std::string readFile(const std::string& name) = 0;
    // The file opened for reading; Failure 53 when missing.
    virtual std::unique_ptr<FileReader> openForReading(const std::string& name) = 0;
    // Replaces the file: written to a temporary file in the same folder and
    // renamed over the old one, so a failure half-way leaves the old file whole.
    // The temporary file is made exclusively under a unique name, a link is
    // written through, and a target that is not a regular file (75) or is
    // read-only (70) is refused.
    virtual void replaceFile(const std::string& name, const std::string& contents) = 0;
    // The same for a file named by a path of the host machine, as given on
    // the command line (the picture of zyl plot).
    virtual void replaceHostFile(const std::string& path, const std::string& contents) = 0;
    // Whether anything is there at a path of the host machine (--out of a verb).
    virtual bool hostFileExists(const std::string& path) = 0;
    // A file of the host machine opened for reading, as openForReading
    // opens one of the drives: only a regular file (75 for another, never
    // waiting on a FIFO or reading a device), 53 when missing.
    virtual std::unique_ptr<FileReader> openHostFile(const std::string& path) = 0;
    virtual void appendFile(const std::string& name, const std::string& contents) = 0;
    virtual void remove(const std::string& name) = 0;
    virtual void rename(const std::string& from, const std::string& to) = 0;
    virtual char currentDrive() = 0;  // 'A' for the first
    // The current directory of the current drive: "\" for its root,
    // "\home\anna" below it, each folder named as on disk.
    virtual std::string currentDirectory() = 0;
    // Makes the drive current (with the directory it had); a drive that is
    // not there fails and changes nothing.
    virtual void changeDrive(char letter) = 0;
    // "DATA", "..", "\DATA", or "A:\DATA", which changes the directory of
    // drive A and not the current drive; a directory that is missing, a
    // file, or one that may not be entered fails and changes nothing.
    virtual void changeDirectory(const std::string& path) = 0;
    // Bytes free to the user on the current directory's file system.
    virtual std::uint64_t freeDiskSpace() = 0;
    virtual std::uint64_t freeMemory() = 0;  // bytes
};

// The whole of what the reader reads, or nothing once it holds more than
// limit bytes: a file no bigger than the limit is read, a bigger one is
// refused after limit + 1 bytes, however long it is.
std::optional<std::string> readAtMost(FileReader& reader, std::size_t limit);

}  // namespace zyl
