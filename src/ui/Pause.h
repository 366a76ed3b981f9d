#pragma once
#include "platform/Machine.h"

namespace zyl {

// Waits the given time, then discards every key waiting in the buffer, so
// that keys typed while a screen was finishing do not reach the next one.
inline void pauseAndFlush(Machine& machine, double seconds)
{
    machine.clock.sleep(seconds);
    machine.keyboard.flush();
}

}  // namespace zyl
