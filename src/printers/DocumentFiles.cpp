#include "printers/DocumentFiles.h"

namespace zyl {

StreamDrawing drawStreamDocuments(std::string_view stream, StreamKind kind, Paper paper, const PictureFiles& files,
                                  VectorDocuments& documents, const DocumentSink& write,
                                  const std::function<void(VectorDocument&)>& describe)
{
    StreamDrawing drawing;
    // The SVG first: cairo numbers its surfaces across the process, and an
    // SVG names its page by that number, the same for every run only when
    // nothing was drawn before it.
    for (const auto& [file, format] :
         {std::pair{files.svg, VectorFormat::svg}, std::pair{files.pdf, VectorFormat::pdf}}) {
        if (!file)
            continue;
        const auto document = documents.create(format);
        if (describe)
            describe(*document);
        drawing = drawStream(stream, kind, paper, *document);
        if (drawing.refusal)
            return drawing;
        write(*file, document->finish());
    }
    return drawing;
}

StreamDrawing writeStreamDocuments(FileSystem& fileSystem, std::string_view stream, StreamKind kind, Paper paper,
                                   const PictureFiles& files, VectorDocuments& documents)
{
    return drawStreamDocuments(
        stream, kind, paper, files, documents,
        [&](const std::string& file, const std::string& bytes) { fileSystem.replaceHostFile(file, bytes); });
}

}  // namespace zyl
