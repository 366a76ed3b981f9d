#pragma once
#include <string>

#include "platform/Machine.h"
#include "plot/VectorFont.h"
#include "shell/ProgramState.h"

namespace zyl {

// Chooses the graphics mode (mode 9 when the command line is "EGA"), draws
// the title screen and waits for a key. False when no graphics mode is
// available: the message has been printed and the program must end.
bool showTitleScreen(Machine& machine, const std::string& commandLine, ProgramState& state, GlyphTable& glyphs);

}  // namespace zyl
