#include "ingame/HealthController.h"

#include "core/GameEventManager.h"
#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace vt {

void HealthController::Start() {
  GameEventManager::PlayerMissNodeEvent.AddListener(this, &HealthController::OnPlayerMissNode);
  GameEventManager::OnPlayerRevive.AddListener(this, &HealthController::OnPlayerRevive);
  hearts.currHearth = Hearts::maxHearth;
  GameManager* gm = GameManager::GetInstance();
  if (PlaySession* play = gm ? gm->Play() : nullptr; play && play->teachingPlay)
    hearts.immunity = GameManager::kTeachingHeartImmunity;
  RefreshHearths();
}

void HealthController::OnDestroy() {
  // The hub would pass over a destroyed owner anyway; removing keeps its lists
  // from growing with every play.
  GameEventManager::PlayerMissNodeEvent.RemoveListener(this, &HealthController::OnPlayerMissNode);
  GameEventManager::OnPlayerRevive.RemoveListener(this, &HealthController::OnPlayerRevive);
}

void HealthController::OnPlayerMissNode() {
  // The teaching song's first pass cannot be lost; its faster replays play by
  // the usual rules, so the play still comes to an end.
  GameManager* gm = GameManager::GetInstance();
  PlaySession* play = gm ? gm->Play() : nullptr;
  hearts.keepLastHeart = play && play->teachingPlay && play->EndlessLevel == 0;
  const bool died = hearts.OnMiss(Time::time());
  if (died) GameEventManager::OnPlayerDie.Invoke();
  RefreshHearths();
}

void HealthController::OnPlayerRevive(bool isSuccess) {
  if (isSuccess) ChangeHearth(+1);
}

void HealthController::ChangeHearth(int k) {
  if (hearts.Change(k, Time::time())) GameEventManager::OnPlayerDie.Invoke();
  RefreshHearths();
}

void HealthController::RefreshHearths() {
  for (std::size_t i = 0; i < hearths.size(); ++i) {
    if (hearths[i] != nullptr) hearths[i]->SetActive(static_cast<int>(i) < hearts.currHearth);
  }
}

}  // namespace vt
