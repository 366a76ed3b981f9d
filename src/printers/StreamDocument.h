#pragma once
// What a printer would print from a stream, as the pages of a PDF or SVG
// document: HP-GL as vectors on the paper, the raster and dot-matrix
// streams as their page image at the printer's resolution.
#include <optional>
#include <string>
#include <string_view>

#include "platform/JobRenderer.h"
#include "platform/VectorDocument.h"
#include "printers/Paper.h"
#include "printers/StreamPicture.h"

namespace zyl {

struct StreamDrawing {
    std::optional<StreamRefusal> refusal;  // why the stream could not be drawn
    std::string summary;                   // what was drawn, in one line
};

// Draws the stream on the document, on pages of the paper; a page image
// longer than the paper goes on over as many sheets as it needs.
StreamDrawing drawStream(std::string_view bytes, StreamKind kind, Paper paper, VectorDocument& document);

// The jobs of the printer ports whose target is a .pdf or .svg file: the
// kind told from the first commands (plain text printed as a dot-matrix
// printer prints it).
class StreamJobRenderer : public JobRenderer {
public:
    StreamJobRenderer(VectorDocuments& documents, Paper paper) : documents_(documents), paper_(paper) {}
    std::string render(std::string_view job, VectorFormat format) override;
    std::string renderPicture(std::string_view job) override;

private:
    VectorDocuments& documents_;
    Paper paper_;
};

}  // namespace zyl
