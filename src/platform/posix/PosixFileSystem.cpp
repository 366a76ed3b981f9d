/*
 * Gives the program a DOS view of host folders: drive letters stand for root folders, and names
 * match whatever their case. Each drive remembers its own current folder as a list of names below
 * its root, and current_ picks the drive that names without a letter use. Names pass through
 * locate, which walks the folders, and then resolve, which settles the last part for a single
 * file, or search, which serves patterns. The methods for host files skip this and take the path
 * as given. System errors are raised as Failure.
 */
#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/Failure.h"
#include "platform/posix/HostFiles.h"

namespace zyl {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void failWithErrno(int err) { throw Failure(failureCodeForErrno(err)); }

// Folds only the ASCII letters, independent of the locale; other bytes, such as those of accented
// letters in UTF-8, have to be equal.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool hasWildcards(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// DOS-style pattern match, case-insensitive: "*" any run, "?" one character.
bool matches(const char* p, const char* s)
{
    for (; *p; ++p, ++s) {
        // Neighbouring stars mean the same as one, and skipping them saves needless recursion.
        if (*p == '*') {
            while (*(p + 1) == '*')
                ++p;
            // Tries the rest of the pattern on every tail of the name, the empty one included. For
            // "*.BAS" and "run.bas" the tails "run.bas", "un.bas" and "n.bas" fail and ".bas"
            // matches. This loop always returns, so the code below sees no star.
            for (const char* t = s;; ++t) {
                if (matches(p + 1, t))
                    return true;
                if (!*t)
                    return false;
            }
        }
        // The test for the end of the name comes first: even "?" needs a character, and stepping
        // on would run past the terminator.
        if (!*s || (*p != '?' && lower(*p) != lower(*s)))
            return false;
    }
    return !*s;
}

bool matches(const std::string& pattern, const std::string& name) { return matches(pattern.c_str(), name.c_str()); }

// The names in the folder; none where it cannot be read. Read with the C
// library's calls: the standard library's iterator that reports errors
// through a code may not throw, and ends the program when its memory runs
// out, where this raises it.
std::vector<std::string> folderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        if (errno == ENOMEM)
            throw std::bad_alloc();
        return names;
    }
    // Closes the folder on every way out, also when adding a name runs out of memory.
    const std::unique_ptr<DIR, int (*)(DIR*)> closed(dir, ::closedir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    return names;
}

// The entry of folder named like leaf: the exact name first, then the first
// case-insensitive match in directory order.
std::optional<std::string> findEntry(const fs::path& folder, const std::string& leaf)
{
    std::error_code ec;
    // The link itself is looked at, not its target, so a symbolic link that points nowhere still
    // counts as an entry.
    if (fs::exists(fs::symlink_status(folder / leaf, ec)))
        return leaf;
    for (const std::string& name : folderEntries(folder))
        if (sameIgnoringCase(name, leaf))
            return name;
    return std::nullopt;
}

