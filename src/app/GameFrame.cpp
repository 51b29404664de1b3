#include "app/GameFrame.h"

#include "app/GameSession.h"
#include "app/ScreenCapture.h"
#include "core/PrefsKey.h"
#include "core/StringDictionary.h"
#include "ingame/GameManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/app/EngineFrame.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/window/WindowRequests.h"
#include "ui/CatalogueArt.h"
#include "ui/UiRoot.h"

namespace vt {

namespace {

// The song list's pictures come first, then the home bar's, then the rest.
int WarmRank(const std::string& name) {
  static const char* first[] = {"cover/", "avatar/", "reward/", "quest/", "spin/", "aircraft/", "background/"};
  for (int i = 0; i < 7; ++i)
    if (name.rfind(first[i], 0) == 0) return i;
  return 7;
}

}  // namespace

GameFrame::GameFrame(GameSession& session) : session_(session) {
  RegisterCatalogueArt(session.catalogue(), art_);
  std::multimap<int, std::pair<std::string, ArtSpec>> order;
  for (const auto& [name, look] : art_.Specs()) order.emplace(WarmRank(name), std::make_pair(name, look));
  for (auto& [rank, picture] : order) warmer_.Prepare(picture.first, picture.second);
}

void GameFrame::operator()(FrameContext& frame) {
  // The settings screen's window changes, and F11 remembered like the switch.
  const bool wasFullscreen = WindowRequests::Current().fullscreen;
  const bool known = WindowRequests::Current().width > 0;
  WindowRequests::Apply(frame.window);
  if (known && WindowRequests::Current().fullscreen != wasFullscreen)
    PlayerPrefs::SetInt(PrefsKey::FULLSCREEN, WindowRequests::Current().fullscreen ? 1 : 0);
  for (const InputEvent& event : frame.events)
    if (event.type == InputEvent::Type::Window && event.window.kind == WindowEventKind::FocusLost) PlayerPrefs::Save();
  Engine& engine = session_.engine();
  // An Arabic screen is laid out mirrored, for its input as for its drawing
  // (a canvas made during the tick is set before it is drawn).
  const auto mirror = [] {
    const bool mirrored = StringDictionary::LanguageReadsRightToLeft();
    for (UiRoot* root : UiRoot::ActiveRoots()) root->mirrored = mirrored;
  };
  mirror();
  TickEngine(engine, frame);
  // The game's own Quit (home's button, Escape there) closes the window as the desktop's close does.
  if (Input::quitRequested()) frame.quitRequested = true;
  frame.textInputWanted = Input::textInputWanted();
  frame.cursorHidden = Input::cursorHiddenWanted();
  view_.Draw(engine, frame.renderer);
  if (engine.activeScene().name() == GameManager::INGAME_SCENE) hud_.Draw(frame.renderer);
  if (renderer_ != &frame.renderer) prepared_.clear();  // images belong to their renderer
  renderer_ = &frame.renderer;
  // Uploading a finished picture takes well under a millisecond.
  warmer_.Drain(frame.renderer, 4, [this](const std::string& name, ImageId image) {
    if (image && !prepared_.count(name)) prepared_.emplace(name, image);
  });
  mirror();
  for (UiRoot* root : UiRoot::ActiveRoots())
    if (!root->sprites)
      root->sprites = [this](const std::string& name) {
        if (!renderer_) return ImageId{};
        if (auto it = prepared_.find(name); it != prepared_.end()) return it->second;
        return art_.Get(*renderer_, name);
      };
  UiRoot::DrawAll(frame.renderer);
  ServeScreenCaptures(frame.renderer);  // the frame as drawn, before it is shown
}

}  // namespace vt
