#include "printers/DocumentFiles.h"

namespace zyl {

StreamDrawing writeStreamDocuments(FileSystem& fileSystem, std::string_view stream, StreamKind kind, Paper paper,
                                   const PictureFiles& files, VectorDocuments& documents)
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
        drawing = drawStream(stream, kind, paper, *document);
        if (drawing.refusal)
            return drawing;
        fileSystem.replaceHostFile(*file, document->finish());
    }
    return drawing;
}

}  // namespace zyl
