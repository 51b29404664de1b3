#pragma once
// The play's small overlay until the full in-game interface exists: points,
// combo, hearts, the song's progress, the start hint and the endless banner,
// read from the game manager and the scene each frame.
namespace vt {

class Renderer;

class PlayHud {
 public:
  void Draw(Renderer& renderer);
};

}  // namespace vt
