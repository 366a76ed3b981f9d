#pragma once
// Keys between screens and while drawing.
#include "platform/Keys.h"
#include "platform/Machine.h"

namespace zyl {

// Waits the given time, then discards every key waiting in the buffer, so
// that keys typed while a screen was finishing do not reach the next one.
inline void pauseAndFlush(Machine& machine, double seconds)
{
    machine.clock.sleep(seconds);
    machine.keyboard.flush();
}

// Reads one waiting key without waiting: true for Escape; any other key is
// discarded.
inline bool pollEscape(Keyboard& keyboard) { return keyboard.poll() == key::Escape; }

}  // namespace zyl
