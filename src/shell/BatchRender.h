#pragma once
// `zyl render FILE [--png OUT] [--pdf OUT] [--svg OUT] [--as hpgl|pcl|escp|oki]`:
// the page a printer would print from a captured stream, as a PNG picture
// and as PDF or SVG pages of the paper. The kind is told by the stream's
// first commands when --as does not give it.
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

#include "platform/FileSystem.h"
#include "printers/DocumentFiles.h"

namespace zyl {

// The longest stream it reads: a job of the program is some hundred
// kilobytes; a longer file is refused once this much of it is read.
inline constexpr std::size_t maximumStreamBytes = std::size_t{64} << 20;

// Status: 0 drawn (a one-line summary on out), 2 refused (the byte offset
// on err; or a file that is missing, no regular file, or longer than the
// bound), 1 a picture that cannot be written. The stream is read and the
// picture replaced through files.
int runBatchRender(FileSystem& files, const std::string& file, const PictureFiles& pictures,
                   const std::optional<std::string>& kind, Paper paper, VectorDocuments& documents, std::ostream& out,
                   std::ostream& err);

}  // namespace zyl
