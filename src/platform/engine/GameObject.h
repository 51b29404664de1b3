#pragma once
// A scene object: name, tag, layer, an active flag of its own (activeSelf) and
// the derived activeInHierarchy, a Transform, children and components.
// Objects are created into the engine's active scene (or under a parent) and
// are owned by it; Destroy is deferred to the end of the frame, after which the
// object's ObjectHandle reports it dead. DontDestroyOnLoad moves the object's
// root into the persistent set that survives scene loads.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectHandle.h"
#include "platform/engine/Transform.h"

namespace vt {

class Engine;
class Scene;

class GameObject {
 public:
  // Creates an active object in the current engine's active scene, or under parent.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  static void Destroy(GameObject* obj);
  // Destroys at once; for engine teardown and tools, never inside a frame's phases.
  static void DestroyImmediate(GameObject* obj);
  static void DontDestroyOnLoad(GameObject* obj);
  // First active object with that name, persistent set first, then the active scene.
  static GameObject* Find(const std::string& objectName);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool value);
  bool CompareTag(const std::string& t) const { return tag == t; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* GetChild(std::size_t i) const { return children_[i].get(); }
  // Direct child by name, or nullptr.
  GameObject* FindChild(const std::string& childName) const;
  // Moves the object under newParent (nullptr: a root of newParent's scene, or
  // of its own). worldPositionStays keeps its world placement.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from vt::Component");
    GameObject* previous = constructingOwner_;
    constructingOwner_ = this;
    auto comp = std::make_unique<T>(std::forward<Args>(args)...);
    constructingOwner_ = previous;
    T* raw = comp.get();
    Attach(std::move(comp));
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  // This object first, then children depth-first; inactive objects only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }

  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  ObjectHandle handle() const { return ObjectHandle(life_); }
  bool isPendingDestroy() const { return pendingDestroy_; }
  Scene* scene() const { return scene_; }
  Engine& engine() const { return *engine_; }

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  GameObject(Engine& engine, Scene* scene, std::string name);

  void Attach(std::unique_ptr<Component> comp);
  void RefreshHierarchyActive(bool parentActive);
  void SetSceneRecursive(Scene* scene);
  void MarkDestroyedRecursive();
  void CallDestroyCallbacks();
  std::unique_ptr<GameObject> DetachFromOwner();
  void AdoptChild(std::unique_ptr<GameObject> child);

  static inline thread_local GameObject* constructingOwner_ = nullptr;

  Engine* engine_;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  Transform transform_{this};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool pendingDestroy_ = false;
  std::shared_ptr<ObjectLife> life_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace vt