// A file descriptor that is closed when it goes out of scope; close() reports
// the failure of an explicit close.
struct OpenFile {
    explicit OpenFile(int descriptor) : fd(descriptor)
    {
        // Must run straight after the open call whose result is passed in, as errno still holds
        // that call's reason.
        if (fd < 0)
            failWithErrno(errno);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    void close()
    {
        const int result = ::close(fd);
        // Forgotten before the failure is raised, so that the destructor cannot close the number
        // again, which might by then belong to another file.
        fd = -1;
        if (result != 0)
            failWithErrno(errno);
    }
    int fd;
};

// Reads from the descriptor it owns. A read interrupted by a signal is repeated; 0 means the end
// of the file, and a read may bring fewer bytes than asked for.
class PosixFileReader : public FileReader {
public:
    explicit PosixFileReader(int descriptor) : file_(descriptor) {}
    std::size_t read(char* buffer, std::size_t size) override
    {
        for (;;) {
            const ssize_t n = ::read(file_.fd, buffer, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                failWithErrno(errno);
        }
    }

    bool isRegularFile() const
    {
        struct stat info {};
        if (::fstat(file_.fd, &info) != 0)
            failWithErrno(errno);
        return S_ISREG(info.st_mode);
    }

private:
    OpenFile file_;
};

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The parts of a DOS path after its drive; absolute when it begins with a
// separator. A name that ends with a separator has an empty last component.
std::vector<std::string> components(const std::string& path, bool& absolute)
{
    absolute = !path.empty() && (path[0] == '\\' || path[0] == '/');
    std::vector<std::string> parts;
    std::string part;
    // The added separator flushes the last part. Runs of separators count as one: "\A\\B" gives A
    // and B, "A\" gives A and an empty name, and "\" gives just the empty name.
    for (char c : path + '\\') {
        if (c == '\\' || c == '/') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        parts.emplace_back();
    return parts;
}

// The folders of path below root, or nothing when path does not lie there.
std::optional<std::vector<std::string>> foldersBelow(const fs::path& root, const fs::path& path)
{
    // Works on the text of the paths alone: root /home and path /home/u/x give u and x. The root
    // itself gives ".", which becomes an empty list and not a failure.
    const fs::path relative = path.lexically_relative(root);
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    std::vector<std::string> folders;
    for (const fs::path& part : relative)
        if (part != ".")
            folders.push_back(part.string());
    return folders;
}

// A directory the program can work in: it lists it and opens names in it.
bool enterable(const fs::path& folder)
{
    std::error_code ec;
    return fs::is_directory(folder, ec) && ::access(folder.c_str(), R_OK | X_OK) == 0;
}

}  // namespace

// Sets up the drives and picks the one to start on. Roots and the start folder are made canonical
// first, since foldersBelow compares their text; a path that cannot be is used as given.
PosixFileSystem::PosixFileSystem(const fs::path& workingFolder, DriveMap drives)
{
    std::error_code ec;
    fs::path start = fs::weakly_canonical(workingFolder, ec);
    if (ec)
        start = workingFolder;
    for (auto& [letter, root] : drives) {
        fs::path canonical = fs::weakly_canonical(root, ec);
        drives_[upper(letter)] = Drive{ec ? root : canonical, {}};
    }
    // With no drives given, C: covers the whole host file system.
    if (drives_.empty())
        drives_['C'] = Drive{"/", {}};
    const auto depth = [](const fs::path& p) { return std::distance(p.begin(), p.end()); };
    const auto holds = [&](char letter) { return foldersBelow(drives_.at(letter).root, start).has_value(); };
    // C is taken whenever it holds the start folder. Otherwise the deepest root wins: for
    // /home/u/x, a drive on /home/u (depth 3) beats one on / (depth 1).
    char chosen = 0;
    if (drives_.count('C') && holds('C'))
        chosen = 'C';
    else
        for (const auto& [letter, d] : drives_)
            if (holds(letter) && (!chosen || depth(d.root) > depth(drives_.at(chosen).root)))
                chosen = letter;
    if (chosen) {
        drives_.at(chosen).folders = *foldersBelow(drives_.at(chosen).root, start);
        current_ = chosen;
    } else {
        // No drive holds the start folder, so the program begins at the root of the first one.
        current_ = drives_.begin()->first;
    }
}

// Keys are stored in upper case by the constructor, so either case of a letter finds its drive; an
// unknown one is raised as unavailable.
const PosixFileSystem::Drive& PosixFileSystem::drive(char letter) const
{
    const auto it = drives_.find(upper(letter));
    if (it == drives_.end())
        throw Failure(FailureCode::DeviceUnavailable);
    return it->second;
}

// Splits a name into drive, existing folder and last part, which is not looked up and may be
// empty, missing or a pattern. Returns nothing when a folder on the way does not exist; an unknown
// drive is raised instead.
std::optional<PosixFileSystem::Location> PosixFileSystem::locate(const std::string& name) const
{
    Location where;
    where.drive = current_;
    std::string path = name;
    if (path.size() >= 2 && path[1] == ':') {
        where.drive = upper(path[0]);
        path.erase(0, 2);
    }
    const Drive& on = drive(where.drive);
    bool absolute = false;
    std::vector<std::string> parts = components(path, absolute);
    // A path without a leading separator starts at the current folder of its own drive, so D:X
    // depends on where D was left.
    std::vector<std::string> folders = absolute ? std::vector<std::string>{} : on.folders;
    if (!parts.empty()) {
        where.leaf = parts.back();
        parts.pop_back();
    }
    for (const std::string& part : parts) {
        if (part == ".")
            continue;
        // Steps back in the list of names, not on the host. At the drive's root there is nothing
        // to drop, and the path counts as not found.
        if (part == "..") {
            if (folders.empty())
                return std::nullopt;
            folders.pop_back();
            continue;
        }
        fs::path here = on.root;
        for (const std::string& f : folders)
            here /= f;
        const std::optional<std::string> found = findEntry(here, part);
        std::error_code ec;
        if (!found || !fs::is_directory(here / *found, ec))
            return std::nullopt;
        // The spelling found on disk is kept, not the one typed, so the next step and the drive's
        // current folder use real names.
        folders.push_back(*found);
    }
    where.folder = on.root;
    for (const std::string& f : folders)
        where.folder /= f;
    where.folders = std::move(folders);
    return where;
}

// Turns a name into the host path of one file. An existing entry gives its spelling on disk; a
// missing one keeps the spelling typed, so that the file can be created. Patterns, and names that
// end in a folder, are refused.
fs::path PosixFileSystem::resolve(const std::string& name) const
{
    if (hasWildcards(name))
        throw Failure(FailureCode::BadFilename);
    const std::optional<Location> where = locate(name);
    if (!where)
        throw Failure(FailureCode::PathNotFound);
    if (where->leaf.empty() || where->leaf == "." || where->leaf == "..")
        throw Failure(FailureCode::BadFilename);
    return where->folder / findEntry(where->folder, where->leaf).value_or(where->leaf);
}

std::optional<PosixFileSystem::Location> PosixFileSystem::search(const std::string& pattern) const
{
    try {
        return locate(pattern);
    } catch (const Failure&) {
        return std::nullopt;  // a drive that is not there holds nothing
    }
}

bool PosixFileSystem::fileExists(const std::string& pattern)
{
    const std::optional<Location> where = search(pattern);
    if (!where || where->leaf.empty())
        return false;
    // A plain name matches an entry of any kind, a folder included, whereas list keeps regular
    // files only.
    if (!hasWildcards(where->leaf))
        return findEntry(where->folder, where->leaf).has_value();
    for (const std::string& name : folderEntries(where->folder))
        if (matches(where->leaf, name))
            return true;
    return false;
}

std::vector<std::string> PosixFileSystem::list(const std::string& pattern)
{
    std::vector<std::string> names;
    const std::optional<Location> where = search(pattern);
    if (!where)
        return names;
    std::error_code ec;
    for (const std::string& name : folderEntries(where->folder))
        if (matches(where->leaf, name) && fs::is_regular_file(where->folder / name, ec))
            names.push_back(name);
    return names;
}

std::string PosixFileSystem::readFile(const std::string& name)
{
    return *readAtMost(*openForReading(name), std::string().max_size());
}

namespace {
// Without O_NONBLOCK a FIFO would hold the open for ever; what is not a
// regular file is refused before anything is read from it.
std::unique_ptr<FileReader> openRegularFile(const fs::path& path, const std::string& name)
{
    // O_NONBLOCK does not alter reads from a regular file, the only kind that gets past the next
    // check.
    auto file = std::make_unique<PosixFileReader>(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file->isRegularFile())
        throw Failure(FailureCode::PathFileAccessError, name + ": not a regular file");
    return file;
}
}  // namespace

std::unique_ptr<FileReader> PosixFileSystem::openForReading(const std::string& name)
{
    return openRegularFile(resolve(name), name);
}

std::unique_ptr<FileReader> PosixFileSystem::openHostFile(const std::string& path)
{
    return openRegularFile(path, path);
}

bool PosixFileSystem::hostFileExists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

void PosixFileSystem::replaceFile(const std::string& name, const std::string& contents)
{
    replaceFileAt(resolve(name), contents);
}

void PosixFileSystem::replaceHostFile(const std::string& path, const std::string& contents)
{
    replaceFileAt(path, contents);
}

void PosixFileSystem::appendFile(const std::string& name, const std::string& contents)
{
    const fs::path path = resolve(name);
    // O_APPEND makes each write go to the end as it stands at that moment, even if another process
    // adds to the file too.
    OpenFile file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666));
    writeAll(file.fd, contents, path);
    // Closed explicitly because an error that only shows at close would be lost in the destructor.
    file.close();
}

