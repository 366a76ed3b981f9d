#include "shell/BatchRender.h"

#include <fstream>
#include <sstream>

#include "output/render/StreamPicture.h"
#include "platform/ScreenImage.h"
#include "shell/BatchJob.h"

namespace zyl {

namespace {
int render(FileSystem& files, const std::string& file, const std::string& pngFile, const std::optional<std::string>& kindName,
           std::ostream& out, std::ostream& err)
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
    const StreamPicture picture = renderStream(bytes, *kind);
    if (picture.refusal) {
        err << "zyl: " << file << ": byte " << picture.refusal->offset << ": " << picture.refusal->reason << '\n';
        return batchRefused;
    }
    files.replaceHostFile(pngFile, encodePng(picture.image->palette()));
    out << picture.summary << '\n';
    return batchDone;
}
}  // namespace

int runBatchRender(FileSystem& files, const std::string& file, const std::string& pngFile, const std::optional<std::string>& kind,
                   std::ostream& out, std::ostream& err)
{
    return runBatchVerb(err, [&] { return render(files, file, pngFile, kind, out, err); });
}

}  // namespace zyl
