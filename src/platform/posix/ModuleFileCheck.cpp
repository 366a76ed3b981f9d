/*
 * Checks an ELF file against its own size without mapping it. moduleFileFault opens the file and
 * faultOf reads first the header, then the segment table, each only after the step before has
 * passed. Every fault is a text for the user, and an empty text means none was found.
 */
#include "platform/posix/ModuleFileCheck.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace zyl {

namespace {

using Header = ElfW(Ehdr);
using SegmentHeader = ElfW(Phdr);

constexpr unsigned char nativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char nativeData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// A short read counts as a failure, so the caller never looks at a partly filled structure.
bool readAt(int fd, void* into, std::size_t size, off_t offset)
{
    return ::pread(fd, into, size, offset) == static_cast<ssize_t>(size);
}

// Whether [offset, offset + size) lies within a file of fileSize bytes.
bool within(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize)
{
    // Subtracting avoids the overflow that offset + size could have with damaged values. With a
    // file of 100 bytes, offset 90 and size 20 fail, as 20 > 100 - 90.
    return offset <= fileSize && size <= fileSize - offset;
}

std::string headerFault(const Header& h, std::uint64_t fileSize)
{
    if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0)
        return "not a shared object";
    if (h.e_ident[EI_CLASS] != nativeClass || h.e_ident[EI_DATA] != nativeData || h.e_type != ET_DYN)
        return "not a shared object for this machine";
    // The table is later read as an array of SegmentHeader, so the entry size has to be exactly
    // that.
    if (h.e_phentsize != sizeof(SegmentHeader) || h.e_phnum == 0 ||
        !within(h.e_phoff, std::uint64_t{h.e_phnum} * sizeof(SegmentHeader), fileSize))
        return "damaged: its segment table lies past its end";
    return {};
}

std::string faultOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::strerror(errno);
    if (!S_ISREG(st.st_mode))
        return "not a regular file";
    const auto fileSize = static_cast<std::uint64_t>(st.st_size);
    Header header{};
    if (!readAt(fd, &header, sizeof header, 0))
        return "damaged: shorter than its ELF header";
    if (std::string fault = headerFault(header, fileSize); !fault.empty())
        return fault;
    std::vector<SegmentHeader> segments(header.e_phnum);
    if (!readAt(fd, segments.data(), segments.size() * sizeof(SegmentHeader), static_cast<off_t>(header.e_phoff)))
        return "damaged: its segment table cannot be read";
    // Only the bytes held in the file count: p_memsz may be larger, for zeroed data that the file
    // does not store. Unused PT_NULL entries carry no meaningful offsets.
    for (const SegmentHeader& s : segments)
        if (s.p_type != PT_NULL && !within(s.p_offset, s.p_filesz, fileSize))
            return "damaged: a segment lies past its end";
    return {};
}

}  // namespace

std::string moduleFileFault(const std::filesystem::path& file)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; faultOf then refuses it
    // as not regular.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::strerror(errno);
    std::string fault = faultOf(fd);
    ::close(fd);
    return fault;
}

}  // namespace zyl
