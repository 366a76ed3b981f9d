#include "shell/BatchRender.h"

#include <fstream>
#include <sstream>

#include "platform/ScreenImage.h"
#include "printers/StreamPicture.h"
#include "shell/BatchJob.h"

namespace zyl {

namespace {
int render(FileSystem& files, const std::string& file, const PictureFiles& pictures,
           const std::optional<std::string>& kindName, Paper paper, VectorDocuments& documents, std::ostream& out,
           std::ostream& err)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        err << "zyl: cannot read " << file << '\n';
        return batchRefused;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    const std::optional<StreamKind> kind = kindName ? streamKindNamed(*kindName) : guessStreamKind(bytes);
    if (!kind) {
        err << "zyl: " << file << ": cannot tell what kind of stream this is (give --as hpgl|pcl|escp|oki)\n";
        return batchRefused;
    }
    const auto refused = [&](const StreamRefusal& refusal) {
        err << "zyl: " << file << ": byte " << refusal.offset << ": " << refusal.reason << '\n';
        return batchRefused;
    };
    std::string summary;
    if (pictures.png) {
        const StreamPicture picture = renderStream(bytes, *kind);
        if (picture.refusal)
            return refused(*picture.refusal);
        files.replaceHostFile(*pictures.png, encodePng(picture.image->palette()));
        summary = picture.summary;
    }
    if (pictures.pdf || pictures.svg) {
        const StreamDrawing drawing = writeStreamDocuments(files, bytes, *kind, paper, pictures, documents);
        if (drawing.refusal)
            return refused(*drawing.refusal);
        summary = drawing.summary;
    }
    out << summary << '\n';
    return batchDone;
}
}  // namespace

int runBatchRender(FileSystem& files, const std::string& file, const PictureFiles& pictures,
                   const std::optional<std::string>& kind, Paper paper, VectorDocuments& documents, std::ostream& out,
                   std::ostream& err)
{
    return runBatchVerb(err, [&] { return render(files, file, pictures, kind, paper, documents, out, err); });
}

}  // namespace zyl
