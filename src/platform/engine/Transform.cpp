#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

namespace vt {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
  Mat4 m = LocalMatrix();
  for (Transform* p = parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quat Transform::rotation() const {
  Quat q = localRotation_;
  for (Transform* p = parent(); p; p = p->parent()) q = p->localRotation_ * q;
  return q;
}

void Transform::SetRotation(Quat world) {
  Transform* p = parent();
  localRotation_ = p ? p->rotation().Inverse() * world : world;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s = Scale(p->localScale_, s);
  return s;
}

}  // namespace vt
