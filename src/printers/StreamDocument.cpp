#include "printers/StreamDocument.h"

#include <algorithm>
#include <cmath>

#include "platform/Failure.h"
#include "platform/ScreenImage.h"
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

// The most rows of one picture: what a PDF or SVG surface takes.
constexpr int maximumPictureRows = 32767;

// Rows [first, end) of the image.
PaletteImage imageRows(const PaletteImage& image, int first, int end)
{
    const auto rowStart = [&](int row) {
        return image.pixels.begin() + static_cast<std::ptrdiff_t>(row) * static_cast<std::ptrdiff_t>(image.width);
    };
    return {image.width, end - first, std::vector<std::uint8_t>(rowStart(first), rowStart(end))};
}

// The page image at the printer's resolution from the top left corner of
// the paper; what runs past the paper's foot goes on to the next sheet, as
// the paper feeds through the printer. Each sheet gets only the rows that
// fall on it, so that a long image takes time and room in step with its
// length and no picture is taller than a surface may be.
StreamDrawing drawPageImage(std::string_view bytes, StreamKind kind, Paper paper, VectorDocument& document)
{
    StreamPicture picture = renderStream(bytes, kind);
    StreamDrawing drawing{picture.refusal, picture.summary};
    if (!picture.image)
        return drawing;
    const PaletteImage& image = picture.image->palette();
    const double pointsAcross = 72 / picture.dotsPerInchAcross, pointsDown = 72 / picture.dotsPerInchDown;
    const double width = image.width * pointsAcross;
    const double height = image.height * pointsDown;
    const double pageWidth = paper.width * pointsPerMillimetre, pageHeight = paper.height * pointsPerMillimetre;
    // A hair's breadth past the foot of a sheet is no sheet of its own.
    const int sheets = std::max(1, static_cast<int>(std::ceil(height / pageHeight - 1e-6)));
    // A document of one page has the sheets one below another on it.
    const bool onePage = document.onePage();
    if (onePage)
        document.page(pageWidth, sheets * pageHeight);
    for (int sheet = 0; sheet < sheets; ++sheet) {
        if (!onePage)
            document.page(pageWidth, pageHeight);
        const double top = sheet * pageHeight;
        const double pageTop = onePage ? 0 : top;
        // A row whose edge meets the sheet's edge but for rounding is on one sheet.
        const int firstRow = std::clamp(static_cast<int>(std::floor(top / pointsDown + 1e-6)), 0, image.height);
        const int endRow =
            std::clamp(static_cast<int>(std::ceil((top + pageHeight) / pointsDown - 1e-6)), 0, image.height);
        if (firstRow == 0 && endRow == image.height && endRow <= maximumPictureRows) {
            document.picture(image, {0, -pageTop}, width, height);
            continue;
        }
        for (int row = firstRow; row < endRow; row += maximumPictureRows) {
            const int end = std::min(endRow, row + maximumPictureRows);
            PaletteImage part = imageRows(image, row, end);
            // A part of bare paper is the sheet as it is.
            if (std::all_of(part.pixels.begin(), part.pixels.end(), [](std::uint8_t c) { return c == ink::paper; }))
                continue;
            document.picture(part, {0, row * pointsDown - pageTop}, width, (end - row) * pointsDown);
        }
    }
    return drawing;
}

// A job that cannot be drawn fails its port as a device fault would.
[[noreturn]] void refuseJob(const StreamRefusal& refusal)
{
    throw Failure(FailureCode::DeviceFault, "byte " + std::to_string(refusal.offset) + ": " + refusal.reason);
}

StreamKind jobKind(std::string_view job) { return guessStreamKind(job).value_or(StreamKind::escp); }

}  // namespace

StreamDrawing drawStream(std::string_view bytes, StreamKind kind, Paper paper, VectorDocument& document)
{
    return kind == StreamKind::hpgl ? drawHpgl(bytes, paper, document) : drawPageImage(bytes, kind, paper, document);
}

std::string StreamJobRenderer::render(std::string_view job, VectorFormat format)
{
    const auto document = documents_.create(format);
    const StreamDrawing drawing = drawStream(job, jobKind(job), paper_, *document);
    if (drawing.refusal)
        refuseJob(*drawing.refusal);
    return document->finish();
}

std::string StreamJobRenderer::renderPicture(std::string_view job)
{
    const StreamPicture picture = renderStream(job, jobKind(job));
    if (picture.refusal)
        refuseJob(*picture.refusal);
    return encodePng(picture.image->palette());
}

}  // namespace zyl
