// Build-time tool: writes the C++ source of zyl::cp437Glyph from Debian's
// console fonts (PSF1 or PSF2, gzip-compressed, with a Unicode table).
//
//   embed_cp437_font OUTPUT.cpp HEIGHT FONT... [HEIGHT FONT...]...
//
// For every height the fonts are searched in the order given; each CP437 code
// takes its glyph from the first font that draws the code's character as a
// glyph of its own. Only when none does, it takes the first stand-in: a font's
// Unicode table also lends glyphs to similar characters (Uni2 draws the
// double-line frame pieces with its single-line glyphs and the solid pointers
// with its arrows), which would turn every window frame into single lines.
// A code without any glyph stops the build: a text screen with blank frames or
// shadows is worse than no program.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp437.h"

namespace {

struct Font {
    std::string path;
    int height = 0;
    std::vector<std::uint8_t> bitmaps;  // glyph after glyph, one byte a row
    // Character -> glyph number: the glyphs drawn for the character itself
    // (the first character the table lists for a glyph) and those it is
    // lent (any character listed).
    std::map<char32_t, std::size_t> ownGlyph, anyGlyph;

    void addCharacter(char32_t cp, std::size_t glyph, bool firstOfGlyph)
    {
        if (firstOfGlyph)
            ownGlyph.emplace(cp, glyph);
        anyGlyph.emplace(cp, glyph);
    }
};

std::vector<std::uint8_t> readGzip(const std::string& path)
{
    gzFile in = gzopen(path.c_str(), "rb");
    if (!in)
        throw std::runtime_error(path + ": cannot open");
    std::vector<std::uint8_t> data;
    std::array<std::uint8_t, 65536> chunk{};
    int got = 0;
    while ((got = gzread(in, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0)
        data.insert(data.end(), chunk.begin(), chunk.begin() + got);
    const bool failed = got < 0;
    gzclose(in);
    if (failed)
        throw std::runtime_error(path + ": not a readable gzip file");
    return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at)
{
    return static_cast<std::uint32_t>(d[at]) | static_cast<std::uint32_t>(d[at + 1]) << 8 |
           static_cast<std::uint32_t>(d[at + 2]) << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// PSF1: 2-byte magic, mode, height; 256 or 512 glyphs of one byte a row; the
// table lists for each glyph 16-bit characters up to 0xFFFF, sequences of
// combining characters after 0xFFFE (not single characters: skipped).
void readPsf1(const std::vector<std::uint8_t>& d, Font& font)
{
    const int mode = d[2];
    font.height = d[3];
    const std::size_t glyphs = (mode & 1) ? 512 : 256;
    const std::size_t tableStart = 4 + glyphs * static_cast<std::size_t>(font.height);
    if (!(mode & 2) || d.size() < tableStart)
        throw std::runtime_error(font.path + ": PSF1 font without a Unicode table");
    font.bitmaps.assign(d.begin() + 4, d.begin() + static_cast<std::ptrdiff_t>(tableStart));
    std::size_t glyph = 0;
    bool inSequence = false, first = true;
    for (std::size_t at = tableStart; at + 1 < d.size() && glyph < glyphs; at += 2) {
        const char32_t value = static_cast<char32_t>(d[at] | d[at + 1] << 8);
        if (value == 0xFFFF) {
            ++glyph;
            inSequence = false;
            first = true;
        } else if (value == 0xFFFE) {
            inSequence = true;
        } else if (!inSequence) {
            font.addCharacter(value, glyph, first);
            first = false;
        }
    }
}

// PSF2: 32-byte header (magic, version, header size, flags, glyph count,
// bytes a glyph, height, width); the table gives each glyph's characters in
// UTF-8 up to 0xFF, sequences after 0xFE.
void readPsf2(const std::vector<std::uint8_t>& d, Font& font)
{
    if (d.size() < 32)
        throw std::runtime_error(font.path + ": PSF2 header cut short");
    const std::size_t headerSize = le32(d, 8);
    const std::uint32_t flags = le32(d, 12);
    const std::size_t glyphs = le32(d, 16);
    const std::size_t glyphBytes = le32(d, 20);
    font.height = static_cast<int>(le32(d, 24));
    const std::uint32_t width = le32(d, 28);
    if (width != 8 || glyphBytes != static_cast<std::size_t>(font.height))
        throw std::runtime_error(font.path + ": glyphs are not 8 pixels wide");
    const std::size_t tableStart = headerSize + glyphs * glyphBytes;
    if (!(flags & 1) || d.size() < tableStart)
        throw std::runtime_error(font.path + ": PSF2 font without a Unicode table");
    font.bitmaps.assign(d.begin() + static_cast<std::ptrdiff_t>(headerSize),
                        d.begin() + static_cast<std::ptrdiff_t>(tableStart));
    const std::string_view table(reinterpret_cast<const char*>(d.data()) + tableStart, d.size() - tableStart);
    std::size_t glyph = 0;
    bool inSequence = false, first = true;
    for (std::size_t at = 0; at < table.size() && glyph < glyphs;) {
        const auto byte = static_cast<unsigned char>(table[at]);
        if (byte == 0xFF) {
            ++glyph;
            inSequence = false;
            first = true;
            ++at;
        } else if (byte == 0xFE) {
            inSequence = true;
            ++at;
        } else {
            const char32_t cp = zyl::nextCodePoint(table, at);
            if (!inSequence) {
                font.addCharacter(cp, glyph, first);
                first = false;
            }
        }
    }
}

Font readFont(const std::string& path, int height)
{
    Font font;
    font.path = path;
    const std::vector<std::uint8_t> d = readGzip(path);
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04)
        readPsf1(d, font);
    else if (d.size() >= 4 && le32(d, 0) == 0x864AB572)
        readPsf2(d, font);
    else
        throw std::runtime_error(path + ": not a PSF font");
    if (font.height != height)
        throw std::runtime_error(path + ": glyphs are " + std::to_string(font.height) + " rows high, not " +
                                 std::to_string(height));
    return font;
}

// The character looked up for a code. The console fonts draw the solid
// pointers of codes 16 and 17 as U+25B6 and U+25C0, not as the U+25BA and
// U+25C4 that code page 437 names.
char32_t lookupCharacter(int code)
{
    if (code == 16)
        return 0x25B6;
    if (code == 17)
        return 0x25C0;
    return zyl::cp437ToUnicode(static_cast<std::uint8_t>(code));
}

std::string hexCodePoint(char32_t cp)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

// The rows of the first font's glyph for cp in the given map, or nullptr.
const std::uint8_t* findGlyph(const std::vector<Font>& fonts, std::map<char32_t, std::size_t> Font::*map, char32_t cp,
                              int height)
{
    for (const Font& font : fonts) {
        const auto found = (font.*map).find(cp);
        if (found != (font.*map).end())
            return font.bitmaps.data() + found->second * static_cast<std::size_t>(height);
    }
    return nullptr;
}

// The 256 glyphs of one height as the text of a C++ array initialiser.
std::string glyphTable(const std::vector<Font>& fonts, int height)
{
    std::ostringstream out;
    std::string missing;
    for (int code = 0; code < 256; ++code) {
        const char32_t cp = lookupCharacter(code);
        const std::uint8_t* rows = findGlyph(fonts, &Font::ownGlyph, cp, height);
        if (!rows)
            rows = findGlyph(fonts, &Font::anyGlyph, cp, height);
        // Code 0 is drawn blank; a font without a blank for 32 loses nothing.
        if (code == 0)
            rows = nullptr;
        else if (!rows && code != 32)
            missing += " " + std::to_string(code) + " (" + hexCodePoint(cp) + ")";
        out << "    {";
        for (int r = 0; r < height; ++r) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", rows ? rows[r] : 0);
            out << (r ? ", " : "") << byte;
        }
        out << "},  // " << code << "\n";
    }
    if (!missing.empty()) {
        std::string names;
        for (const Font& font : fonts)
            names += " " + font.path;
        throw std::runtime_error("no " + std::to_string(height) + "-row glyph for CP437 code(s)" + missing + " in" +
                                 names);
    }
    return out.str();
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (argc < 4)
            throw std::runtime_error("usage: embed_cp437_font OUTPUT.cpp HEIGHT FONT... [HEIGHT FONT...]...");
        std::map<int, std::vector<Font>> heights;
        int height = 0;
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.find_first_not_of("0123456789") == std::string::npos) {
                height = std::stoi(arg);
                heights[height];
            } else if (height == 0) {
                throw std::runtime_error(arg + ": a cell height must come before the fonts");
            } else {
                heights[height].push_back(readFont(arg, height));
            }
        }

