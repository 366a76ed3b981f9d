#pragma once
// Text files taken line by line, as a copy reads and writes them.
#include <string>
#include <string_view>

namespace zyl {

// The lines of text (ended by CR LF, a lone LF or the end of the text), each
// written again with CR LF. An empty text has no lines.
std::string rewriteLines(std::string_view text);

}  // namespace zyl
