#pragma once
// Draws named pictures ahead on the engine's workers, so no frame waits for
// one: Prepare queues a name with its look (first queued, first drawn);
// Drain, on the main thread, turns up to `limit` finished pictures into
// images of the renderer, in the order they were queued, and hands each to
// `take`. At most kInFlight pictures are on the workers at a time, so a long
// list of covers never holds up a song's decoding or analysis queued behind
// it. Pictures still queued or being drawn when the warmer goes are dropped.
// Main thread only; the engine must outlive the warmer.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Work.h"
#include "platform/engine/WorkerPool.h"
#include "platform/render/Renderer.h"
#include "ui/art/ItemArt.h"

namespace vt {

class PictureWarmer {
 public:
  static constexpr std::size_t kInFlight = 4;  // as many as a frame hands to the renderer

  explicit PictureWarmer(int pictureSize = 128);
  PictureWarmer(const PictureWarmer&) = delete;
  PictureWarmer& operator=(const PictureWarmer&) = delete;

  void Prepare(std::string name, ArtSpec look);
  std::size_t Drain(Renderer& renderer, std::size_t limit,
                    const std::function<void(const std::string&, ImageId)>& take);
  // Queued or drawn but not yet drained.
  std::size_t pending() const { return todo_.size() + drawing_.size(); }

 private:
  struct Picture {
    std::string name;
    ArtSpec look;
  };
  struct Drawing {
    std::string name;
    Work<std::vector<std::uint8_t>> rgba;
  };
  void TopUp();

  int size_;
  std::unique_ptr<WorkerPool> ownWorkers_;  // without an engine (tools)
  WorkerPool& workers_;
  std::deque<Picture> todo_;
  std::deque<Drawing> drawing_;  // last: cancelled before the pool they run on can go
};

}  // namespace vt
