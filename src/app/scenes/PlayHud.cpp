#include "app/scenes/PlayHud.h"

#include <algorithm>
#include <string>

#include "core/GameExtend.h"
#include "core/GameManager.h"
#include "ingame/EndlessShow.h"
#include "ingame/HealthController.h"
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

const Color kPanel{10, 6, 28, 170};
const Color kText{236, 246, 255, 255};
const Color kAccent{255, 79, 163, 255};
const Color kGold{255, 209, 102, 255};
const Color kCyan{89, 243, 255, 255};

void DrawHeart(Renderer& r, Vec2 c, float size, Color color) {
  r.FillCircle({c.x - size * 0.25f, c.y - size * 0.1f}, size * 0.3f, color);
  r.FillCircle({c.x + size * 0.25f, c.y - size * 0.1f}, size * 0.3f, color);
  const Vertex2D tri[3] = {{{c.x - size * 0.54f, c.y}, color, {}},
                           {{c.x + size * 0.54f, c.y}, color, {}},
                           {{c.x, c.y + size * 0.55f}, color, {}}};
  r.DrawTriangles(tri, {}, BlendMode::Alpha);
}

}  // namespace

void PlayHud::Draw(Renderer& r) {
  GameManager* gm = GameManager::GetInstance();
  if (!gm) return;
  const Vec2 size = r.OutputSize();
  const float u = size.y / 720.0f;  // scale with the window's height

  // Points, top left.
  r.FillRoundedRect({20 * u, 18 * u, 250 * u, 86 * u}, 14 * u, kPanel);
  r.DrawText("SCORE", {40 * u, 28 * u}, TextStyle(16 * u, Color{190, 170, 255, 255}, TextAlign::Left, true));
  r.DrawText(GameExtend::ToMoney(gm->GetPlayerPoint()), {40 * u, 48 * u}, TextStyle(42 * u, kText, TextAlign::Left, true));

  // Hearts and combo, top right.
  HealthController* health = nullptr;
  if (Engine* engine = Engine::Current())
    engine->ForEachObject([&health](GameObject& obj) {
      if (!health && obj.activeInHierarchy()) health = obj.GetComponent<HealthController>();
    });
  if (health) {
    for (int i = 0; i < health->maxHearth(); ++i) {
      const bool full = i < health->currHearth();
      DrawHeart(r, {size.x - (40 + 46 * (health->maxHearth() - 1 - i)) * u, 48 * u}, 36 * u,
                full ? kAccent : Color{70, 50, 90, 220});
    }
  }
  const int combo = gm->GetCurrComboCount();
  if (combo > 1)
    r.DrawText("x" + std::to_string(combo) + " COMBO", {size.x - 24 * u, 78 * u},
               TextStyle(30 * u, kGold, TextAlign::Right, true));

  // The song's progress along the bottom.
  if (NoteController* nc = NoteController::GetInstance(); nc && nc->musicAnalyzer) {
    const int total = nc->musicAnalyzer->totalFrames();
    const float progress = total > 0 ? std::clamp(nc->musicAnalyzer->currentFrame() / float(total), 0.0f, 1.0f) : 0;
    const Rect bar{size.x * 0.25f, size.y - 22 * u, size.x * 0.5f, 6 * u};
    r.FillRoundedRect(bar, 3 * u, Color{255, 255, 255, 40});
    r.FillRoundedRect({bar.x, bar.y, bar.w * progress, bar.h}, 3 * u, kCyan);
    if (gm->EndlessLevel > 0)
      r.DrawText("PASS " + std::to_string(gm->EndlessLevel + 1), {size.x * 0.5f, size.y - 52 * u},
                 TextStyle(18 * u, Color{200, 220, 255, 200}, TextAlign::Center, true));
  }

  // The start hint until the player touches, and the endless banner.
  if (IngameManager* im = IngameManager::GetInstance()) {
    if (im->endlessShower && im->endlessShower->gameObject()->activeInHierarchy() && im->endlessShower->tmpText) {
      const double pulse = 0.75 + 0.25 * std::sin(Time::unscaledTime() * 6.0);
      r.DrawText(im->endlessShower->tmpText->text, {size.x * 0.5f, size.y * 0.2f},
                 TextStyle(64 * u, WithAlpha(Color{255, 140, 220, 255}, static_cast<float>(pulse)), TextAlign::Center, true));
    }
  }
  if (NoteController* nc = NoteController::GetInstance(); nc && !nc->isPlaying && gm->EndlessLevel == 0) {
    bool prompt = false;
    if (Engine* engine = Engine::Current())
      engine->ForEachObject([&prompt](GameObject& obj) {
        if (obj.activeInHierarchy() && obj.GetComponent<ReadyPlay>()) prompt = true;
      });
    if (prompt)
      r.DrawText("TOUCH OR PRESS SPACE TO START", {size.x * 0.5f, size.y * 0.62f},
                 TextStyle(28 * u, kText, TextAlign::Center, true));
  }
  if (Time::timeScale() == 0)
    r.DrawText("PAUSED  -  P or Esc to resume", {size.x * 0.5f, size.y * 0.45f},
               TextStyle(40 * u, kText, TextAlign::Center, true));
}

}  // namespace vt
