// An Arabic screen reads from the right: the game's frame lays every canvas
// out mirrored while the language reads right to left, so a caption and its
// amount swap sides (the end panel's gold line reads "the gold picked up: 0"
// from the right) and a row of buttons runs the other way.
#include <gtest/gtest.h>

#include "app/AppFixture.h"
#include "app/GameFrame.h"
#include "app/GameSession.h"
#include "ingame/GameManager.h"
#include "platform/Localization.h"
#include "platform/engine/GameObject.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/window/HeadlessWindow.h"
#include "ui/GameUI.h"
#include "ui/RectTransform.h"

namespace vt {
namespace {

using MirroredScreens = AppFixture;

float CentreX(GameObject* obj) {
  const Rect r = obj->GetComponent<RectTransform>()->rect;
  return r.x + r.w * 0.5f;
}

GameObject* Under(GameObject* root, std::initializer_list<const char*> path) {
  GameObject* at = root;
  for (const char* name : path) {
    GameObject* next = nullptr;
    for (std::size_t i = 0; at && i < at->childCount(); ++i)
      if (at->GetChild(i)->name == name) next = at->GetChild(i);
    at = next;
  }
  return at;
}

TEST_F(MirroredScreens, TheEndPanelsGoldStandsWhereEachLanguageReadsItLast) {
  const auto song = WriteSong("mirror.wav", 6.0, 0.5);
  struct Case {
    const char* language;
    bool amountLeftOfCaption;
    bool replayLeftOfHome;
  };
  const Case cases[] = {{"English", false, true}, {"ara", true, false}, {"German", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(Localization::GetInstance().SetCurrentLanguage(c.language));
    auto session = GameSession::Start({true, 5});
    ASSERT_NE(session, nullptr);
    GameManager::GetInstance()->FirstLogin(false);
    std::string error;
    ASSERT_TRUE(session->StartOwnMusicPlay(song, 0, &error)) << error;
    GameFrame frame(*session);
    HeadlessRenderer renderer(1280, 720);
    HeadlessWindow window(1280, 720);
    auto step = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        FrameContext context{renderer, window, {}, 1.0 / 60};
        frame(context);
      }
    };
    step(6);
    GameUI* ui = nullptr;
    session->engine().ForEachObject([&ui](GameObject& obj) {
      if (auto* found = obj.GetComponent<GameUI>(); found && !ui) ui = found;
    });
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->goEndPanel, nullptr);
    ui->goEndPanel->SetActive(true);
    step(2);
    GameObject* box = Under(ui->goEndPanel, {"Box"});
    GameObject* amount = Under(box, {"GoldPicked", "Gold"});
    GameObject* caption = Under(box, {"GoldPicked", "Caption"});
    GameObject* replay = Under(box, {"Buttons", "Replay"});
    GameObject* home = Under(box, {"Buttons", "Home"});
    ASSERT_TRUE(amount && caption && replay && home);
    EXPECT_EQ(CentreX(amount) < CentreX(caption), c.amountLeftOfCaption);
    EXPECT_EQ(CentreX(replay) < CentreX(home), c.replayLeftOfHome);
  }
  Localization::GetInstance().SetCurrentLanguage("English");
}

}  // namespace
}  // namespace vt
