// Dressing of the in-game scene: camera placement by speed scale, the
// aircraft, background and high-score checker, the endless banner texts, the
// win flag, the start prompt and the theme's hit particles.
#include <gtest/gtest.h>

#include "ingame/CameraInGame.h"
#include "ingame/EndlessShow.h"
#include "ingame/IngameManager.h"
#include "ingame/ReadyPlay.h"
#include "platform/engine/TweenAnimation.h"
#include "support/PlayWorld.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

using testing::PlayWorld;

class InGameSceneTest : public PlayWorld {
 protected:
  UiImage* Image(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->AddComponent<UiImage>();
  }

  // The scene manager with its images and banner, built as one scene.
  void BuildManager() {
    engine->BeginBatch();
    GameObject* root = GameObject::Create("IngameManager");
    manager = root->AddComponent<IngameManager>();
    manager->imgBg = Image("bg", root);
    manager->imgAirCrafts = Image("ship", root);
    manager->imgMaskAirCrafts = Image("glint", root);
    manager->imgCrossHair = Image("cross", root);
    manager->imgCrossHair2 = Image("cross2", root);
    GameObject* banner = GameObject::Create("Endless", root);
    banner->SetActive(false);
    banner->AddComponent<TweenAnimation>("pop", std::vector<TweenStep>{{TweenStep::Kind::Scale, {1.2f, 1.2f, 1}}});
    show = banner->AddComponent<EndlessShow>();
    show->tmpText = banner->AddComponent<UiText>();
    show->anim1 = banner->GetComponent<TweenAnimation>();
    manager->endlessShower = show;
    engine->EndBatch();
    Tick();
  }

  IngameManager* manager = nullptr;
  EndlessShow* show = nullptr;
};

TEST_F(InGameSceneTest, CameraMovesBackWithTheSpeedScale) {
  struct Case {
    float scale;
    float cameraZ;
    float goalZ;
  };
  for (const Case c : {Case{2.f, -19.2f, -14.74f}, Case{1.f, -10.1f, -5.64f}, Case{1.5f, -14.65f, -10.19f}}) {
    SCOPED_TRACE(c.scale);
    gm->ScaleGameSpeed = c.scale;
    float goal = 0;
    auto key = GameEventManager::UpdateZGoalEffectEvent.AddListener([&](float z) { goal = z; });
    engine->BeginBatch();
    GameObject* reference = GameObject::Create("CameraReference");
    GameObject* cam = GameObject::Create("Camera");
    cam->transform().SetPosition({0, 3, -10});
    auto* camera = cam->AddComponent<CameraInGame>();
    camera->cameraReference = reference;
    engine->EndBatch();
    Tick();
    GameEventManager::UpdateZGoalEffectEvent.RemoveListener(key);
    EXPECT_NEAR(cam->transform().position().z, c.cameraZ, 1e-4);
    EXPECT_FLOAT_EQ(cam->transform().position().y, 3);
    EXPECT_NEAR(goal, c.goalZ, 1e-4);
    GameObject::Destroy(cam);
    GameObject::Destroy(reference);
    Tick();
  }
}

TEST_F(InGameSceneTest, BannerSaysEndlessModeFirstThenSpeedUp) {
  PlayNormal(0);
  BuildManager();
  std::vector<std::string> texts;
  for (int pass = 0; pass < 3; ++pass) {
    GameEventManager::SongEndedEvent.Invoke();
    texts.push_back(show->tmpText->GetText());
    EXPECT_TRUE(show->gameObject()->activeSelf());
    EXPECT_TRUE(show->anim1->IsPlaying());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"ENDLESS MODE", "SPEED UP", "SPEED UP"}));
  EXPECT_EQ(analytics->events, texts);
}

