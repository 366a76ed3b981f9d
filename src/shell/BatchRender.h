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
#include "printers/StreamPicture.h"
#include "shell/BatchPictures.h"
#include "shell/CommandOption.h"

namespace zyl {

// The longest stream it reads: a job of the program is some hundred
// kilobytes; a longer file is refused once this much of it is read.
inline constexpr std::size_t maximumStreamBytes = std::size_t{64} << 20;

// --as.
const OptionGroup& streamOptions();

// Status: 0 drawn (a one-line summary on out), 2 refused (the byte offset
// on err; or a file that is missing, no regular file, or longer than the
// bound, or a picture that may not be replaced); a picture that cannot be
// written is thrown as a failure. The stream is read and the pictures
// written through files.
int runBatchRender(FileSystem& files, const std::string& file, const PictureTargets& pictures,
                   std::optional<StreamKind> kind, std::ostream& out, std::ostream& err);

}  // namespace zyl
