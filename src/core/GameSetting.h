#pragma once
// Device and game settings over the settings store, the first-run language
// choice and the rating schedule. A scene component with one instance: the
// first to wake registers itself and makes the first-run language choice; a
// later one destroys its own object.
// The setting properties are static: they only read and write the store, so
// they work whether or not the instance exists. Flush rules per key: slash
// sounds and high effects save at once; vibration, sensitivity and mute are
// only saved by the next save of any other write or when the app saves on exit.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"

namespace vt {

class Localization;

class GameSetting : public Component {
 public:
  using LanguageSource = std::function<std::string()>;

  // `localization` null: the game's Localization::GetInstance().
  // `systemLanguage` empty: the device's SystemLanguageName().
  explicit GameSetting(Localization* localization = nullptr, LanguageSource systemLanguage = {});
  ~GameSetting() override;

  // The registered instance, or null.
  static GameSetting* GetInstance();

  // The finished-song counts at which the game asks for a rating.
  std::vector<int> RequireFinishSong{3, 8, 13, 18};

  // "activeVibrate" is stored inverted: 0 (the default) means vibration on.
  static bool isVibrate();
  static void SetIsVibrate(bool on);
  static float ValueSensitive();
  static void SetValueSensitive(float value);
  static bool isMute();
  static void SetIsMute(bool muted);
  // The settings screen's levels, 0..1 (clamped); saved with the next save.
  static float MusicVolume();
  static void SetMusicVolume(float volume);
  static float EffectsVolume();
  static void SetEffectsVolume(float volume);
  static bool ActiveSoundSlash();
  static void SetActiveSoundSlash(bool on);
  // Own-music hits tick (PrefsKey::HIT_SOUNDS); saved at once.
  static bool HitSounds();
  static void SetHitSounds(bool on);
  static bool ActiveHighEffect();
  static void SetActiveHighEffect(bool on);

  // True when the finish being shown (FINISH_SONG_COUNT + 1) is one of RequireFinishSong.
  bool CheckEnoughRequireRate() const;

  // On the first run only: picks the device's language when the localization
  // component knows it, else English, and records that the choice was made.
  void CheckNSetLanguage();

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline SingleInstance<GameSetting> instance{"GameSetting"};
  Localization* localization_;
  LanguageSource systemLanguage_;
};

}  // namespace vt
