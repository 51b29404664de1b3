#pragma once
// Named object pools. CreatePool makes `initialCount` objects from a template
// builder under a pool container in the active scene (so a pool lives and dies
// with its scene unless the container is made persistent). Spawn hands out a
// free object (making a new one only when none is free), places it, activates
// it and calls OnSpawned on every component of its subtree; Despawn calls
// OnDespawned, deactivates it and parks it under the container again. In steady
// state neither allocates. Counts are readable for tests and debugging.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectHandle.h"

namespace vt {

class GameObject;

// Dresses a fresh object (components, children) into the pool's template.
using PoolTemplate = std::function<void(GameObject&)>;

struct PoolStats {
  std::size_t live = 0;          // handed out and not yet returned
  std::size_t free = 0;          // parked, ready to hand out
  std::size_t totalCreated = 0;  // objects ever made by the pool
};

// Marks an object as a member of a pool; added by the pool itself.
class PooledObject : public Component {
 public:
  std::string poolName;
  bool isFree = false;
};

class PoolManagerState {
 public:
  struct Pool {
    std::string name;
    PoolTemplate builder;
    ObjectHandle container;
    std::vector<ObjectHandle> members;
    std::vector<ObjectHandle> free;
    std::size_t totalCreated = 0;
  };

  bool CreatePool(const std::string& name, PoolTemplate builder, int initialCount, GameObject* parent);
  bool HasPool(std::string_view name);
  GameObject* Spawn(std::string_view name, Vec3 position, Quat rotation, GameObject* parent);
  bool Despawn(GameObject* obj);
  void DespawnAll(std::string_view name);
  PoolStats Stats(std::string_view name);
  GameObject* Container(std::string_view name);

 private:
  Pool* Get(std::string_view name);
  GameObject* Make(Pool& pool);
  std::map<std::string, Pool, std::less<>> pools_;
};

// Static access to the current engine's pools.
class PoolManager {
 public:
  // Replaces a pool of the same name whose container is gone; a live one is kept (returns false).
  static bool CreatePool(const std::string& name, PoolTemplate builder, int initialCount,
                         GameObject* parent = nullptr);
  static bool HasPool(std::string_view name);
  // Returns nullptr (and logs) for an unknown pool.
  static GameObject* Spawn(std::string_view poolName, Vec3 position, Quat rotation = Quat::Identity(),
                           GameObject* parent = nullptr);
  // False (and logs) when the object is not a handed-out pool member.
  static bool Despawn(GameObject* obj);
  static void DespawnAll(std::string_view poolName);
  static PoolStats Stats(std::string_view poolName);
};

}  // namespace vt
