#pragma once
// The capability report's page of one dataset, drawn on a vector document:
// the header, the control chart of the values in time order with its
// centre lines, 3-sigma limits and the points that break a test marked,
// the histogram with the specification limits, the target and the within
// and overall normal curves, the probability plot as the plotter draws it,
// the table of figures, the verdicts and the warnings
// (plotmodel/ReportContent.h gives every text).
#include <string_view>

#include "platform/VectorDocument.h"
#include "plotmodel/ReportContent.h"
#include "printers/Paper.h"

namespace zyl {

// What the page holds: all of it, or the pictures alone (the HTML file
// writes the texts as HTML beside them).
enum class ReportParts { page, pictures };

// The page's size in points, and the height of the pictures alone.
struct ReportSize {
    double width = 0, height = 0;
};
ReportSize reportSize(Paper paper, ReportParts parts);

// Draws the page with its top `top` points down the document's current
// page; `plotStream` is the HP-GL of the probability plot.
void drawReportPage(VectorDocument& document, Paper paper, ReportParts parts, double top, const ReportHeader& header,
                    const ReportDataset& dataset, std::string_view plotStream);

}  // namespace zyl
