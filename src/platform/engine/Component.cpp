/*
 * Binds a component to its object and keeps the enabled flag in step with OnEnable and OnDisable.
 * Coroutines are handed to the engine's scheduler with the object's handle and this component as
 * their starter.
 */
#include "platform/engine/Component.h"

#include <cassert>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vt {

// The owner comes from a static that must be set before construction, which is why gameObject()
// already works in derived constructors.
Component::Component() : gameObject_(GameObject::constructingOwner_) {
  assert(gameObject_ && "components are made with GameObject::AddComponent");
}

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // In these cases only the flag changes. For a batched component, Engine::EndBatch reads it later
  // to decide on OnEnable.
  if (pendingBatch_ || !gameObject_->activeInHierarchy() || !awoken_) return;
  if (value && !on_) {
    // on_ changes before the callback, so a SetEnabled(false) made inside OnEnable is answered
    // with its OnDisable.
    on_ = true;
    OnEnable();
  } else if (!value && on_) {
    on_ = false;
    OnDisable();
  }
}

CoroutineId Component::StartCoroutine(Task task) {
  if (!gameObject_->activeInHierarchy() || gameObject_->isPendingDestroy()) {
    LogWarning("Coroutine couldn't be started because the game object '" + gameObject_->name +
               "' is inactive");
    return 0;
  }
  Engine& e = gameObject_->engine();
  return e.scheduler().Start(std::move(task), gameObject_->handle(), this);
}

void Component::StopCoroutine(CoroutineId id) { gameObject_->engine().scheduler().Stop(id); }

void Component::StopAllCoroutines() { gameObject_->engine().scheduler().StopStartedBy(this); }

}  // namespace vt
