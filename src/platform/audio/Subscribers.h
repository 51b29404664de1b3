#pragma once
// A list of callbacks for one report of the audio components. Raise calls
// them in subscription order; a callback may subscribe or unsubscribe others
// (or itself) while being called: removed ones are not called any more, added
// ones are called from the next raise on.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace vt {

template <typename... Args>
class Subscribers {
 public:
  using Callback = std::function<void(Args...)>;

  int Subscribe(Callback callback) {
    entries_.push_back({++lastId_, std::move(callback)});
    return lastId_;
  }
  void Unsubscribe(int id) {
    for (auto& entry : entries_)
      if (entry.id == id) entry.callback = nullptr;
    if (raising_ == 0) Compact();
  }
  void Clear() {
    for (auto& entry : entries_) entry.callback = nullptr;
    if (raising_ == 0) Compact();
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& entry : entries_) n += entry.callback ? 1 : 0;
    return n;
  }

  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].callback) {
        Callback callback = entries_[i].callback;  // survives an unsubscribe inside
        callback(args...);
      }
    }
    if (--raising_ == 0) Compact();
  }

 private:
  struct Entry {
    int id;
    Callback callback;
  };
  void Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.callback; });
  }
  std::vector<Entry> entries_;
  int lastId_ = 0;
  int raising_ = 0;
};

}  // namespace vt
