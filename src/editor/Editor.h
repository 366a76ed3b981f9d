#pragma once
// What every part of the data editor works on while it runs.
#include <string>

#include "datafile/Datafile.h"
#include "editor/EditorState.h"
#include "platform/Machine.h"

namespace zyl {

struct Editor {
    Machine& machine;
    Datafile& datafile;
    const std::string& name;
    EditorState state;

    TextScreen& text() { return machine.text(); }
    Dataset& dataset() { return datafile.dataset(state.dataset); }
    bool frequencyDataset() const { return datafile.isFrequency(state.dataset); }
};

// How a key left the editor, if it did.
enum class EditorEnd { None, Saved, Abandoned };

}  // namespace zyl
