#pragma once
// A small play world for tests of the game core: an engine on the manual
// clock, an in-memory settings store, a catalogue of one song (id 1, four
// modes, ids 11..14) and two themes, and the persistent managers
// (DataManager, GameManager, SoundManager over a silent toolkit). BuildInGame
// adds the conductor on a scripted music-analysis component and records the
// node requests. Every hub listener is dropped at the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameEventManager.h"
#include "data/DataManager.h"
#include "data/HandleJson.h"
#include "data/NodeRequests.h"
#include "ingame/GameManager.h"
#include "ingame/NoteController.h"
#include "ingame/ThemeScript.h"
#include "platform/audio/SoundToolkit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/Prefabs.h"
#include "platform/engine/Time.h"
#include "platform/PlayerPrefs.h"
#include "services/SoundManager.h"
#include "support/ScriptedMusicAnalyzer.h"

namespace vt::testing {

// Remembers every node request with the frame being played when it came.
class RecordingSpawner : public NodeRequests {
 public:
  struct Request {
    int index;
    float speed;
    int space;
    int playedFrame;
    int lane = -1;  // the lane an onset node was planned into
  };
  void CreateNode(int index, float speed, int space) override {
    requests.push_back({index, speed, space, analyzer ? analyzer->currentFrame() : -1});
  }
  void CreateOnsetNode(int index, float speed, int lane) override {
    CreateNode(index, speed, 0);
    requests.back().lane = lane;
  }
  void CreateLongNode(int index, float speed, int /*time*/, int space) override { CreateNode(index, speed, space); }
  std::vector<int> Indices() const {
    std::vector<int> out;
    for (const Request& r : requests) out.push_back(r.index);
    return out;
  }
  const IMusicAnalyzer* analyzer = nullptr;
  std::vector<Request> requests;
};

// Counts analytics events instead of sending them.
class RecordingAnalytics : public AnalyticsSink {
 public:
  std::string CheckDependencies() override { return status; }
  void LogEvent(const std::string& name, const std::string&, const std::string&) override { events.push_back(name); }
  std::string status = AVAILABLE;
  std::vector<std::string> events;
};

inline AudioClipPtr MakeClip(int analysisFrames, int sampleRate = 44100) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "test";
  clip->sampleRate = sampleRate;
  clip->channels = 1;
  clip->samples.assign(static_cast<std::size_t>(analysisFrames) * kSamplesPerAnalysisFrame, 0.f);
  return clip;
}

class PlayWorld : public ::testing::Test {
 protected:
  static constexpr const char* kThemeTemplate = "TestTheme";
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override {
    PlayerPrefs::OpenInMemory();
    HandleJson::Unload();
    engine = std::make_unique<Engine>();
    data = MakeCatalogue();
    Prefabs::Register(kThemeTemplate, [](GameObject& obj) {
      auto* theme = obj.AddComponent<ThemeScript>();
      GameObject* fx = GameObject::Create("sliceParticles", &obj);
      theme->sliceParticles = fx->AddComponent<ParticleEffect>("slice");
    });
    toolkit = std::make_unique<SoundToolkit>(nullptr);
    toolkit->AddItem({"missCombo", nullptr, 90.f, "sfx", 0});
    toolkit->AddItem({"LongShoot", nullptr, 70.f, "sfx", 0});
    toolkit->onPlayed.Subscribe([this](const std::string& name, float) { played.push_back(name); });

    engine->BeginBatch();
    GameObject* managers = GameObject::Create("Managers");
    dataManager = managers->AddComponent<DataManager>(data, std::make_shared<SeededRandom>(7));
    gm = managers->AddComponent<GameManager>(data);
    gm->analytics = analytics;
    sound = managers->AddComponent<SoundManager>(*toolkit);
    themePlace = GameObject::Create("ThemePlace");
    themePlace->transform().SetPosition({0, -2, 30});
    gm->themePlace = themePlace->handle();
    engine->EndBatch();
    Tick();
  }

  void TearDown() override {
    engine.reset();
#define VT_CLEAR_EVENT(name, kind) GameEventManager::name.RemoveAllListeners();
    VT_GAME_EVENTS(VT_CLEAR_EVENT)
#undef VT_CLEAR_EVENT
    Prefabs::Unregister(kThemeTemplate);
    HandleJson::Unload();
    PlayerPrefs::Close();
  }

