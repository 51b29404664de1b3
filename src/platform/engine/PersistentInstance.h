#pragma once
// The rule of the managers that live for the whole game: the first one to
// wake becomes the class's instance and its object survives scene loads; a
// later copy destroys its own object. Called first thing in Awake, which
// stops when it returns false (the copy).
#include "platform/engine/GameObject.h"

namespace vt {

template <class T>
bool ClaimPersistentInstance(T*& instance, T& self) {
  if (instance && instance != &self) {
    GameObject::Destroy(self.gameObject());
    return false;
  }
  instance = &self;
  GameObject::DontDestroyOnLoad(self.gameObject());
  return true;
}

}  // namespace vt
