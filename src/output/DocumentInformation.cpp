/*
 * Fills a document's information entries, taking title, author and subject from the caller and the
 * rest from the provenance.
 */
#include "output/DocumentInformation.h"

namespace zyl {

void describeDocument(VectorDocument& document, const DocumentInformation& information, const Provenance& provenance)
{
    document.describe(DocumentEntry::title, information.title);
    if (!information.author.empty())
        document.describe(DocumentEntry::author, information.author);
    document.describe(DocumentEntry::subject, information.subject);
    document.describe(DocumentEntry::creator, provenanceProgram(provenance));
    if (!provenance.sourceName.empty())
        document.describe(DocumentEntry::keywords, "source " + provenanceSource(provenance));
    // Passed even without a timestamp, then as an empty text, unlike author and keywords, which
    // are skipped.
    document.describe(DocumentEntry::createDate, provenance.timestamp.value_or(""));
}

}  // namespace zyl
