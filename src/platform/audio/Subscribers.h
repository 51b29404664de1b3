#pragma once
// A list of callbacks for one report of the audio components. Raise calls
// them in subscription order; a callback may subscribe or unsubscribe others
// (or itself) while being called: removed ones are not called any more, added
// ones are called from the next raise on. A raise allocates nothing: a
// callback is moved out of its entry while it runs (so a raise from inside
// it does not call it again) and moved back unless it was removed meanwhile.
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
      if (entry.id == id) Remove(entry);
    if (raising_ == 0) Compact();
  }
  void Clear() {
    for (auto& entry : entries_) Remove(entry);
    if (raising_ == 0) Compact();
  }
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& entry : entries_) n += !entry.removed && (entry.callback || entry.running) ? 1 : 0;
    return n;
  }

  void Raise(Args... args) {
    ++raising_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].removed || !entries_[i].callback) continue;
      // Out of the entry while it runs: it survives an unsubscribe inside, and a
      // subscribe inside may move the entries.
      Callback callback = std::move(entries_[i].callback);
      entries_[i].callback = nullptr;
      entries_[i].running = true;
      callback(args...);
      entries_[i].running = false;
      if (!entries_[i].removed) entries_[i].callback = std::move(callback);
    }
    if (--raising_ == 0) Compact();
  }

 private:
  struct Entry {
    int id;
    Callback callback;
    bool removed = false;
    bool running = false;
  };
  static void Remove(Entry& entry) {
    entry.removed = true;
    entry.callback = nullptr;
  }
  void Compact() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
  }
  std::vector<Entry> entries_;
  int lastId_ = 0;
  int raising_ = 0;
};

}  // namespace vt
