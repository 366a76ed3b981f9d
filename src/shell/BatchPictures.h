#pragma once
// The pictures a verb writes: the PNG of the screen or of a page, and the
// PDF and SVG pages. A picture replaces a file of its name only when that
// file is a picture of its own kind (a PNG for --png, a PDF for --pdf, an
// SVG for --svg), as an earlier run left it; any other file is refused
// unless --overwrite. A picture named "-" (or /dev/stdout) goes to standard
// output.
#include <ostream>
#include <string>

#include "platform/FileSystem.h"
#include "platform/VectorDocument.h"
#include "printers/DocumentFiles.h"
#include "printers/Paper.h"
#include "shell/CommandOption.h"

namespace zyl {

// The pictures of a verb and how they are drawn and written.
struct PictureTargets {
    PictureFiles files;
    Paper paper;
    bool overwrite = false;
    VectorDocuments& documents;
    std::vector<std::string> arguments;  // the command line, for the provenance of the PDF
};

// --png, --pdf, --svg.
const OptionGroup& pictureOptions();

// True when each of the pictures may be written; else false after the
// refusal of the first that may not on err.
bool picturesAllowed(FileSystem& files, const PictureFiles& pictures, bool overwrite, std::ostream& err);

// The same for the HTML file of a report.
bool htmlAllowed(FileSystem& files, const std::optional<std::string>& html, bool overwrite, std::ostream& err);

// A picture into its host file, or to out for the name "-".
void deliverPicture(FileSystem& files, const std::string& file, const std::string& bytes, std::ostream& out);

}  // namespace zyl
