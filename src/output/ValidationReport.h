#pragma once
// The validation report of zyl validate as pages a quality manager files:
// what was run, on which machine and installation, when and by whom, then
// every check with its result and the checksums, and the summary.
#include <string>
#include <vector>

#include "platform/VectorDocument.h"

namespace zyl {

struct ValidationSheet {
    std::vector<std::pair<std::string, std::string>> facts;  // "Program", "zyl 3.30 (build ...)", ...
    std::vector<std::string> checks;                         // one line each, as zyl validate prints them
    std::string summary;
};

// A4 pages, as many as the checks need.
void drawValidationReport(VectorDocument& document, const ValidationSheet& sheet);

}  // namespace zyl
