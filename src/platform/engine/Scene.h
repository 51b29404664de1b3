#pragma once
// A loaded scene: a name and the root objects it owns. The engine keeps one
// active scene plus the persistent set (DontDestroyOnLoad objects).
#include <memory>
#include <string>
#include <vector>

namespace vt {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  std::size_t rootCount() const { return roots_.size(); }
  GameObject* GetRoot(std::size_t i) const { return roots_[i].get(); }
  // First object with that name, depth-first over the roots (active or not).
  GameObject* Find(const std::string& objectName) const;

 private:
  friend class GameObject;
  friend class Engine;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace vt
