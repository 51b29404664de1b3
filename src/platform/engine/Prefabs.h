#pragma once
// Named object templates: a builder registered under a name dresses a fresh
// object (components, children) into that template, and Instantiate makes a
// copy in the active scene (or under a parent) at a world position and
// rotation. The copy is built inside one engine batch, so the whole template
// exists before any of its components wakes. An unknown name logs an error
// and gives nullptr. Registrations are global to the run; a name registered
// again replaces its builder.
#include <functional>
#include <string>

#include "platform/engine/Math.h"

namespace vt {

class GameObject;

using PrefabBuilder = std::function<void(GameObject&)>;

class Prefabs {
 public:
  static void Register(const std::string& name, PrefabBuilder builder);
  static void Unregister(const std::string& name);
  static bool Has(const std::string& name);
  static GameObject* Instantiate(const std::string& name, Vec3 position, Quat rotation = Quat::Identity(),
                                 GameObject* parent = nullptr);
};

}  // namespace vt
