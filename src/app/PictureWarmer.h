#pragma once
// Draws named pictures ahead on a worker thread, so no frame waits for one:
// Prepare queues a name with its look (first queued, first drawn); Drain, on
// the main thread, turns up to `limit` finished pictures into images of the
// renderer and hands each to `take`. The worker stops and is joined when the
// warmer goes; pictures still queued are dropped.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/render/ItemArt.h"
#include "platform/render/Renderer.h"

namespace vt {

class PictureWarmer {
 public:
  explicit PictureWarmer(int pictureSize = 128);
  ~PictureWarmer();
  PictureWarmer(const PictureWarmer&) = delete;
  PictureWarmer& operator=(const PictureWarmer&) = delete;

  void Prepare(std::string name, ArtSpec look);
  std::size_t Drain(Renderer& renderer, std::size_t limit,
                    const std::function<void(const std::string&, ImageId)>& take);
  // Queued or drawn but not yet drained.
  std::size_t pending() const;

 private:
  struct Picture {
    std::string name;
    ArtSpec look;
    std::vector<std::uint8_t> rgba;
  };
  void Run();

  int size_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Picture> todo_;
  std::deque<Picture> done_;
  bool stop_ = false;
  std::thread worker_;  // last: started once the queues exist
};

}  // namespace vt
