#pragma once
// `zyl render FILE [--png OUT] [--pdf OUT] [--svg OUT] [--as hpgl|pcl|escp|oki]`:
// the page a printer would print from a captured stream, as a PNG picture
// and as PDF or SVG pages of the paper. The kind is told by the stream's
// first commands when --as does not give it.
#include <optional>
#include <ostream>
#include <string>

#include "platform/FileSystem.h"
#include "printers/DocumentFiles.h"

namespace zyl {

// Status: 0 drawn (a one-line summary on out), 2 refused (the byte offset
// on err), 1 a file that cannot be read or written. The picture is
// replaced through files.
int runBatchRender(FileSystem& files, const std::string& file, const PictureFiles& pictures,
                   const std::optional<std::string>& kind, Paper paper, VectorDocuments& documents, std::ostream& out,
                   std::ostream& err);

}  // namespace zyl
