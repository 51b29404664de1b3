#include "app/scenes/PlayHud.h"

#include <cmath>
#include <string>

#include "core/StringDictionary.h"
#include "ingame/EndlessShow.h"
#include "ingame/GameManager.h"
#include "ingame/IngameManager.h"
#include "ingame/NoteController.h"
#include "ingame/ReadyPlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Renderer.h"
#include "ui/UiWidgets.h"

namespace vt {
namespace {

const Color kText{236, 246, 255, 255};

}  // namespace

void PlayHud::Draw(Renderer& r) {
  GameManager* gm = GameManager::GetInstance();
  if (!gm) return;
  const Vec2 size = r.OutputSize();
  const float u = size.y / 720.0f;  // scale with the window's height

  // The start hint until the player touches, and the endless banner.
  if (IngameManager* im = IngameManager::GetInstance()) {
    if (im->endlessShower && im->endlessShower->gameObject()->activeInHierarchy() && im->endlessShower->tmpText) {
      const double pulse = 0.75 + 0.25 * std::sin(Time::unscaledTime() * 6.0);
      r.DrawText(im->endlessShower->tmpText->GetText(), {size.x * 0.5f, size.y * 0.2f},
                 TextStyle(64 * u, WithAlpha(Color{255, 140, 220, 255}, static_cast<float>(pulse)), TextAlign::Center, true));
    }
  }
  if (NoteController* nc = NoteController::GetInstance(); nc && !nc->isPlaying && gm->EndlessLevel() == 0) {
    bool prompt = false;
    if (Engine* engine = Engine::Current())
      engine->ForEachObject([&prompt](GameObject& obj) {
        if (obj.activeInHierarchy() && obj.GetComponent<ReadyPlay>()) prompt = true;
      });
    if (prompt)
      r.DrawText(StringDictionary::Get("VT_START_PROMPT"), {size.x * 0.5f, size.y * 0.62f},
                 TextStyle(28 * u, kText, TextAlign::Center, true));
  }
}

}  // namespace vt
