#pragma once
// `zyl render FILE --png OUT [--as hpgl|pcl|escp|oki]`: the page a printer
// would print from a captured stream, as a PNG picture. The kind is told by
// the stream's first commands when --as does not give it.
#include <optional>
#include <ostream>
#include <string>

#include "platform/FileSystem.h"

namespace zyl {

// Status: 0 drawn (a one-line summary on out), 2 refused (the byte offset
// on err), 1 a file that cannot be read or written. The picture is
// replaced through files.
int runBatchRender(FileSystem& files, const std::string& file, const std::string& pngFile, const std::optional<std::string>& kind,
                   std::ostream& out, std::ostream& err);

}  // namespace zyl
