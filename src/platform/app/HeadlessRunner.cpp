#include "platform/app/HeadlessRunner.h"

#include "platform/window/HeadlessWindow.h"

namespace vt {

HeadlessRunResult RunHeadlessLoop(const HeadlessRunOptions& options, HeadlessRenderer& renderer,
                                  const FrameCallback& onFrame) {
  HeadlessWindow window(options.width, options.height);
  renderer.SetOutputSize(options.width, options.height);
  HeadlessRunResult result;
  std::vector<InputEvent> events;
  bool quit = false;
  for (std::uint64_t frame = 0; frame < options.maxFrames && !quit; ++frame) {
    events.clear();
    if (frame == 0) {
      InputEvent resized;
      resized.type = InputEvent::Type::Window;
      resized.window = {WindowEventKind::Resized, options.width, options.height};
      events.push_back(resized);
    }
    if (auto it = options.script.find(frame); it != options.script.end()) {
      events.insert(events.end(), it->second.begin(), it->second.end());
    }
    for (const InputEvent& e : events) {
      if (e.type == InputEvent::Type::Window && e.window.kind == WindowEventKind::Quit) quit = true;
    }
    double delta = frame == 0 ? 0.0 : options.stepSeconds;
    result.runSeconds += delta;
    FrameContext context{renderer, window, events, delta, result.runSeconds, frame, false};
    onFrame(context);
    if (context.quitRequested) quit = true;
    result.frames = frame + 1;
  }
  return result;
}

}  // namespace vt
