#pragma once
// A cheap, copyable liveness handle to a scene object. It stays valid after the
// object is destroyed and then reports IsAlive() == false and Get() == nullptr,
// so holders (event registrations, tasks, tweens, pools) can tell after the fact.
// A default-constructed handle refers to nothing and is never alive.
#include <memory>

namespace vt {

class GameObject;

struct ObjectLife {
  GameObject* object = nullptr;
  bool alive = true;
};

class ObjectHandle {
 public:
  ObjectHandle() = default;
  explicit ObjectHandle(std::shared_ptr<ObjectLife> life) : life_(std::move(life)) {}

  bool IsAlive() const { return life_ && life_->alive; }
  GameObject* Get() const { return IsAlive() ? life_->object : nullptr; }
  explicit operator bool() const { return IsAlive(); }
  // True when the handle was taken from an object at all (alive or destroyed).
  bool IsBound() const { return life_ != nullptr; }
  bool operator==(const ObjectHandle& o) const { return life_ == o.life_; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace vt
