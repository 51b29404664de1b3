#pragma once
// A widget's event (a button's click, a slider's change): handlers wired in
// the scene, called in the order they were added. Handlers added or removed
// during a call take effect from the next call.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace vt {

template <typename... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;
  std::size_t AddListener(Handler h) {
    handlers_.push_back({nextId_, std::move(h)});
    return nextId_++;
  }
  void RemoveListener(std::size_t id) {
    std::erase_if(handlers_, [id](const auto& e) { return e.first == id; });
  }
  void RemoveAllListeners() { handlers_.clear(); }
  std::size_t listenerCount() const { return handlers_.size(); }
  void Invoke(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& e : snapshot) e.second(args...);
  }

 private:
  std::vector<std::pair<std::size_t, Handler>> handlers_;
  std::size_t nextId_ = 1;
};

}  // namespace vt
