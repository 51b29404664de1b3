#pragma once
// The play world with what the end-of-play screens need beside it: a
// rewarded-video service over a scripted client (videos really "play", so
// the client's answer decides), the in-game scene manager, sound items for
// the end panel, and an in-game alert box to answer.
#include <deque>
#include <memory>

#include "support/PlayWorld.h"
#include "ingame/IngameManager.h"
#include "services/AdsManager.h"
#include "support/ScriptedAdsClient.h"
#include "ui/AlertInGame.h"
#include "ui/UiWidgets.h"

namespace vt::testing {

class RewardWorld : public PlayWorld {
 protected:
  void SetUp() override {
    PlayWorld::SetUp();
    for (const char* name : {"getstar_01", "getstar_02", "getstar_03", "NoStar", "ScoreUp", "coindrop", "wetClick"})
      toolkit->AddItem({name, nullptr, 100.f, "sfx", 0});
  }

  // The video service; `outcomes` as the scripted client answers them.
  void UseAds(std::deque<AdOutcome> outcomes) {
    engine->BeginBatch();
    GameObject* obj = GameObject::Create("Ads");
    auto client = std::make_unique<ScriptedAdsClient>(std::move(outcomes));
    ads = client.get();
    obj->AddComponent<AdsManager>(std::move(client), true);
    engine->EndBatch();
    Tick();
  }

  // A scene root holding the in-game manager and an alert box (hidden).
  GameObject* MakeScene() {
    engine->BeginBatch();
    GameObject* root = GameObject::Create("InGame");
    GameObject::Create("IngameManager", root)->AddComponent<IngameManager>();
    GameObject* alertObject = GameObject::Create("Alert", root);
    alert = alertObject->AddComponent<AlertInGame>();
    alert->txtContent = GameObject::Create("Text", alertObject)->AddComponent<UiText>();
    alert->btnOk = GameObject::Create("Ok", alertObject);
    alert->btnCancel = GameObject::Create("Cancel", alertObject);
    alert->btnSingleOk = GameObject::Create("SingleOk", alertObject);
    engine->EndBatch();
    alertObject->SetActive(false);
    return root;
  }

  // Stars of the play (0..3) on a 100-node chart.
  void SetStars(int stars) {
    const int hits[] = {0, 30, 65, 96};
    if (!gm->Play()) PlayNormal(0);
    Play().stats.stars = StarCalculate(100);
    Play().stats.stars.AddCount(hits[stars]);
  }

  ScriptedAdsClient* ads = nullptr;
  AlertInGame* alert = nullptr;
};

}  // namespace vt::testing
