#pragma once
// The bridge from a main loop's frame to the engine: this frame's input
// records are queued into the engine's input, then the engine runs one frame
// on the real time that passed. Drawing is left to the caller.
#include "platform/app/AppRunner.h"

namespace vt {

class Engine;

void TickEngine(Engine& engine, const FrameContext& frame);

}  // namespace vt
