#pragma once
// The panels that close a play on the in-game canvas: the end panel (title,
// difficulty, stars, points, the best, hits, misses, best combo, the gold
// from stars and from pickups, replay and home) and the revive panel that
// opens it (the decision counter, the video and gold revives, and a way to
// decline).
namespace vt {

class GameObject;
class GameUI;
class ReviveUI;
struct InGameHud;

// Returns the end panel's object, hidden by the caller; fills hud.nextSong.
GameObject* BuildEndPanel(GameObject* canvas, GameUI* ui, InGameHud& hud);
ReviveUI* BuildRevivePanel(GameObject* canvas, GameObject* endPanel);

}  // namespace vt
