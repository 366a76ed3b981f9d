/*
 * Converts texts in both directions between UTF-8 and code page 437. isUtf8 decides for a whole
 * outside text how it is read, so a single malformed sequence makes all of its bytes count as code
 * page 437.
 */
#include "datafile/TextEncoding.h"

#include "platform/Cp437.h"

namespace zyl {

namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

}  // namespace

bool isUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        // The decoder's U+FFFD marks a malformed sequence, unless the text really holds that
        // character, whose three bytes are compared here.
        if (nextCodePoint(text, pos) == 0xFFFD && text.substr(start, 3) != replacementCharacter)
            return false;
    }
    return true;
}

std::string datafileTextOf(std::string_view outside)
{
    std::string text;
    const auto add = [&text](unsigned char code) { text += static_cast<char>(code < 32 ? ' ' : code); };
    if (!isUtf8(outside)) {
        for (const char c : outside)
            add(static_cast<unsigned char>(c));
        return text;
    }
    for (std::size_t pos = 0; pos < outside.size();) {
        const char32_t c = nextCodePoint(outside, pos);
        // ASCII has the same codes in both sets; beyond it the code page is looked up, so U+00E9
        // becomes byte 130.
        add(c < 128 ? static_cast<unsigned char>(c) : unicodeToCp437(c).value_or('?'));
    }
    return text;
}

std::string utf8OfDatafileText(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 128)
            out += c;
        else
            out += utf8(cp437ToUnicode(code));
    }
    return out;
}

std::string shownText(std::string_view outside)
{
    return isUtf8(outside) ? std::string(outside) : utf8OfDatafileText(outside);
}

}  // namespace zyl
