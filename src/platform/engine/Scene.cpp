#include "platform/engine/Scene.h"

#include "platform/engine/GameObject.h"

namespace vt {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

namespace {
GameObject* FindIn(GameObject* obj, const std::string& name) {
  if (obj->name == name) return obj;
  for (std::size_t i = 0; i < obj->childCount(); ++i)
    if (GameObject* hit = FindIn(obj->GetChild(i), name)) return hit;
  return nullptr;
}
}  // namespace

GameObject* Scene::Find(const std::string& objectName) const {
  for (const auto& root : roots_)
    if (GameObject* hit = FindIn(root.get(), objectName)) return hit;
  return nullptr;
}

}  // namespace vt
