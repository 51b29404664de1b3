#include "platform/engine/SceneManager.h"

#include "platform/Log.h"

namespace vt {

void SceneManager::RegisterScene(const std::string& name, SceneBuilder builder) {
  if (Engine* e = Engine::Current()) e->RegisterScene(name, std::move(builder));
}

bool SceneManager::LoadScene(const std::string& name) {
  Engine* e = Engine::Current();
  if (!e) {
    LogError("LoadScene '" + name + "' without an engine");
    return false;
  }
  return e->LoadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  Engine* e = Engine::Current();
  return e ? e->LoadSceneAsync(name) : nullptr;
}

Scene* SceneManager::GetActiveScene() {
  Engine* e = Engine::Current();
  return e ? &e->activeScene() : nullptr;
}

}  // namespace vt
