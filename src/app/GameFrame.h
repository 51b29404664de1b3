#pragma once
// One frame of the game's window, shared by the play command and the window
// tests: saves the settings when the window loses focus, runs the engine on
// the frame's input and real time, draws the scene from its camera, the
// play's overlay while the in-game scene is up, and every active canvas with
// the catalogue's pictures. Each picture is drawn once: the catalogue's are
// drawn ahead on a worker from the start (song covers first) and a few are
// handed to the renderer each frame, so scrolling the song list never waits
// for a cover; a picture asked for before its turn is drawn on the spot.
#include <map>
#include <string>

#include "app/PictureWarmer.h"
#include "app/scenes/PlayHud.h"
#include "platform/app/AppRunner.h"
#include "ui/art/ArtCache.h"
#include "ui/scene/SceneView.h"

namespace vt {

class GameSession;

class GameFrame {
 public:
  explicit GameFrame(GameSession& session);
  void operator()(FrameContext& frame);
  ArtCache& art() { return art_; }
  // Draws a picture ahead that the catalogue does not name (tools, benchmarks).
  void Prepare(const std::string& name, const ArtSpec& look) { warmer_.Prepare(name, look); }
  // Pictures shown so far, drawn ahead or on the spot.
  std::size_t pictureCount() const { return prepared_.size() + art_.imageCount(); }

 private:
  GameSession& session_;
  SceneView view_;
  PlayHud hud_;
  ArtCache art_;
  Renderer* renderer_ = nullptr;
  std::map<std::string, ImageId, std::less<>> prepared_;  // images of renderer_
  PictureWarmer warmer_;  // last: its drawings are dropped first
};

}  // namespace vt
