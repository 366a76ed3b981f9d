#pragma once
// Texts between the datafile's character set, code page 437, and the UTF-8
// of the files and programs around it.
#include <string>
#include <string_view>

namespace zyl {

// True when the bytes are well-formed UTF-8.
bool isUtf8(std::string_view text);

// An outside text (a CSV header's field) in the datafile's character set:
// a UTF-8 text by the CP437 codes of its characters ('?' for one the code
// page has not), any other text byte for byte, as code page 437 reads it;
// control characters become blanks.
std::string datafileTextOf(std::string_view outside);

// A datafile text as UTF-8: each byte as the character code page 437 gives it.
std::string utf8OfDatafileText(std::string_view text);

// An outside text for a message: UTF-8 as it is, other bytes as code page
// 437 reads them.
std::string shownText(std::string_view outside);

}  // namespace zyl
