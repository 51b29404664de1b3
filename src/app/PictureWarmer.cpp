/*
 * Moves pictures from a waiting queue to worker jobs and from there to renderer images. A finished
 * job does not start the next one itself: only Prepare and Drain refill the workers, so Drain must
 * be called regularly.
 */
#include "app/PictureWarmer.h"

#include <optional>
#include <stop_token>
#include <utility>

#include "platform/engine/Engine.h"

namespace vt {

PictureWarmer::PictureWarmer(int pictureSize) : size_(pictureSize), workers_(EngineWorkersOr(ownWorkers_)) {}

void PictureWarmer::Prepare(std::string name, ArtSpec look) {
  todo_.push_back({std::move(name), std::move(look)});
  TopUp();
}

void PictureWarmer::TopUp() {
  while (drawing_.size() < kInFlight && !todo_.empty()) {
    Picture picture = std::move(todo_.front());
    todo_.pop_front();
    // The job owns its name, look and size and never touches the warmer. The name is copied
    // because the Drawing below needs it too.
    Work<std::vector<std::uint8_t>> rgba(
        workers_, [name = picture.name, look = std::move(picture.look), size = size_](std::stop_token) {
          return DrawArtRGBA(name, size, look);
        });
    drawing_.push_back({std::move(picture.name), std::move(rgba)});
  }
}

std::size_t PictureWarmer::Drain(Renderer& renderer, std::size_t limit,
                                 const std::function<void(const std::string&, ImageId)>& take) {
  std::size_t made = 0;
  // Only the front is tested, so a slow first picture holds back finished later ones and keeps the
  // order.
  while (made < limit && !drawing_.empty() && drawing_.front().rgba.IsDone()) {
    Drawing drawn = std::move(drawing_.front());
    drawing_.pop_front();
    TopUp();
    // A drawing that failed (logged by the worker) leaves the picture to be drawn on the spot.
    if (std::optional<std::vector<std::uint8_t>> rgba = drawn.rgba.Take()) {
      take(drawn.name, renderer.CreateImage(size_, size_, *rgba));
      ++made;
    }
  }
  TopUp();
  return made;
}

}  // namespace vt
