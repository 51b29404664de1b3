#include "app/GameFrame.h"

#include "app/GameSession.h"
#include "app/ScreenCapture.h"
#include "core/GameManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/app/EngineFrame.h"
#include "platform/engine/Scene.h"
#include "ui/CatalogueArt.h"
#include "ui/UiRoot.h"

namespace vt {

GameFrame::GameFrame(GameSession& session) : session_(session) {
  RegisterCatalogueArt(session.catalogue(), art_);
  for (const auto& [name, spec] : art_.Specs()) warm_.push_back(name);
}

void GameFrame::operator()(FrameContext& frame) {
  for (const InputEvent& event : frame.events)
    if (event.type == InputEvent::Type::Window && event.window.kind == WindowEventKind::FocusLost) PlayerPrefs::Save();
  Engine& engine = session_.engine();
  TickEngine(engine, frame);
  view_.Draw(engine, frame.renderer);
  if (engine.activeScene().name() == GameManager::INGAME_SCENE) hud_.Draw(frame.renderer);
  renderer_ = &frame.renderer;
  if (!warm_.empty() && engine.activeScene().name() != GameManager::INGAME_SCENE) {
    art_.Get(frame.renderer, warm_.back());
    warm_.pop_back();
  }
  for (UiRoot* root : UiRoot::ActiveRoots())
    if (!root->sprites)
      root->sprites = [this](const std::string& name) { return renderer_ ? art_.Get(*renderer_, name) : ImageId{}; };
  UiRoot::DrawAll(frame.renderer);
  ServeScreenCaptures(frame.renderer);  // the frame as drawn, before it is shown
}

}  // namespace vt
