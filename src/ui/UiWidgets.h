#pragma once
// The two plain widgets the game's scenes show: an image (a named sprite) and
// a text, each with an opacity that fade tweens drive. They hold state only;
// the renderer draws them.
#include <string>

#include "data/ShopItemInfo.h"
#include "platform/engine/AlphaTarget.h"
#include "platform/engine/Component.h"

namespace vt {

class UiImage : public Component, public AlphaTarget {
 public:
  explicit UiImage(SpriteRef sprite = {}) : sprite(std::move(sprite)) {}
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }

  SpriteRef sprite;
  float alpha = 1;
};

class UiText : public Component, public AlphaTarget {
 public:
  explicit UiText(std::string text = {}) : text(std::move(text)) {}
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }

  std::string text;
  float alpha = 1;
};

}  // namespace vt
