#include "ui/art/ArtCache.h"

namespace vt {

const ArtSpec* ArtCache::FindSpec(std::string_view name) const {
  auto it = specs_.find(name);
  return it == specs_.end() ? nullptr : &it->second;
}

bool ArtCache::Knows(std::string_view name) const {
  return FindSpec(name) != nullptr || ArtKindOfName(name) != ArtKind::Unknown;
}

ImageId ArtCache::Get(Renderer& renderer, std::string_view name) {
  if (renderer_ != &renderer) {
    images_.clear();
    renderer_ = &renderer;
  }
  if (auto it = images_.find(name); it != images_.end()) return it->second;
  const ArtSpec* look = FindSpec(name);
  std::vector<std::uint8_t> pixels = DrawArtRGBA(name, size_, look ? *look : ArtSpec{});
  ImageId image = renderer.CreateImage(size_, size_, pixels);
  images_.emplace(std::string(name), image);
  return image;
}

}  // namespace vt
