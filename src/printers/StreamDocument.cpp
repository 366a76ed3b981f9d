#include "printers/StreamDocument.h"

#include <algorithm>
#include <cmath>

#include "platform/Failure.h"
#include "printers/CountingTarget.h"
#include "printers/PlotterVectors.h"

namespace zyl {

namespace {

StreamDrawing drawHpgl(std::string_view bytes, Paper paper, VectorDocument& document)
{
    PlotterVectors vectors(document);
    CountingTarget counting(vectors);
    StreamDrawing drawing;
    drawing.refusal = interpretHpgl(bytes, counting, paper);
    vectors.finish();
    drawing.summary = counting.summary();
    return drawing;
}

// The page image at the printer's resolution from the top left corner of
// the paper; what runs past the paper's foot goes on to the next sheet, as
// the paper feeds through the printer.
StreamDrawing drawPageImage(std::string_view bytes, StreamKind kind, Paper paper, VectorDocument& document)
{
    StreamPicture picture = renderStream(bytes, kind);
    StreamDrawing drawing{picture.refusal, picture.summary};
    if (!picture.image)
        return drawing;
    const PaletteImage& image = picture.image->palette();
    const double width = image.width * 72 / picture.dotsPerInchAcross;
    const double height = image.height * 72 / picture.dotsPerInchDown;
    const double pageWidth = paper.width * pointsPerMillimetre, pageHeight = paper.height * pointsPerMillimetre;
    // A hair's breadth past the foot of a sheet is no sheet of its own.
    const int sheets = std::max(1, static_cast<int>(std::ceil(height / pageHeight - 1e-6)));
    for (int sheet = 0; sheet < sheets; ++sheet) {
        document.page(pageWidth, pageHeight);
        document.picture(image, {0, -sheet * pageHeight}, width, height);
    }
    return drawing;
}

}  // namespace

StreamDrawing drawStream(std::string_view bytes, StreamKind kind, Paper paper, VectorDocument& document)
{
    return kind == StreamKind::hpgl ? drawHpgl(bytes, paper, document) : drawPageImage(bytes, kind, paper, document);
}

std::string StreamJobRenderer::render(std::string_view job, VectorFormat format)
{
    const auto document = documents_.create(format);
    const StreamDrawing drawing = drawStream(job, guessStreamKind(job).value_or(StreamKind::escp), paper_, *document);
    if (drawing.refusal)
        throw Failure(FailureCode::DeviceFault,
                      "byte " + std::to_string(drawing.refusal->offset) + ": " + drawing.refusal->reason);
    return document->finish();
}

}  // namespace zyl