void PosixFileSystem::remove(const std::string& name)
{
    const fs::path path = resolve(name);
    if (::unlink(path.c_str()) != 0)
        failWithErrno(errno);
}

// Both names are resolved before anything changes. Links are compared as links, not by what they
// point at.
void PosixFileSystem::rename(const std::string& from, const std::string& to)
{
    const fs::path source = resolve(from);
    const fs::path target = resolve(to);
    struct stat s {
    }, t{};
    if (::lstat(source.c_str(), &s) != 0)
        failWithErrno(errno);
    // A different file under the new name is never overwritten; the same
    // file under another case of its name may be renamed.
    const bool targetExists = ::lstat(target.c_str(), &t) == 0;
    const bool sameFile = targetExists && s.st_dev == t.st_dev && s.st_ino == t.st_ino;
    if (targetExists && !sameFile)
        throw Failure(FailureCode::FileAlreadyExists);
    // For a.txt to A.TXT, resolve has already found a.txt under the new name, so target would
    // equal source and nothing would change. The leaf as typed is put back to get the new case.
    const fs::path destination = sameFile ? target.parent_path() / locate(to)->leaf : target;
    if (::rename(source.c_str(), destination.c_str()) != 0)
        failWithErrno(errno);
}

// The path as DOS shows it, without the drive: folders GAMES and OLD give \GAMES\OLD, and the root
// gives a single backslash.
std::string PosixFileSystem::currentDirectory()
{
    std::string path;
    for (const std::string& f : drive(current_).folders)
        path += "\\" + f;
    return path.empty() ? "\\" : path;
}

