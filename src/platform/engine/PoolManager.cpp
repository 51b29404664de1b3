#include "platform/engine/PoolManager.h"

#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vt {

namespace {
void NotifySubtree(GameObject& obj, bool spawned) {
  for (std::size_t i = 0; i < obj.components().size(); ++i) {
    Component* c = obj.components()[i].get();
    if (spawned)
      c->OnSpawned();
    else
      c->OnDespawned();
  }
  for (std::size_t i = 0; i < obj.childCount(); ++i) NotifySubtree(*obj.GetChild(i), spawned);
}
}  // namespace

PoolManagerState::Pool* PoolManagerState::Get(std::string_view name) {
  auto it = pools_.find(name);
  if (it == pools_.end()) return nullptr;
  if (!it->second.container.IsAlive()) {
    pools_.erase(it);
    return nullptr;
  }
  return &it->second;
}

bool PoolManagerState::HasPool(std::string_view name) { return Get(name) != nullptr; }

bool PoolManagerState::CreatePool(const std::string& name, PoolTemplate builder, int initialCount,
                                  GameObject* parent) {
  if (Get(name)) {
    LogWarning("Pool '" + name + "' already exists");
    return false;
  }
  if (!builder) {
    LogError("Pool '" + name + "' has no template");
    return false;
  }
  Pool& pool = pools_[name];
  pool.name = name;
  pool.builder = std::move(builder);
  GameObject* container = GameObject::Create("Pool " + name, parent);
  pool.container = container->handle();
  int count = initialCount < 0 ? 0 : initialCount;
  pool.members.reserve(static_cast<std::size_t>(count));
  pool.free.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) pool.free.push_back(Make(pool)->handle());
  return true;
}

GameObject* PoolManagerState::Make(Pool& pool) {
  Engine& engine = *Engine::Current();
  GameObject* container = pool.container.Get();
  engine.BeginBatch();
  GameObject* obj = GameObject::Create(pool.name, container);
  auto* marker = obj->AddComponent<PooledObject>();
  marker->poolName = pool.name;
  marker->isFree = true;
  pool.builder(*obj);
  engine.EndBatch();
  obj->SetActive(false);
  pool.members.push_back(obj->handle());
  ++pool.totalCreated;
  return obj;
}

GameObject* PoolManagerState::Spawn(std::string_view name, Vec3 position, Quat rotation, GameObject* parent) {
  Pool* pool = Get(name);
  if (!pool) {
    LogError("Pool '" + std::string(name) + "' doesn't exist");
    return nullptr;
  }
  GameObject* obj = nullptr;
  while (!pool->free.empty() && !obj) {
    obj = pool->free.back().Get();
    pool->free.pop_back();
    if (obj && obj->isPendingDestroy()) obj = nullptr;
  }
  if (!obj) {
    if (pool->members.size() == pool->members.capacity()) {
      // Drop members destroyed from outside before the list grows.
      std::erase_if(pool->members, [](const ObjectHandle& h) { return !h.IsAlive(); });
    }
    obj = Make(*pool);
    pool->free.reserve(pool->members.capacity());
  }
  obj->GetComponent<PooledObject>()->isFree = false;
  obj->SetParent(parent ? parent : pool->container.Get(), false);
  obj->transform().SetPosition(position);
  obj->transform().SetRotation(rotation);
  obj->SetActive(true);
  NotifySubtree(*obj, true);
  return obj;
}

bool PoolManagerState::Despawn(GameObject* obj) {
  if (!obj) return false;
  auto* marker = obj->GetComponent<PooledObject>();
  if (!marker) {
    LogWarning("'" + obj->name + "' is not from a pool and cannot be despawned");
    return false;
  }
  Pool* pool = Get(marker->poolName);
  if (!pool) {
    LogWarning("'" + obj->name + "' belongs to a pool that no longer exists");
    return false;
  }
  if (marker->isFree) {
    LogWarning("'" + obj->name + "' was despawned twice");
    return false;
  }
  NotifySubtree(*obj, false);
  marker->isFree = true;
  obj->SetActive(false);
  obj->SetParent(pool->container.Get(), false);
  pool->free.push_back(obj->handle());
  return true;
}

void PoolManagerState::DespawnAll(std::string_view name) {
  Pool* pool = Get(name);
  if (!pool) return;
  for (std::size_t i = 0; i < pool->members.size(); ++i) {
    GameObject* o = pool->members[i].Get();
    if (o && !o->GetComponent<PooledObject>()->isFree) Despawn(o);
  }
}

PoolStats PoolManagerState::Stats(std::string_view name) {
  PoolStats s;
  Pool* pool = Get(name);
  if (!pool) return s;
  s.totalCreated = pool->totalCreated;
  for (const auto& h : pool->members) {
    GameObject* o = h.Get();
    if (!o) continue;
    if (o->GetComponent<PooledObject>()->isFree)
      ++s.free;
    else
      ++s.live;
  }
  return s;
}

GameObject* PoolManagerState::Container(std::string_view name) {
  Pool* pool = Get(name);
  return pool ? pool->container.Get() : nullptr;
}

namespace {
PoolManagerState* State() {
  Engine* e = Engine::Current();
  return e ? &e->pools() : nullptr;
}
}  // namespace

bool PoolManager::CreatePool(const std::string& name, PoolTemplate builder, int initialCount, GameObject* parent) {
  auto* s = State();
  return s && s->CreatePool(name, std::move(builder), initialCount, parent);
}
bool PoolManager::HasPool(std::string_view name) {
  auto* s = State();
  return s && s->HasPool(name);
}
GameObject* PoolManager::Spawn(std::string_view poolName, Vec3 position, Quat rotation, GameObject* parent) {
  auto* s = State();
  return s ? s->Spawn(poolName, position, rotation, parent) : nullptr;
}
bool PoolManager::Despawn(GameObject* obj) {
  auto* s = State();
  return s && s->Despawn(obj);
}
void PoolManager::DespawnAll(std::string_view poolName) {
  if (auto* s = State()) s->DespawnAll(poolName);
}
PoolStats PoolManager::Stats(std::string_view poolName) {
  auto* s = State();
  return s ? s->Stats(poolName) : PoolStats{};
}

}  // namespace vt
