#pragma once
// Base of every behaviour attached to a GameObject. The engine calls, per component:
//   Awake      once, when the object is first active after the component was added
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before its first Update
//   Update / FixedUpdate / LateUpdate   per frame / per fixed step / after Update
//   OnDisable  each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, when its object is destroyed (only if Awake ran)
// OnSpawned/OnDespawned are called by PoolManager on hand-out and return.
// gameObject() is valid from the constructor on (AddComponent binds it first).
// Tasks started with StartCoroutine belong to the object: they end without
// resuming when the object is destroyed or becomes inactive in the hierarchy.
#include <cstdint>

#include "platform/engine/Task.h"

namespace vt {

class GameObject;
class Transform;

using CoroutineId = std::uint64_t;

class Component {
 public:
  Component();
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Runs the task at once up to its first wait; returns 0 (and logs) when the
  // object is inactive, as nothing would ever resume it.
  CoroutineId StartCoroutine(Task task);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool on_ = false;           // OnEnable called without a matching OnDisable yet
  bool pendingBatch_ = false;  // created inside a scene build / instantiate batch
  std::size_t registryIndex_ = 0;
};

}  // namespace vt
