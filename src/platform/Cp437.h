#pragma once
// Code page 437, the character set of the text screens, and its Unicode
// forms: for snapshots and terminals (code to Unicode), for typed text and the
// console fonts (Unicode to code).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zyl {

// CP437 code to Unicode code point; 0 and 32 both give U+0020.
char32_t cp437ToUnicode(std::uint8_t code);
// The CP437 code showing a code point (U+0020 gives 32, never 0); nothing
// when code page 437 has no such character.
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);

// A code point of the Basic Multilingual Plane as UTF-8.
std::string utf8(char32_t codePoint);
// Decodes the UTF-8 code point starting at pos and moves pos past it; a
// malformed or cut-off sequence gives U+FFFD and skips one byte.
char32_t nextCodePoint(std::string_view text, std::size_t& pos);

}  // namespace zyl
