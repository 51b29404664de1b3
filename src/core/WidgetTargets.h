#pragma once
// What the play sets on the screens' widgets without knowing them: the picture
// an image shows and the words a text shows. The widget kit's image and text
// are both; the play holds them as these.
#include <string>

#include "core/SpriteRef.h"

namespace vt {

class SpriteTarget {
 public:
  virtual ~SpriteTarget() = default;
  virtual void SetSprite(const SpriteRef& sprite) = 0;
  virtual const SpriteRef& GetSprite() const = 0;
};

class TextTarget {
 public:
  virtual ~TextTarget() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual const std::string& GetText() const = 0;
};

}  // namespace vt
