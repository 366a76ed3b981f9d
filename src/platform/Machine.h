#pragma once
// Everything the program needs of the machine, handed to every operation.
#include "platform/Clock.h"
#include "platform/CommandProcessor.h"
#include "platform/FileSystem.h"
#include "platform/Keyboard.h"
#include "platform/OutputPort.h"
#include "platform/Screen.h"
#include "platform/Tones.h"

namespace zyl {

struct Machine {
    Screen& screen;
    Keyboard& keyboard;
    Tones& tones;
    Clock& clock;
    FileSystem& files;
    OutputPorts& ports;
    CommandProcessor& commandProcessor;

    TextScreen& text() { return screen.text; }
    GraphicsScreen& graphics() { return screen.graphics; }
    void beep() { zyl::beep(tones); }
};

}  // namespace zyl
