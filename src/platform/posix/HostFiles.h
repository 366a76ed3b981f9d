#pragma once
// Writing files of the host. Every file the program replaces goes through
// replaceFileAt, so that no failure can leave it half-written or harm
// another file.
#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace zyl {

// Writes all of contents to the open descriptor; a failure is raised with
// the code of its error number and the path it was written for.
void writeAll(int fd, std::string_view contents, const std::filesystem::path& asNamed);

// A file nobody may write is read-only, as the read-only attribute of a DOS
// file was, even for the superuser whom the kernel would let through.
bool isReadOnlyFile(mode_t mode);

// Writes contents to a new temporary file in the folder of the file that
// path names (following symbolic links, so a link keeps pointing at the
// replaced file) and renames it over that file, keeping its permissions,
// and its owner and group where the process may set them. A reader sees
// the old file or the new one whole, never a part. A file that other hard
// links share is replaced like any other: the name written to gets the new
// file, and the other names keep the old contents.
// The temporary file is created exclusively under a unique name, never
// through a link, and is removed on any failure. An existing target that is
// not a regular file is refused (75), one without write permission is
// read-only (70), even for the superuser. Failures carry the path.
void replaceFileAt(const std::filesystem::path& path, std::string_view contents);

}  // namespace zyl
