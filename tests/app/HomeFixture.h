#pragma once
// The real game session (silent audio) in a fresh data dir, with the home
// scene opened as a returning player sees it, stepped by the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppFixture.h"
#include "app/GameSession.h"
#include "app/scenes/HomeScene.h"
#include "core/PrefsKey.h"
#include "platform/LocalClock.h"
#include "platform/PlayerPrefs.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace vt {

class HomeFixture : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    GameSessionOptions options;
    options.headlessAudio = true;
    options.seed = 3;
    session_ = GameSession::Start(options);
    ASSERT_TRUE(session_);
  }
  void TearDown() override {
    session_.reset();
    AppFixture::TearDown();
  }

  void OpenHome(bool firstStart = false) {
    PlayerPrefs::SetInt(PrefsKey::FirstLogin, firstStart ? 1 : 0);
    // Today's login reward taken already: home opens without its popup over it.
    PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN_DATE, LocalDate());
    PlayerPrefs::SetInt(PrefsKey::LAST_DAY_LOGIN, LocalDayOfMonth());
    ASSERT_TRUE(SceneManager::LoadScene(HOME_SCENE));
    Step(45);  // past the genre bar's first snap
  }
  void Step(int frames) { session_->engine().Step(frames, 1.0 / 60); }

  template <typename T>
  T* Find() {
    T* found = nullptr;
    session_->engine().ForEachObject([&found](GameObject& o) {
      if (!found) found = o.GetComponent<T>();
    });
    return found;
  }
  template <typename T>
  std::vector<T*> FindAll(bool activeOnly = true) {
    std::vector<T*> all;
    session_->engine().ForEachObject([&all, activeOnly](GameObject& o) {
      if (auto* t = o.GetComponent<T>(); t && (!activeOnly || o.activeInHierarchy())) all.push_back(t);
    });
    return all;
  }

  std::unique_ptr<GameSession> session_;
};

}  // namespace vt
