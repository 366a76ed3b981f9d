#pragma once
// What a document says of itself beside its pages (a PDF's information):
// what it is, who it is for, and where its figures come from.
#include <string>

#include "platform/VectorDocument.h"
#include "plotmodel/ProvenanceDocument.h"

namespace zyl {

struct DocumentInformation {
    std::string title;
    std::string author;  // left out when empty
    std::string subject;
};

// Gives the document the information with the provenance's program as its
// creator and its source, size and digest as its keywords. The time goes in
// only where the provenance holds one (none else, not even the time the file
// is made), so that the same input and options make the same file.
void describeDocument(VectorDocument& document, const DocumentInformation& information, const Provenance& provenance);

}  // namespace zyl
