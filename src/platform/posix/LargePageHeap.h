#pragma once
// A batch verb that draws a picture or a document touches a megabyte or
// two of fresh memory: the graphics screen, the rows of the picture, the
// compressor's tables, the document's recording. Each 4 KB page of it
// costs a fault of a few microseconds, which is a good part of such a
// run. Backed by 2 MB pages where the kernel offers them on request, the
// same memory comes in a fault or two.
namespace zyl {

// Reserves the heap the rest of the run allocates from and asks for large
// pages on it. Without them (a kernel that has none, or gives them only
// to all or to none) nothing changes but the reservation.
void preferLargePagesForHeap();

}  // namespace zyl
