#include "app/PictureWarmer.h"

namespace vt {

PictureWarmer::PictureWarmer(int pictureSize) : size_(pictureSize), worker_([this] { Run(); }) {}

PictureWarmer::~PictureWarmer() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void PictureWarmer::Prepare(std::string name, ArtSpec look) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    todo_.push_back({std::move(name), std::move(look), {}});
  }
  wake_.notify_one();
}

std::size_t PictureWarmer::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return todo_.size() + done_.size();
}

void PictureWarmer::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !todo_.empty(); });
    if (stop_) return;
    Picture picture = std::move(todo_.front());
    todo_.pop_front();
    lock.unlock();
    picture.rgba = DrawArtRGBA(picture.name, size_, picture.look);
    lock.lock();
    done_.push_back(std::move(picture));
  }
}

std::size_t PictureWarmer::Drain(Renderer& renderer, std::size_t limit,
                                 const std::function<void(const std::string&, ImageId)>& take) {
  std::size_t made = 0;
  while (made < limit) {
    Picture picture;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (done_.empty()) break;
      picture = std::move(done_.front());
      done_.pop_front();
    }
    take(picture.name, renderer.CreateImage(size_, size_, picture.rgba));
    ++made;
  }
  return made;
}

}  // namespace vt
