#pragma once
// The PDF and SVG files of the batch verbs: a printer stream drawn as the
// printer would print it, on pages of the paper, the file written whole.
#include <functional>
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

// Draws the stream into the PDF and the SVG that `files` names, if any, and
// hands each finished document with its name to `write`; `describe`, where
// given, gives each new document its information. A stream that cannot be
// drawn hands over nothing and comes back refused.
using DocumentSink = std::function<void(const std::string& file, const std::string& bytes)>;
StreamDrawing drawStreamDocuments(std::string_view stream, StreamKind kind, Paper paper, const PictureFiles& files,
                                  VectorDocuments& documents, const DocumentSink& write,
                                  const std::function<void(VectorDocument&)>& describe = {});

// The same written as host files.
StreamDrawing writeStreamDocuments(FileSystem& fileSystem, std::string_view stream, StreamKind kind, Paper paper,
                                   const PictureFiles& files, VectorDocuments& documents);

}  // namespace zyl
