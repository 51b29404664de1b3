#pragma once
// Scene loading by name. Scenes are built by builder functions registered under
// their name. Loading destroys every object of the old scene (OnDisable and
// OnDestroy run) and keeps the persistent set; the new scene's objects wake
// (Awake, OnEnable) only after its builder has made all of them.
// LoadScene outside a frame switches at once; called during a frame (from a
// component or task) the switch happens at that frame's end, so the frame's
// callers never see their scene vanish under them. LoadSceneAsync switches
// after a few frames, reporting progress up to 0.9 before and 1 once done.
// An unknown name logs an error and returns false / nullptr.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace vt {

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false the load holds at 0.9 and the old scene stays.
  bool allowSceneActivation = true;
  std::function<void()> completed;
  const std::string& sceneName() const { return scene_; }

 private:
  friend class Engine;
  std::string scene_;
  int frames_ = 0;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static Scene* GetActiveScene();
};

}  // namespace vt
