#pragma once
// The manager of the in-game scene (one per scene; a second destroys its own
// object). When it becomes active it dresses the scene for the play: the
// equipped aircraft and its cross-hairs, the background of the theme that
// GameManager has just drawn, and a fresh high-score checker. It shows the
// endless banner at every end of the song and keeps the win flag (false while
// the player is dead, true again after a revive) for the reward tracks.
#include <memory>

#include "core/WidgetTargets.h"
#include "ingame/rules/CheckNodeHighscore.h"
#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"

namespace vt {

class EndlessShow;
class GameObject;
class SongItemInfo;

class IngameManager : public Component {
 public:
  ~IngameManager() override;

  static IngameManager* GetInstance() { return instance.Get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  GameObject* GetShadownPoint() const { return shadowPoint; }
  void UpdateAirCrafts();
  void CreateTheme();
  void ShowEndless();
  void OnPlayerDie();
  void OnPlayerRevive(bool isSuccess);
  void DownloadNextSong() {}
  void DownloadBackGroundNextSong(SongItemInfo* /*nextSong*/) {}

  SpriteTarget* imgBg = nullptr;
  GameObject* shadowPoint = nullptr;
  SpriteTarget* imgAirCrafts = nullptr;
  SpriteTarget* imgMaskAirCrafts = nullptr;
  SpriteTarget* imgCrossHair = nullptr;
  SpriteTarget* imgCrossHair2 = nullptr;
  EndlessShow* endlessShower = nullptr;
  bool isWin = true;
  std::unique_ptr<::vt::CheckNodeHighscore> CheckNodeHighscore;

 private:
  static inline SingleInstance<IngameManager> instance{"IngameManager"};
  bool listening_ = false;
};

}  // namespace vt
