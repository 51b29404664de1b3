#pragma once
// The home screen's information bar: the player's name, avatar, gold
// (refreshed at most every `timeUpdate` seconds of real time) and total
// points, the buttons that open the other home screens as popups, and the
// home music. While active it plays `bgClip` on the mixer's background loop (stopped when muted or when the bar goes) and follows
// ActiveBGSound, BGMusicPVP, ActionEquimentItemEvent and PlayerChangedName.
// A clip that arrives late (decoded off the main thread) starts when set.
#include <functional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "ui/StorePage.h"

namespace vt {

class GameObject;
class UiImage;
class UiText;

class MusicInfoUI : public Component {
 public:
  static constexpr float kMusicGain = 0.55f;

  UiText* txtGold = nullptr;
  UiText* txtTotalPoint = nullptr;
  UiText* txtName = nullptr;
  UiImage* imgAvatar = nullptr;
  GameObject* animQuest = nullptr;  // the quest button's attention mark
  AudioClipPtr bgClip;
  AudioClipPtr bgPvpClip;
  // The mixer's background loop (null stops it); without one the bar is silent.
  std::function<void(const AudioClip*, float gain)> playLoop;
  float timeUpdate = 2;
  double lastUpdateTime = -1e9;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void SetBgClip(AudioClipPtr clip);
  void EnableBGMusic(bool enable);
  void ActiveBGSound(bool isActive) { EnableBGMusic(isActive); }
  void BGMusicPVP(bool on);
  void RefreshAvatar();
  void OnPlayerChangedName(const std::string& name);
  void RefreshGold();

  void OnClickDailyGift();
  void OnClickGemShop();
  void OnClickSpin();
  void OnClickQuest();
  void OnClickAvatar();
  void OnClickShop(int index);
  void OnClickSetting();
  // Shows the leaderboard of the game service when there is one, else the
  // player's records (showRecords).
  void OnClickLeaderBoard();
  std::function<void()> showRecords;
  // Opens the store page the way the rate-us popup does.
  void RateNow();
  StorePageHooks storePage;

  // The clip now on the loop, or null.
  const AudioClip* playing() const { return playing_; }

 private:
  void Play(const AudioClip* clip);
  const AudioClip* playing_ = nullptr;
  bool pvp_ = false;
};

}  // namespace vt
