#pragma once
// What a printer would print from a stream the outputs write: HP-GL, PCL
// raster graphics, ESC/P and IBM bit images, Okidata bit images.
#include <optional>
#include <string>
#include <string_view>

#include "printers/PageImage.h"
#include "printers/StreamReader.h"

namespace zyl {

enum class StreamKind { hpgl, pcl, escp, oki };

// The kinds by name, in the order of StreamKind.
inline constexpr std::string_view streamKindNames[] = {"hpgl", "pcl", "escp", "oki"};

// "hpgl", "pcl", "escp", "oki".
std::optional<StreamKind> streamKindNamed(std::string_view name);
std::string_view streamKindName(StreamKind kind);
// The kind told by the first commands of the stream; nothing when they
// tell none.
std::optional<StreamKind> guessStreamKind(std::string_view bytes);

struct StreamPicture {
    std::optional<PageImage> image;        // the page, when the stream could be drawn
    std::optional<StreamRefusal> refusal;  // why not
    std::string summary;                   // what was drawn, in one line
    // The printer's dots per inch across and down the image.
    double dotsPerInchAcross = 0, dotsPerInchDown = 0;
};

StreamPicture renderStream(std::string_view bytes, StreamKind kind);

// The renderers of the raster streams, one page each.
StreamPicture renderPcl(std::string_view bytes);
StreamPicture renderBitImages(std::string_view bytes);
StreamPicture renderOkidata(std::string_view bytes);

}  // namespace zyl
