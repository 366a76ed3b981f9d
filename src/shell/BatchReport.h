#pragma once
// `zyl report SOURCE`: the capability report of each dataset with a row,
// one page each, as PDF, SVG, PNG (150 dots an inch) or one HTML file: the
// header with the source's SHA-256, the control chart, the histogram, the
// probability plot as zyl plot --pdf draws it, the figures of zyl stats,
// the verdicts of --require and the warnings (output/ReportPage.h). Every
// file is made whole before it is written.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/Machine.h"
#include "platform/VectorDocument.h"
#include "printers/DocumentFiles.h"
#include "printers/Paper.h"
#include "shell/BatchCharacteristics.h"
#include "shell/BatchSource.h"
#include "shell/BatchStats.h"
#include "shell/CommandOption.h"

namespace zyl {

struct ReportRequest {
    StatsRequest analysis;
    PictureFiles pictures;            // NAME.pdf when none is given and no --html
    std::optional<std::string> html;  // --html FILE
    Paper paper = a4Paper;
    bool overwrite = false;
};

// --html.
const OptionGroup& reportOptions();

// Status: 0 written, 2 refused, 3 written but a dataset does not pass the
// requirements (one line on err for each).
int runBatchReport(Machine& machine, VectorDocuments& documents, const PlotSource& source, const ReportRequest& request,
                   std::ostream& out, std::ostream& err);

// `zyl report DATA.csv --by COLUMN`: a page summing up the characteristics
// (n, Cpk, Ppk and verdict, worst Cpk first), then the page of each
// characteristic with values, in the same order, as the report of one
// dataset draws it. The pages are drawn one characteristic at a time.
// Status as zyl stats --by.
int runCharacteristicsReport(Machine& machine, VectorDocuments& documents, CharacteristicsRequest characteristics,
                             const ReportRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zyl
