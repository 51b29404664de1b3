#pragma once
// One frame of the game's window, shared by the play command and the window
// tests: saves the settings when the window loses focus, runs the engine on
// the frame's input and real time, draws the scene from its camera, the
// play's overlay while the in-game scene is up, and every active canvas with
// the catalogue's pictures (drawn once each and cached; outside the play one
// not yet drawn is drawn ahead each frame, so no screen waits for a batch).
#include <string>
#include <vector>

#include "app/scenes/PlayHud.h"
#include "platform/app/AppRunner.h"
#include "platform/render/ArtCache.h"
#include "platform/render/SceneView.h"

namespace vt {

class GameSession;

class GameFrame {
 public:
  explicit GameFrame(GameSession& session);
  void operator()(FrameContext& frame);
  ArtCache& art() { return art_; }

 private:
  GameSession& session_;
  SceneView view_;
  PlayHud hud_;
  ArtCache art_;
  Renderer* renderer_ = nullptr;
  // Pictures not yet drawn, warmed one a frame outside the play.
  std::vector<std::string> warm_;
};

}  // namespace vt
