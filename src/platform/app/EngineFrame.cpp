#include "platform/app/EngineFrame.h"

#include "platform/engine/Engine.h"

namespace vt {

void TickEngine(Engine& engine, const FrameContext& frame) {
  for (const InputEvent& e : frame.events) engine.input().Queue(e);
  engine.Tick(frame.realDeltaSeconds);
}

}  // namespace vt
