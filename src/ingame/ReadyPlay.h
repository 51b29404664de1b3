#pragma once
// The start prompt of the in-game scene: the music waits until the player
// touches the screen or presses the start control. Then the hint fades out,
// StartRhythm starts the song, the play cross-hair fades in and the in-game
// interface replaces the prompt. A second touch during the fade does nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Tween.h"

namespace vt {

class GameObject;

class ReadyPlay : public Component {
 public:
  void Awake() override;
  void OnFingerDown(const Finger& finger);
  void StartGame();
  void OnFinish();

  GameObject* imgHand = nullptr;
  GameObject* imgCrossHair = nullptr;
  GameObject* imgCrossHairReal = nullptr;
  TweenRef animHand;
  GameObject* goInGame = nullptr;

 private:
  bool starting_ = false;
};

}  // namespace vt