TEST_F(InGameSceneTest, ManagerDressesTheSceneForThePlay) {
  data->ListSong[0].mode[0].Point(42);
  PlayNormal(0);
  BuildManager();
  EXPECT_EQ(manager->imgAirCrafts->GetSprite().name, "ship");
  EXPECT_EQ(manager->imgMaskAirCrafts->GetSprite().name, "ship_glint");
  EXPECT_EQ(manager->imgCrossHair->GetSprite().name, "ship_cross");
  EXPECT_EQ(manager->imgCrossHair2->GetSprite().name, "ship_cross");
  EXPECT_EQ(manager->imgBg->GetSprite().name, "bg_" + std::to_string(dataManager->idThemeSelected));
  ASSERT_NE(manager->CheckNodeHighscore, nullptr);
  EXPECT_EQ(manager->CheckNodeHighscore->highScore, 42);

  EXPECT_TRUE(manager->isWin);
  GameEventManager::OnPlayerDie.Invoke();
  EXPECT_FALSE(manager->isWin);
  GameEventManager::OnPlayerRevive.Invoke(true);
  EXPECT_TRUE(manager->isWin);

  GameObject* other = GameObject::Create("IngameManager2");
  other->AddComponent<IngameManager>();
  const ObjectHandle otherHandle = other->handle();
  Tick();
  EXPECT_FALSE(otherHandle.IsAlive());
  EXPECT_EQ(IngameManager::GetInstance(), manager);
}

TEST_F(InGameSceneTest, StartPromptStartsTheMusicOnceAndShowsTheInterface) {
  int starts = 0;
  auto key = GameEventManager::StartRhythm.AddListener([&] { ++starts; });
  engine->BeginBatch();
  GameObject* promptObj = GameObject::Create("ReadyPlay");
  auto* prompt = promptObj->AddComponent<ReadyPlay>();
  UiImage* hand = Image("hand", promptObj);
  UiImage* hintCross = Image("hintCross", promptObj);
  UiImage* realCross = Image("realCross");
  GameObject* inGame = GameObject::Create("InGameUI");
  inGame->SetActive(false);
  prompt->imgHand = hand->gameObject();
  prompt->imgCrossHair = hintCross->gameObject();
  prompt->imgCrossHairReal = realCross->gameObject();
  prompt->animHand = Tween::Scale(hand->gameObject(), {1.3f, 1.3f, 1}, 10);
  engine->EndBatch();
  prompt->goInGame = inGame;
  Tick();
  EXPECT_FLOAT_EQ(realCross->alpha, 0);

  prompt->OnFingerDown(Finger{});
  prompt->StartGame();  // a second start during the fade
  Tick(20);
  EXPECT_EQ(starts, 0);
  EXPECT_FALSE(prompt->animHand.IsActive());
  Tick(20);  // past the hand's 0.5 s fade
  EXPECT_EQ(starts, 1);
  EXPECT_FLOAT_EQ(hintCross->alpha, 0);
  EXPECT_TRUE(inGame->activeSelf());
  EXPECT_FALSE(promptObj->activeSelf());
  Tick(40);
  EXPECT_FLOAT_EQ(realCross->alpha, 1);
  EXPECT_EQ(starts, 1);
  GameEventManager::StartRhythm.RemoveListener(key);
}

TEST_F(InGameSceneTest, EveryHitRestartsTheThemeParticles) {
  PlayNormal(0);
  GameObject* theme = gm->goTheme.Get();
  ASSERT_NE(theme, nullptr);
  auto* fx = theme->GetComponentInChildren<ParticleEffect>(true);
  ASSERT_NE(fx, nullptr);
  fx->gameObject()->SetActive(false);
  GameEventManager::PlayerHitNode.Invoke(0);
  GameEventManager::PlayerHitNode.Invoke(0);
  EXPECT_EQ(fx->playCount(), 2);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_TRUE(fx->gameObject()->activeSelf());
  theme->SetActive(false);  // an inactive theme does not listen
  GameEventManager::PlayerHitNode.Invoke(0);
  EXPECT_EQ(fx->playCount(), 2);
}

}  // namespace
}  // namespace vt
