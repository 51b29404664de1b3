#pragma once
// The player's hearts in the in-game scene: one icon object per heart in
// `hearths`, shown while the heart is left. Listens to PlayerMissNodeEvent
// (a heart lost outside one second of game-time immunity, see Hearts) and
// OnPlayerRevive (one heart back), and raises OnPlayerDie whenever a change
// leaves no heart. Game time stands still while the time scale is 0, so the
// immunity after a revive is a second of play. In the teaching play the
// immunity is GameManager::kTeachingHeartImmunity and its first pass keeps
// the last heart.
#include <vector>

#include "ingame/rules/Hearts.h"
#include "platform/engine/Component.h"

namespace vt {

class GameObject;

class HealthController : public Component {
 public:
  explicit HealthController(std::vector<GameObject*> hearthIcons = {}) : hearths(std::move(hearthIcons)) {}

  void Start() override;
  void OnDestroy() override;

  int currHearth() const { return hearts.currHearth; }
  int maxHearth() const { return Hearts::maxHearth; }
  double startTimeImmortal() const { return hearts.startTimeImmortal; }
  float timeImmortal() const { return hearts.immunity; }

  std::vector<GameObject*> hearths;

 private:
  void OnPlayerMissNode();
  void OnPlayerRevive(bool isSuccess);
  void ChangeHearth(int k);
  void RefreshHearths();

  Hearts hearts;
};

}  // namespace vt
