/*
 * Tells a stream's kind from its first bytes and hands the stream to the renderer of its kind.
 * HP-GL is drawn here: the interpreter drives a CountingTarget, which gives the summary, around a
 * PlotterPicture, which gives the image. The other kinds have renderers of their own.
 */
#include "printers/StreamPicture.h"

#include <iterator>

#include "printers/CountingTarget.h"
#include "printers/HpglInterpreter.h"
#include "printers/PlotterPicture.h"

namespace zyl {

namespace {

StreamPicture renderHpgl(std::string_view bytes)
{
    PlotterPicture target;
    CountingTarget counting(target);
    StreamPicture picture;
    picture.refusal = interpretHpgl(bytes, counting);
    // A refused stream returns only its refusal; image, summary and resolution stay unset, so
    // callers must test for them.
    if (!picture.refusal) {
        picture.summary = counting.summary();
        picture.image = target.takeImage();
        picture.dotsPerInchAcross = picture.dotsPerInchDown =
            pictureDotsPerPlotterUnit * plotterUnitsPerMillimetre * 25.4;
    }
    return picture;
}

// substr stops at the end of the bytes, so a stream shorter than the prefix simply does not match.
bool startsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

}  // namespace

std::optional<StreamKind> streamKindNamed(std::string_view name)
{
    // The index found becomes the enumerator, and the comparison minds upper and lower case.
    for (std::size_t i = 0; i < std::size(streamKindNames); ++i)
        if (streamKindNames[i] == name)
            return static_cast<StreamKind>(i);
    return std::nullopt;
}

std::string_view streamKindName(StreamKind kind) { return streamKindNames[static_cast<std::size_t>(kind)]; }

std::optional<StreamKind> guessStreamKind(std::string_view bytes)
{
    // HP-GL begins with IN, perhaps behind the PCL that switches a printer
    // to it (ESC %-1B, ESC &l1O ESC %0B).
    if (bytes.substr(0, 32).find("IN;") != std::string_view::npos)
        return StreamKind::hpgl;
    // The literal is in two parts because E is a hexadecimal digit and would otherwise be read as
    // part of the \x1B escape.
    if (startsWith(bytes, "\x1B"
                          "E"))
        return StreamKind::pcl;
    if (startsWith(bytes, "\x1B"
                          "6"))
        return StreamKind::oki;
    // The prefix that begins with a zero byte needs its length of 2 given, since a plain literal
    // would end at the zero.
    if (startsWith(bytes, "\x1B"
                          "A") ||
        startsWith(bytes, "\x1B"
                          "L") ||
        startsWith(bytes, "\x1B"
                          "*") ||
        startsWith(bytes, std::string_view("\0\n", 2)) || startsWith(bytes, "\n"))
        return StreamKind::escp;
    return std::nullopt;
}

StreamPicture renderStream(std::string_view bytes, StreamKind kind)
{
    switch (kind) {
    case StreamKind::hpgl: return renderHpgl(bytes);
    case StreamKind::pcl: return renderPcl(bytes);
    case StreamKind::escp: return renderBitImages(bytes);
    case StreamKind::oki: return renderOkidata(bytes);
    }
    return {};
}

}  // namespace zyl
