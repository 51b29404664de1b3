#include "ingame/ReadyPlay.h"

#include "core/GameEventManager.h"
#include "platform/engine/GameObject.h"

namespace vt {

void ReadyPlay::Awake() {
  if (imgCrossHairReal) Tween::Fade(imgCrossHairReal, 0, 0);
}

void ReadyPlay::OnFingerDown(const Finger& /*finger*/) { StartGame(); }

void ReadyPlay::StartGame() {
  if (starting_) return;
  starting_ = true;
  animHand.Kill();
  if (imgCrossHair) Tween::Fade(imgCrossHair, 0, 0.4f);
  if (imgHand)
    Tween::Fade(imgHand, 0, 0.5f).OnComplete([this] { OnFinish(); });
  else
    OnFinish();
}

void ReadyPlay::OnFinish() {
  GameEventManager::StartRhythm.Invoke();
  if (imgCrossHairReal) Tween::Fade(imgCrossHairReal, 1, 0.5f);
  if (goInGame) goInGame->SetActive(true);
  gameObject()->SetActive(false);
}

}  // namespace vt