  static std::shared_ptr<GameDataScriptable> MakeCatalogue() {
    auto catalogue = std::make_shared<GameDataScriptable>();
    SongItemInfo song;
    song.id = 1;
    song.title = "Test Song";
    song.volume = 0.8f;
    song.beatTimming = 0.12f;
    const float scales[] = {1.5f, 2.0f, 2.5f, 3.0f};
    for (int i = 0; i < 4; ++i) {
      Song mode;
      mode.id = 11 + i;
      mode.scaleSpeed = scales[i];
      // Mode 0 has a ten-entry chart, mode 1 one entry at 300, the others none.
      if (i == 0) mode.txtAssetSignNode = "400,420,440,460,480,500,520,540,560,580";
      if (i == 1) mode.txtAssetSignNode = "300";
      song.mode.push_back(std::move(mode));
    }
    catalogue->ListSong.push_back(std::move(song));
    SongItemInfo removed;
    removed.id = 2;
    removed.isRemoveSong = true;
    catalogue->ListSong.push_back(std::move(removed));
    for (int i = 0; i < 2; ++i) {
      auto theme = std::make_unique<ThemeInfo>();
      theme->id = 100 + i;
      theme->title = "Theme" + std::to_string(i);
      theme->key = "equiptheme";
      theme->textureBG = SpriteRef{"bg_" + std::to_string(i)};
      theme->prefabTheme = kThemeTemplate;
      catalogue->themes.push_back(std::move(theme));
    }
    auto ship = std::make_unique<AirCraftShopInfo>();
    ship->id = 200;
    ship->title = "Ship";
    ship->key = "equipaircraft";
    ship->SprAirCraftShip = {"ship"};
    ship->SprGlintFx = {"ship_glint"};
    ship->SprCrossHair = {"ship_cross"};
    catalogue->airCraftShips.push_back(std::move(ship));
    return catalogue;
  }

  // Prepares a Normal play of song 1 in `mode`, as the play start does.
  void PlayNormal(int mode) { gm->PreparePlay(PlayRequest::Catalogue(1, mode)); }
  // The play prepared last.
  PlaySession& Play() { return *gm->Play(); }
  // The last heart goes and no revive follows: the session ends the play.
  void EndPlay() {
    GameEventManager::OnPlayerDie.Invoke();
    if (gm->Play()) gm->Play()->ReviveDeclined();
  }

  // The conductor on a scripted analyzer, fed `clip`; node requests are recorded.
  void BuildInGame(AudioClipPtr clip, int targetOffset = 0) {
    engine->BeginBatch();
    GameObject* root = GameObject::Create("Conductor");
    analyzer = root->AddComponent<ScriptedMusicAnalyzer>();
    analyzer->SetTargetOffset(targetOffset);
    conductor = root->AddComponent<NoteController>();
    conductor->musicAnalyzer = analyzer;
    conductor->songClip = [clip] { return clip; };
    conductor->localClip = [clip] { return clip; };
    conductor->playingSong = &data->ListSong[0];
    conductor->nodeRequests = &spawner;
    spawner.analyzer = analyzer;
    engine->EndBatch();
    Tick();
  }

  void Tick(int frames = 1, double dt = kDt) {
    for (int i = 0; i < frames; ++i) engine->Tick(dt);
  }
  // Ticks until `done` holds or `maxSeconds` of real time passed; returns the real time then.
  template <typename Pred>
  double TickUntil(Pred done, double maxSeconds = 60, double dt = kDt) {
    const double end = Time::unscaledTime() + maxSeconds;
    while (!done() && Time::unscaledTime() < end) engine->Tick(dt);
    return Time::unscaledTime();
  }

  std::unique_ptr<Engine> engine;
  std::shared_ptr<GameDataScriptable> data;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::unique_ptr<SoundToolkit> toolkit;
  std::vector<std::string> played;
  DataManager* dataManager = nullptr;
  GameManager* gm = nullptr;
  SoundManager* sound = nullptr;
  GameObject* themePlace = nullptr;
  ScriptedMusicAnalyzer* analyzer = nullptr;
  NoteController* conductor = nullptr;
  RecordingSpawner spawner;
};

}  // namespace vt::testing
