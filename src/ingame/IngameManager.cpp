#include "ingame/IngameManager.h"

#include "core/GameEventManager.h"
#include "data/DataManager.h"
#include "ingame/EndlessShow.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/Log.h"

namespace vt {

IngameManager::~IngameManager() { instance.Release(*this); }

void IngameManager::Awake() { instance.ClaimOrDestroy(*this); }

void IngameManager::OnEnable() {
  if (instance != this) return;
  isWin = true;
  if (!listening_) {
    listening_ = true;
    GameEventManager::SongEndedEvent.AddListener(this, &IngameManager::ShowEndless);
    GameEventManager::OnPlayerDie.AddListener(this, &IngameManager::OnPlayerDie);
    GameEventManager::OnPlayerRevive.AddListener(this, &IngameManager::OnPlayerRevive);
  }
  GameManager* gm = RequireInstance<GameManager>("the in-game scene needs the game manager");
  CheckNodeHighscore = std::make_unique<::vt::CheckNodeHighscore>(gm ? gm->GetHighScore() : 0, [] {
    GameManager* g = GameManager::GetInstance();
    return g ? g->GetPlayerPoint() : 0;
  });
  UpdateAirCrafts();
  CreateTheme();
}

void IngameManager::OnDestroy() {
  if (instance != this) return;
  // The scene's end: nothing of this manager may answer the next scene's events.
  GameEventManager::SongEndedEvent.RemoveListener(this, &IngameManager::ShowEndless);
  GameEventManager::OnPlayerDie.RemoveListener(this, &IngameManager::OnPlayerDie);
  GameEventManager::OnPlayerRevive.RemoveListener(this, &IngameManager::OnPlayerRevive);
  instance.Release(*this);
}

void IngameManager::UpdateAirCrafts() {
  DataManager* dm = RequireInstance<DataManager>("the in-game aircraft needs the catalogue (DataManager)");
  AirCraftShopInfo* aircraft = dm ? dm->GetCurrAirCraft() : nullptr;
  if (!aircraft) {
    LogWarning("No equipped aircraft to show");
    return;
  }
  if (imgAirCrafts) imgAirCrafts->SetSprite(aircraft->SprAirCraftShip);
  if (imgMaskAirCrafts) imgMaskAirCrafts->SetSprite(aircraft->SprGlintFx);
  if (imgCrossHair) imgCrossHair->SetSprite(aircraft->SprCrossHair);
  if (imgCrossHair2) imgCrossHair2->SetSprite(aircraft->SprCrossHair);
}

void IngameManager::CreateTheme() {
  DataManager* dm = RequireInstance<DataManager>("the in-game background needs the catalogue (DataManager)");
  ThemeInfo* theme = dm ? dm->GetCurrTheme() : nullptr;
  if (!theme) {
    LogWarning("No current theme for the background");
    return;
  }
  if (imgBg) imgBg->SetSprite(theme->textureBG);
}

void IngameManager::ShowEndless() {
  // A match ends with the song: no endless pass follows.
  GameManager* gm = GameManager::GetInstance();
  if (gm && (gm->gameType == ModePlay::PvP || gm->gameType == ModePlay::Champion)) return;
  if (endlessShower)
    endlessShower->Init();
  else
    LogWarning("No endless banner in the scene");
}

void IngameManager::OnPlayerDie() { isWin = false; }

void IngameManager::OnPlayerRevive(bool /*isSuccess*/) { isWin = true; }

}  // namespace vt
