#include "ingame/PathManager.h"

#include "platform/engine/GameObject.h"

namespace vt {

void PathManager::OnEnable() {
  points_.clear();
  points_.push_back(transform().position());
  for (GameObject* anchor : tfPaths)
    if (anchor) points_.push_back(anchor->transform().position());
  progress_ = 0;
  GameObject* self = gameObject();
  move_ = Tween::Float(
              self, [this] { return progress_; },
              [this](float t) {
                progress_ = t;
                transform().SetPosition(PointAt(t));
              },
              1.0f, timeDuration)
              .SetEase(Ease::Linear)
              .SetDelay(delay)
              .OnComplete([self] { self->SetActive(false); });
}

void PathManager::OnDisable() { move_.Kill(); }

Vec3 PathManager::PointAt(float t) const {
  if (points_.size() < 2) return points_.empty() ? Vec3{} : points_.front();
  float total = 0;
  for (std::size_t i = 1; i < points_.size(); ++i) total += Distance(points_[i - 1], points_[i]);
  if (total <= 0) return points_.back();
  float along = t * total;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const float segment = Distance(points_[i - 1], points_[i]);
    if (along <= segment && segment > 0) return Lerp(points_[i - 1], points_[i], along / segment);
    along -= segment;
  }
  return points_.back();
}

}  // namespace vt
