#pragma once
// The way home from a play while the in-game interface has no exits of its
// own (no GameUI in the scene): a small HOME button in a corner during the
// play, and once the last heart is lost a "GAME OVER" card whose HOME button
// (or Escape) loads the home scene.
namespace vt {

class GameObject;

void AddPlayExit(GameObject* sceneRoot);

}  // namespace vt
