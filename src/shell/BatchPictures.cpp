/*
 * Guards the host files a verb is about to write, and then writes them. The option callbacks store
 * the names in the command line, with /dev/stdout turned into "-". A verb asks picturesAllowed or
 * htmlAllowed first and hands the finished bytes to deliverPicture, which checks nothing itself,
 * so the question has to come before the writing. What an existing file is gets judged by its
 * leading bytes, not by its extension.
 */
#include "shell/BatchPictures.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/Failure.h"
#include "shell/CommandLine.h"

namespace zyl {

namespace {

// The start of a regular file, enough to tell a picture by; nothing for
// one that cannot be opened as one (a folder, a device, a FIFO, a file
// without read permission), which the writing refuses in its own words.
std::optional<std::string> leadingBytes(FileSystem& files, const std::string& file)
{
    std::unique_ptr<FileReader> reader;
    try {
        reader = files.openHostFile(file);
    } catch (const Failure&) {
        return std::nullopt;
    }
    std::array<char, 512> buffer{};
    std::string bytes;
    // A read may return less than was asked for, so the loop goes on until 512 bytes are gathered
    // or the file ends. Each read asks for a full buffer, so the result can be longer than 512:
    // 511 bytes and then 512 make 1023.
    for (std::size_t got; bytes.size() < buffer.size() && (got = reader->read(buffer.data(), buffer.size())) > 0;)
        bytes.append(buffer.data(), got);
    return bytes;
}

using Signature = bool (*)(std::string_view start);

bool isPng(std::string_view start) { return start.starts_with("\x89PNG\r\n\x1A\n"); }
bool isPdf(std::string_view start) { return start.starts_with("%PDF-"); }
bool isHtml(std::string_view start) { return start.starts_with("<!DOCTYPE html"); }
bool isSvg(std::string_view start)
{
    // An XML prologue alone would fit many other files, so the <svg tag must also appear within
    // the bytes read.
    return (start.starts_with("<?xml") || start.starts_with("<svg")) && start.find("<svg") != std::string_view::npos;
}

bool mayReplace(FileSystem& files, const std::optional<std::string>& file, Signature ownKind, bool overwrite,
                std::ostream& err)
{
    // Only an existing file with a real name, and without --overwrite, is worth opening.
    if (!file || *file == "-" || !files.hostFileExists(*file) || overwrite)
        return true;
    const std::optional<std::string> start = leadingBytes(files, *file);
    // An empty file opens but is of no kind, so it is refused like any other foreign file.
    if (!start || ownKind(*start))
        return true;
    err << "zyl: " << *file << " exists and is no picture of this kind (--overwrite replaces it)\n";
    return false;
}

// The name of a picture as given: /dev/stdout is standard output, "-", not
// a file that could be replaced.
std::string pictureFile(const std::string& value) { return value == "/dev/stdout" ? "-" : value; }

}  // namespace

const OptionGroup& pictureOptions()
{
    static const OptionGroup group{
        "pictures",
        "",
        "the pictures to write, each replacing only a picture of its kind unless --overwrite",
        {
            valueOption("--png", "FILE", "the picture as PNG (- or /dev/stdout for standard output)",
                        [](CommandLine& cl, const std::string& v) { cl.pictures.png = pictureFile(v); }),
            valueOption("--pdf", "FILE", "the pages as PDF (- or /dev/stdout for standard output)",
                        [](CommandLine& cl, const std::string& v) { cl.pictures.pdf = pictureFile(v); }),
            valueOption("--svg", "FILE", "the pages as SVG (- or /dev/stdout for standard output)",
                        [](CommandLine& cl, const std::string& v) { cl.pictures.svg = pictureFile(v); }),
        }};
    return group;
}

bool picturesAllowed(FileSystem& files, const PictureFiles& pictures, bool overwrite, std::ostream& err)
{
    // The && stops at the first refusal, so err gets one message even when several files are in
    // the way.
    return mayReplace(files, pictures.png, isPng, overwrite, err) &&
           mayReplace(files, pictures.pdf, isPdf, overwrite, err) &&
           mayReplace(files, pictures.svg, isSvg, overwrite, err);
}

bool htmlAllowed(FileSystem& files, const std::optional<std::string>& html, bool overwrite, std::ostream& err)
{
    return mayReplace(files, html, isHtml, overwrite, err);
}

void deliverPicture(FileSystem& files, const std::string& file, const std::string& bytes, std::ostream& out)
{
    if (file == "-")
        out << bytes << std::flush;
    else
        files.replaceHostFile(file, bytes);
}

}  // namespace zyl
