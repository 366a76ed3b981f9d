#pragma once
// An in-memory machine for unit tests: scripted keys, recorded tones, a
// virtual clock and the files of a temporary folder.
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Failure.h"
#include "platform/Machine.h"
#include "platform/posix/UnavailableDevices.h"

namespace zyl::test {

// Keys are taken from the queue by wait() and poll(); wait() on an empty
// queue fails the test instead of hanging.
class QueueKeyboard : public Keyboard {
public:
    std::deque<std::string> keys;
    std::string poll() override
    {
        if (keys.empty())
            return {};
        std::string k = keys.front();
        keys.pop_front();
        return k;
    }
    std::string wait() override
    {
        if (keys.empty())
            throw std::logic_error("test keyboard: wait() with no keys left");
        return poll();
    }
    void flush() override { keys.clear(); }
    // Each character of text as one key.
    void type(const std::string& text)
    {
        for (char c : text)
            keys.emplace_back(1, c);
    }
    // The key pressed the given number of times.
    void press(const std::string& key, int times)
    {
        for (int i = 0; i < times; ++i)
            keys.push_back(key);
    }
};

class RecordingTones : public Tones {
public:
    std::vector<std::pair<int, double>> played;
    void tone(int hz, double ticks) override { played.emplace_back(hz, ticks); }
};

class FixedClock : public Clock {
public:
    double now = 0;
    std::string date() override { return "12-22-2026"; }
    std::string time() override { return "10:00:00"; }
    double seconds() override { return now; }
    void sleep(double s) override { now += s; }
};

// A drive with no files to read; what the program writes is kept in written.
class EmptyDrive : public FileSystem {
public:
    std::map<std::string, std::string> written;
    bool fileExists(const std::string&) override { return false; }
    std::vector<std::string> list(const std::string&) override { return {}; }
    std::string readFile(const std::string&) override { throw Failure(FailureCode::FileNotFound); }
    std::unique_ptr<FileReader> openForReading(const std::string&) override
    {
        throw Failure(FailureCode::FileNotFound);
    }
    void replaceFile(const std::string& name, const std::string& contents) override { written[name] = contents; }
    void replaceHostFile(const std::string& path, const std::string& contents) override { written[path] = contents; }
    bool hostFileExists(const std::string&) override { return false; }
    std::unique_ptr<FileReader> openHostFile(const std::string&) override { throw Failure(FailureCode::FileNotFound); }
    void appendFile(const std::string&, const std::string&) override { throw Failure(FailureCode::PermissionDenied); }
    void remove(const std::string&) override { throw Failure(FailureCode::FileNotFound); }
    void rename(const std::string&, const std::string&) override { throw Failure(FailureCode::FileNotFound); }
    char currentDrive() override { return 'C'; }
    std::string currentDirectory() override { return "\\"; }
    void changeDrive(char) override { throw Failure(FailureCode::DeviceUnavailable); }
    void changeDirectory(const std::string&) override { throw Failure(FailureCode::PathNotFound); }
    std::uint64_t freeDiskSpace() override { return 0; }
    std::uint64_t freeMemory() override { return 0; }
};

// A drive in memory: what the program writes it can read back.
class MemoryDrive : public EmptyDrive {
public:
    bool fileExists(const std::string& name) override { return written.count(name) > 0; }
    std::string readFile(const std::string& name) override
    {
        if (!fileExists(name))
            return EmptyDrive::readFile(name);
        return written[name];
    }
};

// A Machine over the fakes above. Files go through the FileSystem given, if any.
struct TestMachine {
    explicit TestMachine(Adapter adapter = Adapter::Vga) : TestMachine(drive, adapter) {}
    explicit TestMachine(FileSystem& fs, Adapter adapter = Adapter::Vga) : screen(adapter), files(fs) {}
    EmptyDrive drive;
    Screen screen;
    QueueKeyboard keyboard;
    RecordingTones tones;
    FixedClock clock;
    UnavailableDevices ports;
    FileSystem& files;
    Machine machine{screen, keyboard, tones, clock, files, ports, ports};
};

}  // namespace zyl::test
