/*
 * Builds and edits the tree of scene objects and drives component callbacks as objects appear,
 * switch on or off, move and die. Each object is owned by a unique_ptr in its parent's child list
 * or its scene's root list, so moving or destroying one starts by taking that pointer out.
 * Activity flows downwards: a change to one object's flag is pushed through its subtree, waking,
 * enabling or disabling components on the way. Destruction runs callbacks while the subtree is
 * still whole, then marks it dead, then frees it. The engine's component registry, batch list and
 * live count are kept in step here.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vt {

GameObject::GameObject(Engine& engine, Scene* scene, std::string objectName)
    : name(std::move(objectName)), engine_(&engine), scene_(scene), life_(std::make_shared<ObjectLife>()) {
  // The life record is shared with every handle made from this object, so a handle can still be
  // asked about it after the memory is gone.
  life_->object = this;
}

GameObject::~GameObject() {
  // Children first, then components, so no component outlives its object's subtree.
  children_.clear();
  components_.clear();
  life_->alive = false;
  life_->object = nullptr;
}

GameObject* GameObject::Create(std::string objectName, GameObject* parent) {
  Engine* engine = Engine::Current();
  assert(engine && "GameObject::Create needs a live Engine");
  if (parent && parent->pendingDestroy_) LogWarning("Object '" + objectName + "' created under an object being destroyed");
  Scene* scene = parent ? parent->scene_ : &engine->activeScene();
  std::unique_ptr<GameObject> obj(new GameObject(*engine, scene, std::move(objectName)));
  GameObject* raw = obj.get();
  ++engine->liveObjects_;
  if (parent) {
    raw->parent_ = parent;
    // A child made under an inactive parent starts inactive, so components added to it outside a
    // batch wait for activation before they get Awake.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
  } else {
    scene->roots_.push_back(std::move(obj));
  }
  return raw;
}

// Registers the component, then wakes it now, leaves it to the closing batch, or, on an inactive
// object, leaves it to RefreshHierarchyActive.
void GameObject::Attach(std::unique_ptr<Component> comp) {
  Component* c = comp.get();
  components_.push_back(std::move(comp));
  engine_->Register(c);
  if (engine_->batchDepth_ > 0) {
    c->pendingBatch_ = true;
    engine_->batchPending_.push_back(c);
    return;
  }
  if (!activeInHierarchy_) return;
  // Set before the call, so an Awake that toggles its own object cannot be woken a second time.
  c->awoken_ = true;
  c->Awake();
  // Awake may have disabled the component, deactivated the object, or already caused OnEnable
  // through a toggle, so all three are checked afresh.
  if (c->enabled_ && activeInHierarchy_ && !c->on_) {
    c->on_ = true;
    c->OnEnable();
  }
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshHierarchyActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshHierarchyActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Children derive their state from this value, so an unchanged result ends the walk. With
  // activeSelf_ false, for example, switching the parent on or off leaves this whole branch
  // untouched.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (!now) engine_->scheduler().StopOwnedBy(this);
  // Indexing rather than iterators, because a callback may add a component and reallocate the
  // vector.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->pendingBatch_) continue;
    if (activeInHierarchy_) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
      }
      if (c->enabled_ && !c->on_ && activeInHierarchy_) {
        c->on_ = true;
        c->OnEnable();
      }
    } else if (c->on_) {
      c->on_ = false;
      c->OnDisable();
    }
  }
  // Passes the member, not the local now, since a callback above may have switched this object
  // again.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHierarchyActive(activeInHierarchy_);
}

GameObject* GameObject::FindChild(const std::string& childName) const {
  for (const auto& child : children_)
    if (child->name == childName) return child.get();
  return nullptr;
}

// Hands ownership to the caller, who must store it in another list or let it delete the object.
// scene_ keeps its old value, which SetParent and DontDestroyOnLoad then replace.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  assert(it != list.end());
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // Walks up from the new parent. Meeting this object, itself included, would mean a cycle in
  // which the objects own each other.
  for (GameObject* p = newParent; p; p = p->parent_) {
    if (p == this) {
      LogError("Object '" + name + "' cannot become a child of its own subtree");
      return;
    }
  }
  // Read before relinking, while parent_ still names the old parent.
  Vec3 worldPos = transform_.position();
  Quat worldRot = transform_.rotation();
  Vec3 worldScale = transform_.lossyScale();
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  std::unique_ptr<GameObject> self = DetachFromOwner();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else {
    targetScene->roots_.push_back(std::move(self));
  }
  SetSceneRecursive(targetScene);
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3::One();
    // World scale 2 under a parent of scale 4 gives local 0.5. A parent axis of zero keeps the
    // world value instead of dividing by zero.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // The new parent may differ in activity, so components are enabled or disabled only once the
  // links are final.
  RefreshHierarchyActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::Destroy(GameObject* obj) {
  if (!obj || obj->pendingDestroy_ || !obj->life_->alive) return;
  obj->engine_->QueueDestroy(obj);
}

void GameObject::CallDestroyCallbacks() {
  engine_->scheduler().StopOwnedBy(this);
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->on_) {
      c->on_ = false;
      c->OnDisable();
    }
  }
  // A separate pass, so every enabled component here has had OnDisable before the first OnDestroy.
  // Components that were never woken get neither call.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->awoken_) c->OnDestroy();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->CallDestroyCallbacks();
}

void GameObject::MarkDestroyedRecursive() {
  life_->alive = false;
  pendingDestroy_ = true;
  --engine_->liveObjects_;
  // The engine holds raw component pointers, so they must leave its registry before the components
  // are freed.
  for (auto& c : components_) engine_->Unregister(c.get());
  for (auto& child : children_) child->MarkDestroyedRecursive();
}

void GameObject::DestroyImmediate(GameObject* obj) {
  if (!obj || !obj->life_->alive) return;
  // Set before the callbacks, so a Destroy call on this object from inside one is ignored.
  obj->pendingDestroy_ = true;
  obj->CallDestroyCallbacks();
  obj->MarkDestroyedRecursive();
  std::unique_ptr<GameObject> self = obj->DetachFromOwner();
  self.reset();
}

namespace {
GameObject* FindActive(GameObject* o, const std::string& name) {
  // An inactive object has no active descendants, so its whole branch can be skipped.
  if (!o->activeInHierarchy()) return nullptr;
  if (o->name == name && o->handle().IsAlive()) return o;
  for (std::size_t i = 0; i < o->childCount(); ++i)
    if (GameObject* hit = FindActive(o->GetChild(i), name)) return hit;
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& objectName) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  for (Scene* s : {&e->persistentScene(), &e->activeScene()})
    for (std::size_t i = 0; i < s->rootCount(); ++i)
      if (GameObject* hit = FindActive(s->GetRoot(i), objectName)) return hit;
  return nullptr;
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  GameObject* root = obj;
  while (root->parent_) root = root->parent_;
  Scene* persistent = &root->engine_->persistentScene();
  if (root->scene_ == persistent) return;
  // Must come before the scene change: detaching a root looks it up in the list of the scene that
  // scene_ names.
  std::unique_ptr<GameObject> self = root->DetachFromOwner();
  persistent->roots_.push_back(std::move(self));
  root->SetSceneRecursive(persistent);
}

}  // namespace vt
