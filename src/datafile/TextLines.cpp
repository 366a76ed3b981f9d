/*
 * Walks the text from one line feed to the next and rebuilds it in one pass.
 */
#include "datafile/TextLines.h"

namespace zyl {

std::string rewriteLines(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos)
            end = text.size();
        // Just one CR goes, so a line "a" with two CRs before its LF keeps the first.
        if (end > start && text[end - 1] == '\r')
            --end;
        out.append(text.substr(start, end - start));
        out += "\r\n";
        start = next;
    }
    return out;
}

}  // namespace zyl
