/*
 * Draws one stream into each picture file asked for, PDF before SVG, and stops at the first
 * refusal.
 */
#include "shell/BatchDocument.h"

#include "shell/BatchJob.h"

namespace zyl {

StreamDrawing writeStreamDocuments(FileSystem& fileSystem, std::string_view stream, StreamKind kind, Paper paper,
                                   const PictureFiles& files, VectorDocuments& documents)
{
    StreamDrawing drawing;
    for (const auto& [file, format] :
         {std::pair{files.pdf, VectorFormat::pdf}, std::pair{files.svg, VectorFormat::svg}}) {
        if (!file)
            continue;
        const auto document = documents.create(format);
        drawing = drawStream(stream, kind, paper, *document);
        if (drawing.refusal)
            return drawing;
        // Reached only by a drawing without refusal, so a refused picture does not replace its own
        // file.
        fileSystem.replaceHostFile(*file, document->finish());
    }
    return drawing;
}

}  // namespace zyl
