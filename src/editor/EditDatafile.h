#pragma once
// The full-screen data editor.
#include <string>

#include "datafile/Datafile.h"
#include "platform/Machine.h"

namespace zyl {

// How the editor ended: saved with F10 or abandoned with a confirmed
// Escape; exactly one of them is true.
struct EditOutcome {
    bool saved = false;
    bool abandoned = false;
};

// Edits the five datasets of the datafile model, starting on the raw-data
// screen of dataset #1; name is shown at the head of the screen. The
// editor changes the model only: after a save the caller writes the
// datafile (and reads it back); after an abandon the model is as it was.
EditOutcome editDatafile(Machine& machine, Datafile& datafile, const std::string& name);

}  // namespace zyl
