#pragma once
// A document drawn in a process of its own. The drawing library does not
// survive every failure it should report (cairo, out of memory, can crash
// where it meets an allocation it did not get): in a child process such a
// crash ends only the child, and the program fails the document instead.
#include <memory>

#include "platform/VectorDocument.h"

namespace zyl {

// The document, handed to a child process that draws it; what is returned
// passes every call on to the child through a socket and brings the file's
// bytes back from finish. A child that fails ends in a failure of finish:
// its own (OUT OF MEMORY for exhausted memory), or, when the child was
// ended by a signal, OUT OF MEMORY where the process has a memory limit
// (what ends a library under one) and DEVICE I/O ERROR elsewhere. Where no
// process can be started for lack of memory the failure is OUT OF MEMORY;
// where processes cannot be started at all, the document is drawn here.
std::unique_ptr<VectorDocument> drawnInOwnProcess(std::unique_ptr<VectorDocument> document);

}  // namespace zyl
