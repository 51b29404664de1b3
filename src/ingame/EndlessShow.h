#pragma once
// The endless banner of the in-game scene, shown at every end of the song:
// "ENDLESS MODE" the first time in a play, "SPEED UP" every later time (the
// song starts again 10 % faster). Each showing also logs the text as an
// analytics event and restarts the banner's two animations.
#include <string>

#include "core/WidgetTargets.h"
#include "platform/engine/Component.h"

namespace vt {

class TweenAnimation;

class EndlessShow : public Component {
 public:
  static constexpr const char* ENDLESS = "ENDLESS MODE";
  static constexpr const char* SPEED_UP = "SPEED UP";

  void Init();

  TweenAnimation* anim1 = nullptr;
  TweenAnimation* anim2 = nullptr;
  TextTarget* tmpText = nullptr;
  bool first = false;
};

}  // namespace vt
