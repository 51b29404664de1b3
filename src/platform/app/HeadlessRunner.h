#pragma once
// The main loop with no display: the same frame callback as RunWindowedLoop,
// driven by a fixed time step instead of the wall clock, drawing into a
// HeadlessRenderer, with input given as a script of records per frame. The
// game core runs through it in tests and tools exactly as it does on screen.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/app/AppRunner.h"
#include "platform/render/HeadlessRenderer.h"

namespace vt {

struct HeadlessRunOptions {
  int width = 1280;
  int height = 720;
  double stepSeconds = 1.0 / 60.0;  // real time handed over each frame
  std::uint64_t maxFrames = 600;    // the run ends here unless the callback quits first
  // Records delivered at the start of the given frame (frame 0 also gets a
  // Resized record with the output size first).
  std::map<std::uint64_t, std::vector<InputEvent>> script;
};

struct HeadlessRunResult {
  std::uint64_t frames = 0;
  double runSeconds = 0;
};

// `renderer` keeps the last frame's calls for the caller to inspect.
HeadlessRunResult RunHeadlessLoop(const HeadlessRunOptions& options, HeadlessRenderer& renderer,
                                  const FrameCallback& onFrame);

}  // namespace vt
