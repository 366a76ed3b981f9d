#pragma once
// The PDF and SVG files of the batch verbs: a printer stream drawn as the
// printer would print it, on pages of the paper, the file written whole.
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"
#include "printers/StreamDocument.h"

namespace zyl {

// The pictures a verb writes; each is optional.
struct PictureFiles {
    std::optional<std::string> png, pdf, svg;
};

// Draws the stream into the PDF and the SVG file that `files` names, if any.
// A stream that cannot be drawn writes nothing and comes back refused.
StreamDrawing writeStreamDocuments(FileSystem& fileSystem, std::string_view stream, StreamKind kind, Paper paper,
                                   const PictureFiles& files, VectorDocuments& documents);

}  // namespace zyl