        std::ostringstream source;
        source << "// Generated by tools/embed_cp437_font from the console fonts; do not edit.\n"
               << "#include \"platform/Cp437Font.h\"\n\nnamespace zyl {\n\nnamespace {\n";
        for (const auto& [h, fonts] : heights) {
            if (fonts.empty())
                throw std::runtime_error("no fonts for cell height " + std::to_string(h));
            source << "\nconst std::uint8_t glyphs" << h << "[256][" << h << "] = {\n"
                   << glyphTable(fonts, h) << "};\n";
        }
        source << "\n}  // namespace\n\nconst std::uint8_t* cp437Glyph(int cellHeight, std::uint8_t code)\n{\n";
        const int fallback = heights.rbegin()->first;
        for (const auto& [h, fonts] : heights)
            if (h != fallback)
                source << "    if (cellHeight == " << h << ")\n        return glyphs" << h << "[code];\n";
        source << "    return glyphs" << fallback << "[code];\n}\n\n}  // namespace zyl\n";

        const std::string output = argv[1];
        const std::string temporary = output + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << source.str();
            if (!out.flush())
                throw std::runtime_error(temporary + ": cannot write");
        }
        if (std::rename(temporary.c_str(), output.c_str()) != 0)
            throw std::runtime_error(output + ": cannot replace");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "embed_cp437_font: %s\n", e.what());
        return 1;
    }
}
