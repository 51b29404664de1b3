#include "ingame/EndlessShow.h"

#include "ingame/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenAnimation.h"
#include "platform/Log.h"

namespace vt {

void EndlessShow::Init() {
  LogInfo(std::string("First :") + (first ? "True" : "False"));
  const char* text = first ? SPEED_UP : ENDLESS;
  if (tmpText) tmpText->SetText(text);
  if (GameManager* gm = RequireInstance<GameManager>("the endless banner needs the game manager"))
    gm->AnalyticsLog(text);
  first = true;
  gameObject()->SetActive(true);
  if (anim1) anim1->Restart();
  if (anim2) anim2->Restart();
}

}  // namespace vt
