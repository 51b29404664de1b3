#pragma once
// The one registration rule of the game's managers. A manager class holds
//   static inline SingleInstance<Manager> instance{"Manager"};
// answers GetInstance() with instance.Get(), claims the instance when it is
// created (Awake) and releases it in OnDestroy and in its destructor. The claim
// says what a second copy, made while the first one lives, means:
//   Claim            there is only ever one: a second live copy is a programmer
//                    error (reported; the first one stays registered)
//   ClaimOrDestroy   a copy made when its scene loads again destroys its own
//                    object
//   ClaimPersistent  as ClaimOrDestroy, and the registered object survives
//                    scene loads (the managers kept for the whole run)
//   ClaimIfFree      a copy the scene may hold stays, unregistered
// An instance whose object is destroyed, or will be at the end of the frame,
// counts as none, so the copy in a newly loaded scene takes over. Each claim
// returns true when self is the registered instance.
#include <string>
#include <string_view>

#include "platform/ProgrammerError.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectHandle.h"

namespace vt {

template <class T>
class SingleInstance {
 public:
  // Constant-initialised (the name is a literal), so it exists before any
  // static code of the game runs.
  constexpr explicit SingleInstance(std::string_view name) : name_(name) {}
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  T* Get() const { return life_.IsAlive() ? registered_ : nullptr; }
  // `instance == this`: whether that object is the registered one (alive or
  // in its last frame), as its own callbacks ask.
  bool operator==(const T* self) const { return registered_ == self; }

  bool Claim(T& self) {
    if (HeldByAnother(self)) {
      ReportProgrammerError("a second live " + std::string(name_) + " was created; the first one stays the instance");
      return false;
    }
    Take(self);
    return true;
  }

  bool ClaimOrDestroy(T& self) {
    if (HeldByAnother(self)) {
      GameObject::Destroy(self.gameObject());
      return false;
    }
    Take(self);
    return true;
  }

  bool ClaimPersistent(T& self) {
    if (!ClaimOrDestroy(self)) return false;
    GameObject::DontDestroyOnLoad(self.gameObject());
    return true;
  }

  bool ClaimIfFree(T& self) {
    if (HeldByAnother(self)) return false;
    Take(self);
    return true;
  }

  void Release(const T& self) {
    if (registered_ != &self) return;
    registered_ = nullptr;
    life_ = {};
  }

 private:
  bool HeldByAnother(const T& self) const {
    if (registered_ == nullptr || registered_ == &self) return false;
    const GameObject* holder = life_.Get();
    return holder != nullptr && !holder->isPendingDestroy();
  }

  void Take(T& self) {
    registered_ = &self;
    life_ = self.gameObject()->handle();
  }

  std::string_view name_;
  T* registered_ = nullptr;
  ObjectHandle life_;
};

// For a caller that cannot work without the manager: a missing one is a
// programmer error, reported with `need` ("StartRhythm needs the game
// manager"). The caller still gets null (a release build goes on) and returns.
template <class T>
T* RequireInstance(std::string_view need) {
  T* found = T::GetInstance();
  if (found == nullptr) ReportProgrammerError(need);
  return found;
}

}  // namespace vt
