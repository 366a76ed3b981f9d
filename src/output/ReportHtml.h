#pragma once
// The capability report as one HTML file that a browser shows and prints
// as it stands: no script and nothing fetched. Each dataset is a section
// on a page of its own: the header, the SVG of its pictures (written into
// the file as a data: address, which validators of HTML take where they
// refuse SVG's own elements), its texts and its table of figures as HTML
// (plotmodel/ReportContent.h).
#include <string>
#include <vector>

#include "plotmodel/ReportContent.h"
#include "printers/Paper.h"

namespace zyl {

struct ReportHtmlSection {
    const ReportDataset& dataset;
    std::string svg;  // the document of the dataset's pictures
};

std::string reportHtml(const ReportHeader& header, Paper paper, const std::vector<ReportHtmlSection>& sections);

}  // namespace zyl
