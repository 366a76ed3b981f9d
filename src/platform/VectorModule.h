#pragma once
// PDF and SVG are drawn by a module of their own, zyl-cairo.so beside the
// binary, loaded only when a document is written: every other run neither
// loads the drawing library and its many dependencies nor needs them. As
// with the window module, program and module meet through C alone, one
// entry point and a table of calls passing plain values and buffers.
#include <cstddef>
#include <cstdint>

namespace zyl {

// Changes whenever the entry point or the table changes, so that a module
// left over from another build is refused instead of misread.
inline constexpr int vectorModuleVersion = 5;
inline constexpr char vectorModuleFile[] = "zyl-cairo.so";
inline constexpr char openVectorDocumentSymbol[] = "zyl_open_vector_document";
inline constexpr int vectorModulePdf = 0, vectorModuleSvg = 1, vectorModulePng = 2;
inline constexpr double vectorModulePngDotsPerInch = 150;
// What finish returns when the drawing ran out of memory.
inline constexpr int vectorModuleOutOfMemory = -2;

}  // namespace zyl

extern "C" {

struct ZylVectorDocument;

// The calls of VectorDocument (platform/VectorDocument.h). Colours are
// 0xRRGGBB; points are x, y pairs; picture pixels are 0xRRGGBB, row by row.
// A character's lines are `runs` runs of points, the i-th of runLengths[i]
// points, one after another in `points`; characters are placed at the x, y
// pairs of `origins`, their codes in `codes`.
// Drawing stops at the first call that fails; finish returns 0 and points
// bytes at the file (valid until close), or returns -1 (vectorModuleOutOfMemory
// when memory ran out) with a short reason, no full stop, in whyNot.
struct ZylVectorCalls {
    void (*page)(ZylVectorDocument* document, double width, double height);
    void (*polyline)(ZylVectorDocument* document, const double* points, std::size_t count, std::uint32_t colour,
                     double width, double dash, double gap);
    void (*defineCharacter)(ZylVectorDocument* document, unsigned code, const double* points,
                            const std::size_t* runLengths, std::size_t runs);
    void (*characters)(ZylVectorDocument* document, const double* origins, const unsigned char* codes,
                       std::size_t count, double width, double height, std::uint32_t colour, double penWidth);
    void (*picture)(ZylVectorDocument* document, const std::uint32_t* pixels, int columns, int rows, double x, double y,
                    double width, double height);
    int (*finish)(ZylVectorDocument* document, const char** bytes, std::size_t* size, char* whyNot,
                  std::size_t whyNotSize);
    void (*close)(ZylVectorDocument* document);
    // Text of `length` bytes of UTF-8 at x, y (the baseline's left end,
    // middle or right end for anchor 0, 1, 2), `size` points high.
    void (*text)(ZylVectorDocument* document, const char* utf8, std::size_t length, double x, double y, double size,
                 int bold, int anchor, std::uint32_t colour);
    void (*fill)(ZylVectorDocument* document, const double* points, std::size_t count, std::uint32_t colour);
    // An entry of the document's information (zyl::DocumentEntry's number),
    // `length` bytes of UTF-8.
    void (*describe)(ZylVectorDocument* document, int entry, const char* utf8, std::size_t length);
};

// A new document of the format (vectorModulePdf, vectorModuleSvg or
// vectorModulePng, whose one page is drawn at 150 dots an inch), its
// calls in *calls; null when version is not the module's, with the reason
// in whyNot, cut to whyNotSize bytes with its terminating NUL.
using ZylOpenVectorDocument = ZylVectorDocument*(int version, int format, const ZylVectorCalls** calls, char* whyNot,
                                                 std::size_t whyNotSize);
}
