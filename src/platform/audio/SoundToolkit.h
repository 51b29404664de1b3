#pragma once
// The audio toolkit for short sounds: named sound items, each with a clip, a
// volume (percent, 100 = the clip as made), a category and a minimum time
// between two plays. Categories have a volume factor (0..1) applied live to
// what they play. Plays may be delayed; StopAll silences every item and drops
// pending delayed plays. Time is the toolkit's own clock, advanced by Tick
// with real time (delays and intervals do not stop with the game's time
// scale). A play inside the item's minimum interval, counted from the last
// play that sounded, is skipped. Unknown names are logged and ignored.
// Without a mixer (headless) everything is kept but nothing sounds.
// Main thread. Items keep their clips for the toolkit's life.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Subscribers.h"

namespace vt {

struct SoundItem {
  std::string name;
  AudioClipPtr clip;
  float volume = 100.f;        // percent
  std::string category;
  double minInterval = 0.0;    // seconds between two plays
};

class SoundToolkit {
 public:
  explicit SoundToolkit(Mixer* mixer);

  void AddItem(SoundItem item);  // replaces an item of the same name
  bool HasItem(const std::string& name) const;
  std::vector<std::string> ItemNames() const;

  // At the item's volume, now.
  void Play(const std::string& name);
  // At `volume` percent after `delay` seconds, starting `startTime` seconds into the clip.
  void Play(const std::string& name, float volume, double delay, double startTime = 0.0);

  float GetItemVolume(const std::string& name) const;  // 0 for an unknown item
  void SetMinInterval(const std::string& name, double seconds);
  double GetMinInterval(const std::string& name) const;
  void SetCategoryVolume(const std::string& category, float volume);
  float GetCategoryVolume(const std::string& category) const;  // 1 for an unknown one
  void StopAll();

  void Tick(double realDeltaSeconds);
  double Now() const { return now_; }

  // Raised for each play that sounds: item name, linear gain before the category.
  Subscribers<const std::string&, float> onPlayed;

 private:
  struct Entry {
    SoundItem item;
    int category = 0;
    double lastPlay = -1e300;
  };
  struct Pending {
    double due;
    std::string name;
    float volume;
    double startTime;
  };
  Entry* Find(const std::string& name);
  const Entry* Find(const std::string& name) const;
  int CategoryIndex(const std::string& category);
  void Start(Entry& entry, float volume, double startTime);

  Mixer* mixer_;
  std::map<std::string, Entry> items_;
  std::vector<std::string> categories_;
  std::vector<float> categoryVolumes_;
  // By due time. A vector with room for a busy stretch of play: a deque
  // passing sounds through would allocate a new block every few sounds.
  std::vector<Pending> pending_;
  double now_ = 0.0;
};

}  // namespace vt
