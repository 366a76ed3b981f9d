#pragma once
// The window's icon, the desktop entry's drawn small, embedded at build time
// (tools/embed_window_icon): RGBA pixels, row after row.
namespace zyl {

extern const int windowIconWidth;
extern const int windowIconHeight;
extern const unsigned char windowIconRgba[];

}  // namespace zyl
