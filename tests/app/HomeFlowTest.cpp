// The player's way through the game's window under a private X server, with
// scripted mouse input through the engine's input: a fresh data dir's first
// start plays the first song at once; a second start opens the song map, a
// tap on a song and on a mode starts that play, and Escape at the end of the
// play leads back home, where Escape closes the mode picker first and then
// goes back from the map to the title.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/GameFrame.h"
#include "app/GameSession.h"
#include "app/scenes/HomeScene.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "ingame/NoteController.h"
#include "platform/PlayerPrefs.h"
#include "platform/app/AppRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/Xvfb.h"
#include "ui/ItemSongUI.h"
#include "ui/ManagerUI.h"
#include "ui/PanelCore.h"
#include "ui/MusicListUI.h"
#include "ui/RectTransform.h"
#include "ui/SongSelector.h"

namespace vt {
namespace {

// A script of steps, each waiting for its condition and then acting; the
// window closes after the last step or when a step times out.
struct Step {
  std::string what;
  std::function<bool()> ready;
  std::function<void()> act;
  // Called every half second while the step waits (keys the player repeats).
  std::function<void()> meanwhile = nullptr;
};

class HomeFlowTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    if (!xvfb_.Started()) GTEST_SKIP() << xvfb_.Problem();
  }

  // Runs a fresh session from the loading screen through the steps; returns
  // the step that timed out, or "" when all ran.
  std::string Run(std::vector<Step> steps) {
    GameSessionOptions options;
    options.headlessAudio = true;
    options.seed = 9;
    auto session = GameSession::Start(options);
    if (!session) return "session";
    session_ = session.get();
    EXPECT_TRUE(SceneManager::LoadScene(LOADING_SCENE));
    GameFrame frame(*session);
    RunOptions run;
    run.window.width = 1280;
    run.window.height = 720;
    run.quitAfterSeconds = 40;
    std::size_t at = 0;
    double since = 0;
    std::string failed;
    int clickPhase = 0;
    Vec2 clickAt;
    RunWindowedLoop(run, [&](FrameContext& context) {
      // A click is a press held over two frames, as a mouse gives it.
      if (clickPhase > 0 && --clickPhase == 0) Input::InjectFingerUp(0, clickAt);
      frame(context);
      if (clickPhase > 0) return;
      since += context.realDeltaSeconds;
      if (at == steps.size()) {
        context.quitRequested = true;
        return;
      }
      if (steps[at].ready()) {
        pendingClick_.reset();
        steps[at].act();
        if (pendingClick_) {
          clickAt = *pendingClick_;
          Input::InjectFingerMove(0, clickAt);
          Input::InjectFingerDown(0, clickAt);
          clickPhase = 3;
        }
        ++at;
        since = 0;
      } else if (steps[at].meanwhile && static_cast<int>(since * 2) != static_cast<int>((since - context.realDeltaSeconds) * 2)) {
        steps[at].meanwhile();
      } else if (since > 15) {
        failed = steps[at].what + " (in " + SceneManager::GetActiveScene()->name() + ", showing" + ShownPanels() + ")";
        context.quitRequested = true;
      }
    });
    if (failed.empty() && at < steps.size()) failed = steps[at].what;
    session_ = nullptr;
    session.reset();
    return failed;
  }

  // The active objects that look like panels, for a failure's message.
  std::string ShownPanels() {
    std::string shown;
    session_->engine().ForEachObject([&shown](GameObject& o) {
      const std::string& n = o.name;
      if (o.activeInHierarchy() && (n.find("Pnl") != std::string::npos || n.find("Panel") != std::string::npos ||
                                    n.find("Revive") != std::string::npos || n.find("End") != std::string::npos))
        shown += " " + n;
    });
    return shown;
  }

  // Clicks the middle of an object's laid-out rect on the next frame.
  void Click(GameObject* obj) {
    const Rect r = obj->GetComponent<RectTransform>()->rect;
    pendingClick_ = Vec2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  }
  static void PressKey(Key key) {
    Input::InjectKeyDown(key);
    Input::InjectKeyUp(key);
  }
  static bool InScene(const char* name) { return SceneManager::GetActiveScene()->name() == name; }

  template <typename T>
  T* Find() {
    T* found = nullptr;
    session_->engine().ForEachObject([&found](GameObject& o) {
      if (!found && o.activeInHierarchy()) found = o.GetComponent<T>();
    });
    return found;
  }
  ItemSongUI* CellOf(int songId) {
    ItemSongUI* found = nullptr;
    session_->engine().ForEachObject([&](GameObject& o) {
      if (auto* c = o.GetComponent<ItemSongUI>(); c && o.activeInHierarchy() && c->songInfo && c->songInfo->id == songId)
        found = c;
    });
    return found;
  }
  bool PanelShown(const char* name) {
    ManagerUI* ui = ManagerUI::GetInstance();
    return ui && ui->currPanel && ui->currPanel->gameObject()->name == name && ui->currPanel->gameObject()->activeInHierarchy();
  }

  test::ScopedXvfb xvfb_{1280, 720};
  GameSession* session_ = nullptr;
  std::optional<Vec2> pendingClick_;
};

TEST_F(HomeFlowTest, FirstStartPlaysTheFirstSongThenTheMapLeadsToAChosenPlayAndBack) {
  std::vector<int> played;
  GameEventManager::PlaySongEvent.AddListener([&played](int id) { played.push_back(id); });

  // First start: no map, the lowest id at mode 0.
  EXPECT_EQ(Run({{"first play", [] { return InScene(GameManager::INGAME_SCENE); }, [] {}}}), "");
  EXPECT_EQ(played, std::vector<int>{1});
  EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FirstLogin, 1), 0);

  // Second start: the map; Rainy Window (built in), mode 1.
  played.clear();
  int modePlayed = -1;
  const std::string failed = Run({
      {"song map", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl") && CellOf(4); },
       [this] { Click(CellOf(4)->goButtonPlay); }},
      {"mode picker", [this] { return Find<SongSelector>() != nullptr; },
       [] { PressKey(Key::Escape); }},  // Escape closes the picker first
      {"picker closed", [this] { return !Find<SongSelector>() && PanelShown("MusicMapUIPnl"); },
       [this] { Click(CellOf(4)->goButtonPlay); }},
      {"mode picker again", [this] { return Find<SongSelector>() != nullptr; },
       [this] { Click(Find<SongSelector>()->itemOption[1]->goPlay); }},
      {"chosen play", [] { return InScene(GameManager::INGAME_SCENE); },
       [&modePlayed] {
         modePlayed = GameManager::GetInstance()->idMode;
         PressKey(Key::Space);  // the start prompt
       }},
      {"song playing", [] { return NoteController::GetInstance() && NoteController::GetInstance()->isPlaying; },
       [] { GameEventManager::OnPlayerDie.Invoke(); },  // the last heart goes
       [] { PressKey(Key::Space); }},
      // Escape through whatever the end of the play shows, until home.
      {"home again", [this] { return InScene(HOME_SCENE) && PanelShown("MusicMapUIPnl"); },
       [] { PressKey(Key::Escape); }, [] { PressKey(Key::Escape); }},
      {"title", [this] { return PanelShown("MainUI") && !PanelShown("MusicMapUIPnl"); }, [] {}},
  });
  EXPECT_EQ(failed, "");
  EXPECT_EQ(played, std::vector<int>{4});
  EXPECT_EQ(modePlayed, 1);
}

}  // namespace
}  // namespace vt
