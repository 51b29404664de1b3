#include "platform/engine/Prefabs.h"

#include <map>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vt {
namespace {

std::map<std::string, PrefabBuilder>& Registry() {
  static std::map<std::string, PrefabBuilder> registry;
  return registry;
}

}  // namespace

void Prefabs::Register(const std::string& name, PrefabBuilder builder) { Registry()[name] = std::move(builder); }

void Prefabs::Unregister(const std::string& name) { Registry().erase(name); }

bool Prefabs::Has(const std::string& name) { return Registry().count(name) != 0; }

GameObject* Prefabs::Instantiate(const std::string& name, Vec3 position, Quat rotation, GameObject* parent) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    LogError("Unknown template: " + name);
    return nullptr;
  }
  Engine* engine = Engine::Current();
  if (!engine) {
    LogError("No engine to create the template " + name + " in");
    return nullptr;
  }
  // Copy the builder: it may register templates itself.
  PrefabBuilder builder = it->second;
  engine->BeginBatch();
  GameObject* obj = GameObject::Create(name, parent);
  obj->transform().SetPosition(position);
  obj->transform().SetRotation(rotation);
  if (builder) builder(*obj);
  engine->EndBatch();
  return obj;
}

}  // namespace vt
