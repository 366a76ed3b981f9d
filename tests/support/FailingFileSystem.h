#pragma once
// A file system and printer ports that fail on the n-th operation, for
// tests that a failure at any point ends where it should and harms no file.
// Every operation is passed to the real file system or ports underneath
// until the chosen one, which fails as a full disk, an I/O error, a refused
// permission or a vanished file would.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/Failure.h"
#include "platform/FileSystem.h"
#include "platform/OutputPort.h"

namespace zyl::test {

// The failures a disk or a port can give, by their failure codes.
inline constexpr FailureCode injectedFileFailures[] = {FailureCode::DiskFull, FailureCode::DeviceIoError,
                                                       FailureCode::PermissionDenied, FailureCode::FileNotFound};
inline constexpr FailureCode injectedPortFailures[] = {FailureCode::DeviceTimeout, FailureCode::DeviceFault,
                                                       FailureCode::OutOfPaper, FailureCode::DeviceIoError};

// Every regular file below a folder, by its path relative to it, with its bytes.
inline std::map<std::string, std::string> folderContents(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[std::filesystem::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

// Counts operations; the one numbered failAt (from 1; 0 for none) fails with
// code, and what the folder held at that moment is kept.
class FailureSchedule {
public:
    FailureSchedule(int failAt, FailureCode code, std::filesystem::path folder)
        : failAt_(failAt), code_(code), folder_(std::move(folder))
    {}
    void step(const char* what)
    {
        if (++count_ != failAt_)
            return;
        failedOperation_ = what;
        atFailure_ = folderContents(folder_);
        throw Failure(code_, std::string("injected failure of ") + what);
    }
    int count() const { return count_; }
    bool failed() const { return !failedOperation_.empty(); }
    const std::string& failedOperation() const { return failedOperation_; }
    const std::map<std::string, std::string>& atFailure() const { return atFailure_; }

private:
    int failAt_;
    FailureCode code_;
    std::filesystem::path folder_;
    int count_ = 0;
    std::string failedOperation_;
    std::map<std::string, std::string> atFailure_;
};

class FailingFileSystem : public FileSystem {
public:
    FailingFileSystem(FileSystem& inner, FailureSchedule& schedule) : inner_(inner), schedule_(schedule) {}

    bool fileExists(const std::string& pattern) override { return step("fileExists"), inner_.fileExists(pattern); }
    std::vector<std::string> list(const std::string& pattern) override { return step("list"), inner_.list(pattern); }
    std::string readFile(const std::string& name) override { return step("readFile"), inner_.readFile(name); }
    std::unique_ptr<FileReader> openForReading(const std::string& name) override
    {
        step("openForReading");
        return std::make_unique<Reader>(inner_.openForReading(name), schedule_);
    }
    void replaceFile(const std::string& name, const std::string& contents) override
    {
        step("replaceFile");
        inner_.replaceFile(name, contents);
    }
    void replaceHostFile(const std::string& path, const std::string& contents) override
    {
        step("replaceHostFile");
        inner_.replaceHostFile(path, contents);
    }
    bool hostFileExists(const std::string& path) override
    {
        return step("hostFileExists"), inner_.hostFileExists(path);
    }
    std::unique_ptr<FileReader> openHostFile(const std::string& path) override
    {
        step("openHostFile");
        return std::make_unique<Reader>(inner_.openHostFile(path), schedule_);
    }
    void appendFile(const std::string& name, const std::string& contents) override
    {
        step("appendFile");
        inner_.appendFile(name, contents);
    }
    void remove(const std::string& name) override
    {
        step("remove");
        inner_.remove(name);
    }
    void rename(const std::string& from, const std::string& to) override
    {
        step("rename");
        inner_.rename(from, to);
    }
    char currentDrive() override { return inner_.currentDrive(); }
    std::string currentDirectory() override { return inner_.currentDirectory(); }
    void changeDrive(char letter) override { inner_.changeDrive(letter); }
    void changeDirectory(const std::string& path) override { inner_.changeDirectory(path); }
    std::uint64_t freeDiskSpace() override { return step("freeDiskSpace"), inner_.freeDiskSpace(); }
    std::uint64_t freeMemory() override { return inner_.freeMemory(); }

private:
    // Each piece read is an operation of its own.
    class Reader : public FileReader {
    public:
        Reader(std::unique_ptr<FileReader> inner, FailureSchedule& schedule)
            : inner_(std::move(inner)), schedule_(schedule)
        {}
        std::size_t read(char* buffer, std::size_t size) override
        {
            schedule_.step("read");
            return inner_->read(buffer, size);
        }

    private:
        std::unique_ptr<FileReader> inner_;
        FailureSchedule& schedule_;
    };
    void step(const char* what) { schedule_.step(what); }

    FileSystem& inner_;
    FailureSchedule& schedule_;
};

// Ports whose every open, write and close is an operation of the schedule.
class FailingPorts : public OutputPorts {
public:
    FailingPorts(OutputPorts& inner, FailureSchedule& schedule) : inner_(inner), schedule_(schedule) {}
    std::unique_ptr<OutputPort> open(const std::string& name, bool raw) override
    {
        schedule_.step("port open");
        return std::make_unique<Port>(inner_.open(name, raw), schedule_);
    }

private:
    class Port : public OutputPort {
    public:
        Port(std::unique_ptr<OutputPort> inner, FailureSchedule& schedule)
            : inner_(std::move(inner)), schedule_(schedule)
        {}
        void write(std::string_view bytes) override
        {
            schedule_.step("port write");
            inner_->write(bytes);
        }
        void close() override
        {
            schedule_.step("port close");
            inner_->close();
        }
        std::string jobFile() const override { return inner_->jobFile(); }

    private:
        std::unique_ptr<OutputPort> inner_;
        FailureSchedule& schedule_;
    };

    OutputPorts& inner_;
    FailureSchedule& schedule_;
};

}  // namespace zyl::test
