#pragma once
// Turns named pictures (ItemArt) into renderer images, once each. Specs for
// names (kind, colours, titles) are registered first, usually from the
// catalogue; a name with no look is drawn from its prefix with default
// colours. Images belong to the renderer they were made on: asking with
// another renderer forgets the old ones and draws anew.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "platform/render/Renderer.h"
#include "ui/art/ItemArt.h"

namespace vt {

class ArtCache {
 public:
  explicit ArtCache(int pictureSize = 128) : size_(pictureSize) {}

  void SetSpec(const std::string& name, const ArtSpec& look) { specs_[name] = look; }
  const ArtSpec* FindSpec(std::string_view name) const;
  // Whether the name stands for a picture: it has a look or a known prefix.
  bool Knows(std::string_view name) const;
  // Every name with a look, in name order.
  const std::map<std::string, ArtSpec, std::less<>>& Specs() const { return specs_; }

  // The picture's image on `renderer`, drawn on the first request.
  ImageId Get(Renderer& renderer, std::string_view name);
  std::size_t imageCount() const { return images_.size(); }

 private:
  int size_;
  Renderer* renderer_ = nullptr;
  std::map<std::string, ArtSpec, std::less<>> specs_;
  std::map<std::string, ImageId, std::less<>> images_;
};

}  // namespace vt
