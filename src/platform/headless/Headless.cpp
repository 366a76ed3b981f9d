/*
 * Stands in for a live console with a clock started from a given or current time, a log of tones,
 * and keys taken from a script. The script keyboard drives a run: each wait first takes the
 * snapshots due, then hands out a key, and ends the program by throwing ProgramEnd once the steps
 * run out. Bad settings throw std::invalid_argument, while a log or snapshot that fails during the
 * run ends it with exitSnapshotFailed. An empty log path or snapshot folder turns that output off.
 */
#include "platform/headless/Headless.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/Failure.h"
#include "platform/ScreenImage.h"
#include "platform/posix/HostFiles.h"

namespace zyl {

namespace {
std::tm calendar(std::int64_t epoch)
{
    const std::time_t t = static_cast<std::time_t>(epoch);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

// Reads the fields as UTC, so calendar gives back the same digits whatever the machine's time
// zone.
std::int64_t parseClock(const std::string& s)
{
    std::tm tm{};
    int mon = 0, day = 0, year = 0, h = 0, m = 0, sec = 0;
    char tail = 0;
    const auto refuse = [&] {
        return std::invalid_argument("--clock must be \"MM-DD-YYYY HH:MM:SS\", not \"" + s + "\"");
    };
    // Exactly six conversions must succeed: a seventh means text after the seconds was read into
    // tail, as in "01-02-2024 10:00:00x".
    if (std::sscanf(s.c_str(), "%2d-%2d-%4d %2d:%2d:%2d%c", &mon, &day, &year, &h, &m, &sec, &tail) != 6 || mon < 1 ||
        mon > 12 || day < 1 || day > 31 || h < 0 || h > 23 || m < 0 || m > 59 || sec < 0 || sec > 59 || year < 1980)
        throw refuse();
    tm.tm_year = year - 1900;
    tm.tm_mon = mon - 1;
    tm.tm_mday = day;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = sec;
    const std::int64_t epoch = static_cast<std::int64_t>(timegm(&tm));
    // timegm carries a day past the end of its month into the next one: a
    // date that does not come back as given does not exist (02-31, 02-29-2023).
    const std::tm back = calendar(epoch);
    if (back.tm_mday != day || back.tm_mon != mon - 1)
        throw refuse();
    return epoch;
}
}  // namespace

VirtualClock::VirtualClock(const std::optional<std::string>& start)
{
    if (start) {
        startEpoch_ = parseClock(*start);
    } else {
        // Local wall time, kept in the calendar of gmtime so that both paths agree.
        const std::time_t now = std::time(nullptr);
        // Local 14:30 is stored as though it were 14:30 UTC, and date and time then show 14:30
        // again.
        std::tm local{};
        localtime_r(&now, &local);
        startEpoch_ = static_cast<std::int64_t>(timegm(&local));
    }
}

std::string VirtualClock::date()
{
    // The cast drops part seconds: 59.9 elapsed seconds count as 59.
    const std::tm tm = calendar(startEpoch_ + static_cast<std::int64_t>(elapsed_));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900);
    return buf;
}

std::string VirtualClock::time()
{
    const std::tm tm = calendar(startEpoch_ + static_cast<std::int64_t>(elapsed_));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

namespace {

// Writes the text to the log, truncated first or appended to; false when
// the log cannot be written.
bool writeLog(const std::string& path, const std::string& text, std::ios::openmode mode)
{
    std::ofstream log(path, mode);
    log << text;
    // Closing flushes the buffered text, so a write that fails only then still shows in the
    // stream's state.
    log.close();
    return static_cast<bool>(log);
}

}  // namespace

SoundLog::SoundLog(VirtualClock& clock, std::string path) : clock_(clock), path_(std::move(path))
{
    // Emptying the log here keeps an earlier run's tones out and finds an unwritable path before
    // the run begins.
    if (!path_.empty() && !writeLog(path_, "", std::ios::trunc))
        throw std::invalid_argument(path_ + " cannot be written");
}

void SoundLog::tone(int hz, double ticks)
{
    // The log is part of what a run shows, like its snapshots: a run that
    // cannot record its tones proves nothing and ends as a failed snapshot.
    std::ostringstream line;
    line << "tone " << hz << ' ' << ticks << '\n';
    if (!path_.empty() && !writeLog(path_, line.str(), std::ios::app)) {
        std::fprintf(stderr, "zyl: %s cannot be written\n", path_.c_str());
        throw ProgramEnd{exitSnapshotFailed};
    }
    clock_.sleep(ticks * secondsPerTick);
}

void prepareSnapshotFolder(const std::string& dir)
{
    // With an error code the filesystem calls report failure without throwing, so the caller sees
    // one kind of exception.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec))
        throw std::invalid_argument("--snap-dir " + dir + " cannot be a folder" + (ec ? ": " + ec.message() : ""));
}

void writeSnapshot(const Screen& screen, const std::string& dir, const std::string& name)
{
    std::string txt;
    // Screen rows count from 1.
    for (int row = 1; row <= screen.text.rows(); ++row)
        txt += screen.text.rowText(row) + '\n';
    try {
        replaceFileAt(dir + "/" + name + ".txt", txt);
        replaceFileAt(dir + "/" + name + ".png", encodePng(renderScreen(screen, true)));
    } catch (const Failure& f) {
        std::fprintf(stderr, "zyl: snapshot %s cannot be written: %s\n", name.c_str(), f.what());
        throw ProgramEnd{exitSnapshotFailed};
    }
}

ScriptKeyboard::ScriptKeyboard(std::vector<ScriptStep> steps, const Screen& screen, std::string snapDir)
    : steps_(std::move(steps)), screen_(screen), snapDir_(std::move(snapDir))
{}

std::string ScriptKeyboard::poll()
{
    if (buffer_.empty())
        return {};
    std::string k = std::move(buffer_.front());
    buffer_.pop_front();
    return k;
}

// Keys already buffered go first. Otherwise steps Snap, A, Ahead B, Ahead C write the snapshot,
// return A and leave B and C for later calls of poll or wait.
std::string ScriptKeyboard::wait()
{
    if (!buffer_.empty())
        return poll();
    while (next_ < steps_.size() && steps_[next_].kind == ScriptStep::Kind::Snap) {
        if (!snapDir_.empty())
            writeSnapshot(screen_, snapDir_, steps_[next_].value);
        // Noted even without a folder; once set it stays set, and writeEndSnapshot then leaves the
        // script's own end snapshot alone.
        scriptTookEnd_ = scriptTookEnd_ || steps_[next_].value == endSnapshot;
        ++next_;
    }
    if (next_ >= steps_.size())
        throw ProgramEnd{exitScriptExhausted};
    std::string k = steps_[next_++].value;
    // Gathering stops at the first step of another kind, so a later Snap waits until the buffer is
    // empty and wait is called again.
    while (next_ < steps_.size() && steps_[next_].kind == ScriptStep::Kind::Ahead)
        buffer_.push_back(steps_[next_++].value);
    return k;
}

void ScriptKeyboard::writeEndSnapshot()
{
    if (!snapDir_.empty() && !scriptTookEnd_)
        writeSnapshot(screen_, snapDir_, endSnapshot);
}

}  // namespace zyl
