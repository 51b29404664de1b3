/*
 * Checks the player's settings from the stored value up to the component that picks a language on
 * first run. The static getters and setters go straight through PlayerPrefs, so the tests compare
 * what a getter says, what the key holds and, with a store file, what has reached the disk. The
 * component tests pass in a Localization and a function naming the system language, then watch
 * which language is chosen. Two pieces of state decide that choice: the LANGUAGE_FIRST_SETUP key
 * and the single live GameSetting instance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PrefsFixture.h"
#include "core/GameSetting.h"
#include "core/PlayerInfo.h"
#include "core/PrefsKey.h"
#include "platform/Device.h"
#include "platform/KeyValueStore.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace vt {
namespace {

class GameSettingTest : public PrefsFixture {
 protected:
  // The component wakes as it is added: the first-run language choice runs here.
  GameSetting* Create(Localization& localization, std::function<std::string()> systemLanguage) {
    return GameObject::Create("GameSetting")->AddComponent<GameSetting>(&localization, std::move(systemLanguage));
  }
  GameSetting* Create(Localization& localization) {
    return Create(localization, [] { return std::string("English"); });
  }

  // Built before SetUp opens the store and destroyed after TearDown has closed it, since fixture
  // members live longer than both calls.
  Engine engine;
};

// No GameSetting is created here, because its first-run choice would write a key and the last
// check needs an empty store.
TEST_F(GameSettingTest, FreshInstallDefaults) {
  UseStoreFile();
  EXPECT_TRUE(GameSetting::isVibrate());
  EXPECT_EQ(GameSetting::ValueSensitive(), 1.0f);
  EXPECT_FALSE(GameSetting::isMute());
  EXPECT_TRUE(GameSetting::ActiveSoundSlash());
  EXPECT_TRUE(GameSetting::ActiveHighEffect());
  EXPECT_EQ(PlayerInfo({}, nullptr, nullptr).Gold(), 0);
  EXPECT_EQ(PlayerInfo({}, nullptr, nullptr).Name(), "Player");
  EXPECT_EQ(PlayerPrefs::GetString(PrefsKey::PLAYER_NAME, "Player"), "Player");
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FirstLogin, 1), 1);
  // Reading a default must not store it, otherwise a later change of the default would not reach
  // existing players.
  EXPECT_TRUE(PlayerPrefs::Store().Values().empty());
}

// The key holds 1 for off and 0 for on, the reverse of the getter.
TEST_F(GameSettingTest, VibrationIsStoredInverted) {
  GameSetting::SetIsVibrate(false);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::ACTIVE_VIBRATE, -1), 1);
  EXPECT_FALSE(GameSetting::isVibrate());
  GameSetting::SetIsVibrate(true);
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::ACTIVE_VIBRATE, -1), 0);
  EXPECT_TRUE(GameSetting::isVibrate());
  // Only 0 means on.
  PlayerPrefs::SetInt(PrefsKey::ACTIVE_VIBRATE, 5);
  EXPECT_FALSE(GameSetting::isVibrate());
}

// Some setters only change the store in memory and others also save. Every row ends with an
// explicit Save, so a pending value cannot reach the disk with the next row.
TEST_F(GameSettingTest, SettersStoreAndSaveAsEachKeyRequires) {
  const auto file = UseStoreFile();
  const struct {
    const char* what;
    std::function<void()> write;
    const char* key;
    std::int32_t stored;
    bool savedAtOnce;
  } cases[] = {
      {"vibration off", [] { GameSetting::SetIsVibrate(false); }, PrefsKey::ACTIVE_VIBRATE, 1, false},
      {"mute", [] { GameSetting::SetIsMute(true); }, PrefsKey::IS_MUTE, 1, false},
      {"slash sounds off", [] { GameSetting::SetActiveSoundSlash(false); }, PrefsKey::SOUND_FX_ON_OFF, 0, true},
      {"high effects off", [] { GameSetting::SetActiveHighEffect(false); }, PrefsKey::HIGH_EFFECT_ON_OFF, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.write();
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.stored);
    // A second store opened on the same file sees only what was saved. The fallback -1 is stored
    // by no row, so it means the key is not on disk yet.
    EXPECT_EQ(KeyValueStore(file).GetInt(c.key, -1), c.savedAtOnce ? c.stored : -1);
    PlayerPrefs::Save();
    EXPECT_EQ(KeyValueStore(file).GetInt(c.key, -1), c.stored);
  }
  GameSetting::SetValueSensitive(1.75f);
  EXPECT_EQ(GameSetting::ValueSensitive(), 1.75f);
  // Set after the last Save, so the value is readable but absent from the file.
  EXPECT_FALSE(KeyValueStore(file).HasKey(PrefsKey::VALUE_SENSITIVE));
  // All four switches are read again at the end, which shows that no setter wrote over another's
  // key.
  EXPECT_FALSE(GameSetting::isVibrate());
  EXPECT_TRUE(GameSetting::isMute());
  EXPECT_FALSE(GameSetting::ActiveSoundSlash());
  EXPECT_FALSE(GameSetting::ActiveHighEffect());
}

// The count holds songs finished before the current one, so 2 stands for the third finish and 7
// for the eighth. After 17 the answer stays no.
TEST_F(GameSettingTest, RatingIsAskedOnTheThirdEighthThirteenthAndEighteenthFinish) {
  Localization localization;
  GameSetting& setting = *Create(localization);
  EXPECT_FALSE(setting.CheckEnoughRequireRate());  // no finished songs yet
  for (int finished = -1; finished <= 40; ++finished) {
    PlayerPrefs::SetInt(PrefsKey::FINISH_SONG_COUNT, finished);
    const bool expected = finished == 2 || finished == 7 || finished == 12 || finished == 17;
    EXPECT_EQ(setting.CheckEnoughRequireRate(), expected) << finished << " finished songs";
  }
  // Adding one to this count would overflow an int, yet the answer must still be a plain no.
  PlayerPrefs::SetInt(PrefsKey::FINISH_SONG_COUNT, INT32_MAX);
  EXPECT_FALSE(setting.CheckEnoughRequireRate());
}

TEST_F(GameSettingTest, FirstRunPicksTheSystemLanguageWhenKnownElseEnglish) {
  const struct {
    const char* locale;
    const char* chosen;
  } cases[] = {
      {"de_DE.UTF-8", "German"},
      {"vi_VN", "Vietnamese"},
      {"ar_EG.UTF-8", "ara"},
      {"zh_CN.UTF-8", "Chinese (Simplified)"},
      {"zh_TW.UTF-8", "Chinese (Traditional)"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"ja_JP.UTF-8", "Japanese"},
      {"nl_NL.UTF-8", "English"},  // a language without translations
      {"C", "English"},
  };
  // Each round needs a new store, since the round before has marked the language as chosen.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    PlayerPrefs::OpenInMemory();
    Localization localization;
    localization.SetCurrentLanguage("Thai");  // so that English is a change too
    GameSetting* setting = Create(localization, [&] { return LanguageNameFromLocale(c.locale); });
    EXPECT_EQ(localization.CurrentLanguage(), c.chosen);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 1), 0);
    // Only one instance may live at a time. If this one stayed, the next round's component would
    // be the duplicate and choose nothing.
    GameObject::DestroyImmediate(setting->gameObject());
  }
}

TEST_F(GameSettingTest, LanguageIsChosenOnlyOnce) {
  const auto file = UseStoreFile();
  Localization localization;
  std::string system = "German";
  // The lambda captures by reference, so the later switch to French is visible to it and a
  // repeated choice would show.
  GameSetting& setting = *Create(localization, [&] { return system; });
  EXPECT_EQ(localization.CurrentLanguage(), "German");
  EXPECT_EQ(KeyValueStore(file).GetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 1), 0);  // saved at once

  system = "French";
  localization.SetCurrentLanguage("Korean");  // the player's later choice
  setting.CheckNSetLanguage();
  EXPECT_EQ(localization.CurrentLanguage(), "Korean");

  // Any stored value other than 1 means the choice was made.
  PlayerPrefs::SetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 2);
  setting.CheckNSetLanguage();
  EXPECT_EQ(localization.CurrentLanguage(), "Korean");
}

// The first instance keeps its place and its language, and the slot is free again once it is
// destroyed.
TEST_F(GameSettingTest, ASecondInstanceDestroysItsOwnObjectAndChoosesNothing) {
  Localization localization;
  EXPECT_EQ(GameSetting::GetInstance(), nullptr);
  GameSetting* first = Create(localization, [] { return std::string("Japanese"); });
  EXPECT_EQ(GameSetting::GetInstance(), first);
  EXPECT_EQ(localization.CurrentLanguage(), "Japanese");

  // Puts the first-run state back. Without this the stored flag alone would keep German from being
  // chosen, and the test would prove nothing about the duplicate.
  PlayerPrefs::SetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 1);
  GameSetting* second = Create(localization, [] { return std::string("German"); });
  // Taken before the step, because the pointer to the second component must not be used once its
  // object is gone.
  const ObjectHandle secondObject = second->gameObject()->handle();
  engine.Step(1, 0.02);
  EXPECT_FALSE(secondObject.IsAlive());
  EXPECT_EQ(GameSetting::GetInstance(), first);
  EXPECT_EQ(localization.CurrentLanguage(), "Japanese");

  GameObject::DestroyImmediate(first->gameObject());
  EXPECT_EQ(GameSetting::GetInstance(), nullptr);
}

}  // namespace
}  // namespace vt
