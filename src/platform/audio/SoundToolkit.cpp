/*
 * Plays named sound items through the mixer, at once or after a delay, on a clock that only Tick
 * advances. Delayed sounds wait in pending_, sorted by due time, and meet the minimum interval
 * when they start, not when they are asked for. Without a mixer the timing and the onPlayed
 * reports still work.
 */
#include "platform/audio/SoundToolkit.h"

#include <algorithm>

#include "platform/Log.h"

namespace vt {

SoundToolkit::SoundToolkit(Mixer* mixer) : mixer_(mixer) {
  constexpr std::size_t kPendingRoom = 64;
  pending_.reserve(kPendingRoom);
}

SoundToolkit::Entry* SoundToolkit::Find(const std::string& name) {
  auto it = items_.find(name);
  return it == items_.end() ? nullptr : &it->second;
}

const SoundToolkit::Entry* SoundToolkit::Find(const std::string& name) const {
  auto it = items_.find(name);
  return it == items_.end() ? nullptr : &it->second;
}

// The index serves both as the position in categories_ and categoryVolumes_ and as the mixer's
// category number, so entries are only ever appended.
int SoundToolkit::CategoryIndex(const std::string& category) {
  auto it = std::find(categories_.begin(), categories_.end(), category);
  if (it != categories_.end()) return static_cast<int>(it - categories_.begin());
  if (static_cast<int>(categories_.size()) >= Mixer::kCategories) {
    LogWarning("Too many sound categories; \"" + category + "\" shares the last one");
    return Mixer::kCategories - 1;
  }
  categories_.push_back(category);
  categoryVolumes_.push_back(1.f);
  return static_cast<int>(categories_.size()) - 1;
}

void SoundToolkit::AddItem(SoundItem item) {
  Entry entry;
  entry.category = CategoryIndex(item.category);
  // Copied first, because the move below may empty item.name.
  const std::string name = item.name;
  entry.item = std::move(item);
  items_[name] = std::move(entry);
}

bool SoundToolkit::HasItem(const std::string& name) const { return Find(name) != nullptr; }

std::vector<std::string> SoundToolkit::ItemNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : items_) names.push_back(name);
  return names;
}

void SoundToolkit::Play(const std::string& name) {
  const Entry* entry = Find(name);
  // An unknown name is passed on too, so that the other overload logs it.
  Play(name, entry ? entry->item.volume : 0.f, 0.0, 0.0);
}

void SoundToolkit::Play(const std::string& name, float volume, double delay, double startTime) {
  Entry* entry = Find(name);
  if (!entry) {
    LogWarning("No sound item \"" + name + "\"");
    return;
  }
  if (delay > 0.0) {
    const Pending pending{now_ + delay, name, volume, startTime};
    // upper_bound puts equal due times behind those already waiting, so they start in the order
    // they were asked for.
    auto at = std::upper_bound(pending_.begin(), pending_.end(), pending.due,
                               [](double due, const Pending& p) { return due < p.due; });
    pending_.insert(at, pending);
    return;
  }
  Start(*entry, volume, startTime);
}

void SoundToolkit::Start(Entry& entry, float volume, double startTime) {
  // A refused play leaves lastPlay alone, so the interval counts from the last start. The small
  // tolerance keeps rounding in the summed clock from refusing a play that falls exactly on the
  // interval.
  if (now_ - entry.lastPlay < entry.item.minInterval - 1e-9) return;
  entry.lastPlay = now_;
  // Item volumes are percentages: 50 gives a gain of 0.5, and values above 100 amplify.
  const float gain = std::max(0.f, volume) / 100.f;
  if (mixer_ && entry.item.clip) mixer_->PlayEffect(entry.item.clip.get(), gain, entry.category, startTime);
  onPlayed.Raise(entry.item.name, gain);
}

float SoundToolkit::GetItemVolume(const std::string& name) const {
  const Entry* entry = Find(name);
  return entry ? entry->item.volume : 0.f;
}

void SoundToolkit::SetMinInterval(const std::string& name, double seconds) {
  Entry* entry = Find(name);
  if (!entry) {
    LogWarning("No sound item \"" + name + "\"");
    return;
  }
  entry->item.minInterval = std::max(0.0, seconds);
}

double SoundToolkit::GetMinInterval(const std::string& name) const {
  const Entry* entry = Find(name);
  return entry ? entry->item.minInterval : 0.0;
}

// Takes 0 to 1, unlike item volumes. A new category is registered here, so its volume can be set
// before an item uses it.
void SoundToolkit::SetCategoryVolume(const std::string& category, float volume) {
  const int index = CategoryIndex(category);
  const float clamped = std::clamp(volume, 0.f, 1.f);
  categoryVolumes_[std::min<std::size_t>(index, categoryVolumes_.size() - 1)] = clamped;
  if (mixer_) mixer_->SetCategoryGain(index, clamped);
}

float SoundToolkit::GetCategoryVolume(const std::string& category) const {
  auto it = std::find(categories_.begin(), categories_.end(), category);
  return it == categories_.end() ? 1.f : categoryVolumes_[static_cast<std::size_t>(it - categories_.begin())];
}

void SoundToolkit::StopAll() {
  pending_.clear();
  if (mixer_) mixer_->StopAllEffects();
}

void SoundToolkit::Tick(double realDeltaSeconds) {
  now_ += std::max(0.0, realDeltaSeconds);
  while (!pending_.empty() && pending_.front().due <= now_ + 1e-9) {
    // Copied and erased before Start, because an onPlayed subscriber may call Play or StopAll and
    // change pending_ under a reference.
    const Pending pending = pending_.front();
    pending_.erase(pending_.begin());
    // Waiting sounds hold a name, not an entry, so an item replaced meanwhile plays in its new
    // form.
    if (Entry* entry = Find(pending.name)) Start(*entry, pending.volume, pending.startTime);
  }
}

}  // namespace vt
