#pragma once
// What the in-game interface does not draw: the start hint until the player
// touches the screen, and the endless banner, read from the scene each frame.
namespace vt {

class Renderer;

class PlayHud {
 public:
  void Draw(Renderer& renderer);
};

}  // namespace vt
