/*
 * Draws a captured printer stream as a PNG, as PDF or SVG pages, or as both. The whole file is
 * read into memory, its kind is taken from --as or guessed, and the names of the pictures are
 * checked before the first is drawn. A refusal by the drawing code is reported with its byte
 * offset, and a run that succeeds prints one summary line.
 */
#include "shell/BatchRender.h"

#include "platform/Failure.h"
#include "platform/ScreenImage.h"
#include "printers/StreamPicture.h"
#include "shell/BatchJob.h"
#include "shell/CommandLine.h"
#include "shell/ErrorBox.h"

namespace zyl {

const OptionGroup& streamOptions()
{
    static const OptionGroup group{
        "stream",
        "",
        "the kind of the stream",
        {
            choiceOption("--as", streamKindNames, "the kind of the stream when its first commands do not tell it",
                         [](CommandLine& cl, const std::string& v) { cl.streamKind = streamKindNamed(v); }),
        }};
    return group;
}

int runBatchRender(FileSystem& files, const std::string& file, const PictureTargets& targets,
                   std::optional<StreamKind> kindGiven, std::ostream& out, std::ostream& err)
{
    const PictureFiles& pictures = targets.files;
    std::optional<std::string> read;
    try {
        // The reader is a temporary that lives until the end of this statement, long enough for
        // the read. An empty result means the file is longer than the bound.
        read = readAtMost(*files.openHostFile(file), maximumStreamBytes);
    } catch (const Failure& failure) {
        // A FIFO or a device is refused at once, before anything is read.
        err << "zyl: cannot read " << file << " (" << failureLine(failure.code()) << ")\n";
        return batchRefused;
    }
    if (!read) {
        // The shift turns the bound back into MiB: 67108864 >> 20 is 64.
        err << "zyl: " << file << ": longer than " << (maximumStreamBytes >> 20)
            << " MiB, more than any printer job the program makes or reads\n";
        return batchRefused;
    }
    const std::string& bytes = *read;
    const std::optional<StreamKind> kind = kindGiven ? kindGiven : guessStreamKind(bytes);
    if (!kind) {
        // The list of kinds is taken from the first option of the group, so --as has to stay in
        // front if others are added.
        err << "zyl: " << file << ": cannot tell what kind of stream this is (give --as "
            << streamOptions().options.front().value << ")\n";
        return batchRefused;
    }
    if (!picturesAllowed(files, pictures, targets.overwrite, err))
        return batchRefused;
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
        const StreamDrawing drawing =
            writeStreamDocuments(files, bytes, *kind, targets.paper, pictures, targets.documents);
        if (drawing.refusal)
            return refused(*drawing.refusal);
        // With both a PNG and documents the summary of the documents replaces that of the PNG, so
        // one line is printed.
        summary = drawing.summary;
    }
    out << summary << '\n';
    return batchDone;
}

}  // namespace zyl
