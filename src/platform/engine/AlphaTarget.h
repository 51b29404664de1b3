#pragma once
// Anything with an opacity that fade tweens can drive (images, texts, groups).
// UI components implement it beside Component so tweens find it with GetComponent.
namespace vt {

class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float GetAlpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace vt
