#pragma once
// One event of the game's hub: an ordered list of registrations, each the pair
// (owning object, handler). Invoke calls every registration of a snapshot taken
// when the raise starts, in registration order: a handler removed during the
// raise is still called in it, one added during the raise is first called in
// the next. Registrations whose owner is a scene object (a Component or a
// GameObject) that has been destroyed are skipped; any other owner (a plain
// object) is always called, so it must remove itself before it dies.
// The same pair may be registered several times and is then called once per
// registration; RemoveListener takes away one (the latest) registration.
//
//   GameEventManager::PlaySongEvent.AddListener(this, &MyComp::OnPlaySong);
//   GameEventManager::PlaySongEvent.RemoveListener(this, &MyComp::OnPlaySong);
//   auto key = GameEventManager::FinishSong.AddListener(this, [this] { ... });
//   GameEventManager::FinishSong.RemoveListener(key);
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectHandle.h"

namespace vt {

using ListenerKey = std::uint64_t;

template <typename... Args>
class GameEventT {
 public:
  constexpr GameEventT() = default;
  GameEventT(const GameEventT&) = delete;
  GameEventT& operator=(const GameEventT&) = delete;

  // Member-function handler of an owner; the handler may take its payload by
  // value or by const reference.
  template <typename Owner, typename C, typename... P>
  void AddListener(Owner* owner, void (C::*handler)(P...)) {
    static_assert(std::is_base_of_v<C, Owner>, "the handler must be a member of the owner");
    static_assert(sizeof...(P) == sizeof...(Args), "the handler takes exactly the event's payload");
    Entry e = MakeMember(owner, handler);
    BindLife(e, owner);
    entries_.push_back(std::move(e));
  }

  template <typename Owner, typename C, typename... P>
  void RemoveListener(Owner* owner, void (C::*handler)(P...)) {
    Entry probe = MakeMember(owner, handler);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key == 0 && it->owner == probe.owner && it->thunk == probe.thunk &&
          std::memcmp(it->method, probe.method, sizeof probe.method) == 0) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  // Function handler; the returned key removes it again.
  template <typename Owner>
  ListenerKey AddListener(Owner* owner, std::function<void(Args...)> fn) {
    Entry e;
    e.owner = owner;
    const ListenerKey key = nextKey_++;
    e.key = key;
    e.fn = std::make_shared<std::function<void(Args...)>>(std::move(fn));
    BindLife(e, owner);
    entries_.push_back(std::move(e));
    return key;
  }
  // Function handler with no owner: never skipped.
  ListenerKey AddListener(std::function<void(Args...)> fn) {
    return AddListener(static_cast<const void*>(nullptr), std::move(fn));
  }
  void RemoveListener(ListenerKey key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->key == key && key != 0) {
        entries_.erase(it);
        return;
      }
    }
  }

  void RemoveAllListeners() { entries_.clear(); }

  void Invoke(Args... args) {
    if (entries_.empty()) return;
    if (depth_ >= snapshots_.size()) snapshots_.push_back(std::make_unique<std::vector<Entry>>());
    std::vector<Entry>& snap = *snapshots_[depth_];
    snap.assign(entries_.begin(), entries_.end());
    struct Depth {
      GameEventT* ev;
      std::vector<Entry>* snap;
      ~Depth() {
        snap->clear();
        --ev->depth_;
      }
    } guard{this, &snap};
    ++depth_;
    for (const Entry& e : snap) {
      if (e.sceneOwner && !e.life.IsAlive()) continue;
      if (e.fn)
        (*e.fn)(args...);
      else
        e.thunk(e, args...);
    }
  }

  std::size_t ListenerCount() const { return entries_.size(); }

 private:
  struct Entry {
    const void* owner = nullptr;
    void (*thunk)(const Entry&, const Args&...) = nullptr;
    alignas(std::max_align_t) unsigned char method[2 * sizeof(void*)] = {};
    ListenerKey key = 0;
    std::shared_ptr<std::function<void(Args...)>> fn;
    ObjectHandle life;
    bool sceneOwner = false;
  };

  template <typename Owner, typename C, typename... P>
  static Entry MakeMember(Owner* owner, void (C::*handler)(P...)) {
    using Method = void (C::*)(P...);
    static_assert(sizeof(Method) <= sizeof(Entry::method), "member pointer too large");
    Entry e;
    e.owner = static_cast<const void*>(static_cast<C*>(owner));
    std::memcpy(e.method, &handler, sizeof(Method));
    e.thunk = [](const Entry& self, const Args&... args) {
      Method m;
      std::memcpy(&m, self.method, sizeof(Method));
      C* target = static_cast<C*>(const_cast<void*>(self.owner));
      (target->*m)(args...);
    };
    return e;
  }

  template <typename Owner>
  static void BindLife(Entry& e, Owner* owner) {
    if constexpr (std::is_base_of_v<Component, Owner>) {
      if (owner && owner->gameObject()) {
        e.life = owner->gameObject()->handle();
        e.sceneOwner = true;
      }
    } else if constexpr (std::is_base_of_v<GameObject, Owner>) {
      if (owner) {
        e.life = owner->handle();
        e.sceneOwner = true;
      }
    }
  }

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<std::vector<Entry>>> snapshots_;
  std::size_t depth_ = 0;
  ListenerKey nextKey_ = 1;
};

}  // namespace vt