fs::path PosixFileSystem::hostDirectory() const
{
    const Drive& on = drive(current_);
    fs::path folder = on.root;
    for (const std::string& f : on.folders)
        folder /= f;
    return folder;
}

void PosixFileSystem::changeDrive(char letter)
{
    const char wanted = upper(letter);
    const char was = current_;
    // Called for its failure alone: an unknown drive is raised before current_ changes.
    drive(wanted);
    current_ = wanted;
    // hostDirectory goes by current_, so the drive is switched first and switched back if its
    // folder can no longer be entered.
    if (!enterable(hostDirectory())) {
        current_ = was;
        throw Failure(FailureCode::PathNotFound);
    }
}

void PosixFileSystem::changeDirectory(const std::string& path)
{
    // The added separator makes the last part empty, so locate treats every name in path as a
    // folder that must exist.
    const std::optional<Location> where = locate(path + "\\");
    if (!where || !enterable(where->folder))
        throw Failure(FailureCode::PathNotFound);
    // Changes the folder of the drive named in path, which need not be the current one; current_
    // stays as it is.
    drives_.at(where->drive).folders = where->folders;
}

std::uint64_t PosixFileSystem::freeDiskSpace()
{
    struct statvfs info {};
    if (::statvfs(hostDirectory().c_str(), &info) != 0)
        failWithErrno(errno);
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize; the other block
    // size serves where that is zero.
    const std::uint64_t block = info.f_frsize ? info.f_frsize : info.f_bsize;
    return static_cast<std::uint64_t>(info.f_bavail) * block;
}

std::uint64_t PosixFileSystem::freeMemory()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kilobytes = 0;
        // The value is in units of 1024 bytes. Lines of another shape or key are passed over.
        if (fields >> key >> kilobytes && key == "MemAvailable:")
            return kilobytes * 1024;
    }
    // Without that line, the free physical pages are counted instead; 0 is returned when the
    // system cannot tell.
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) : 0;
}

}  // namespace zyl
