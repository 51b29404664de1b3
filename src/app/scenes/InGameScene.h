#pragma once
// The in-game scene "InGame": camera, lanes, the node pools and spawner, the
// note conductor on the music-analysis component, scoring and hearts, the
// aircraft with its cross-hair and shots, the goal marker, effects, the start
// prompt and the endless banner, dressed with the equipped aircraft and node
// skin and the theme the game manager drew for this play.
namespace vt {

class GameSession;
class Scene;

void BuildInGameScene(Scene& scene, GameSession& session);

// Templates the game manager instantiates by name (the themes' scenery);
// registered once per session.
void RegisterThemeTemplates(GameSession& session);

}  // namespace vt
