#pragma once
// A small catalogue built in code, a fresh in-memory store, an engine to host
// the DataManager component, and a random source that answers from a script.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "data/DataManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vt {

class QueuedRandom : public RandomSource {
 public:
  // Integer draws return the queued values (clamped into range), else the lower bound.
  int Range(int minInclusive, int maxExclusive) override {
    int v = minInclusive;
    if (!ints.empty()) {
      v = ints.front();
      ints.pop_front();
    }
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::clamp(v, minInclusive, maxExclusive - 1);
  }
  float Range(float minInclusive, float) override { return minInclusive; }
  std::deque<int> ints;
};

inline std::shared_ptr<GameDataScriptable> SmallCatalogue() {
  auto data = std::make_shared<GameDataScriptable>();
  auto addSong = [&](int id, MusicGenre genre, int popular, std::vector<SongLevel> levels) {
    SongItemInfo song;
    song.id = id;
    song.title = "Song " + std::to_string(id);
    song.genre = genre;
    song.pointPopular = popular;
    int m = 0;
    for (SongLevel level : levels) {
      Song mode;
      mode.id = id * 10 + m++;
      mode.ModeDifficult = level;
      song.mode.push_back(mode);
    }
    data->ListSong.push_back(song);
  };
  // Listed out of id order on purpose.
  addSong(3, MusicGenre::Rock, 2, {SongLevel::Easy, SongLevel::Normal, SongLevel::Hard, SongLevel::Legend});
  addSong(1, MusicGenre::EDM, 2, {SongLevel::Hard, SongLevel::Easy, SongLevel::Normal, SongLevel::Legend});
  addSong(2, MusicGenre::EDM, 0, {SongLevel::Easy, SongLevel::Normal, SongLevel::Hard, SongLevel::Legend});

  auto item = [](auto& list, int id, const char* title, const char* key) {
    using T = typename std::decay_t<decltype(list)>::value_type::element_type;
    auto p = std::make_unique<T>();
    p->id = id;
    p->title = title;
    p->key = key;
    list.push_back(std::move(p));
  };
  item(data->airCraftShips, 5, "Falcon", "equipaircraft");
  item(data->airCraftShips, 2, "Comet", "equipaircraft");
  item(data->airCraftShips, 9, "Viper", "equipaircraft");
  item(data->nodesSkin, 11, "Orb", "equipnodeskin");
  item(data->nodesSkin, 12, "Gem", "equipnodeskin");
  item(data->themes, 21, "City", "equiptheme");
  item(data->themes, 22, "Ocean", "equiptheme");
  item(data->avatars, 31, "Kim", AvatarItemInfo::KEY);
  item(data->avatars, 32, "Ray", AvatarItemInfo::KEY);
  item(data->avatars, 33, "Mira", AvatarItemInfo::KEY);
  return data;
}

class CatalogueFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    random = std::make_shared<QueuedRandom>();
    data = SmallCatalogue();
    manager = GameObject::Create("DataManager")->AddComponent<DataManager>(data, random);
  }
  void TearDown() override { PlayerPrefs::Close(); }

  Engine engine;
  std::shared_ptr<QueuedRandom> random;
  std::shared_ptr<GameDataScriptable> data;
  DataManager* manager = nullptr;
};

}  // namespace vt
