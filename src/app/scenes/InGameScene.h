#pragma once
// The in-game scene "InGame": camera, lanes, the node pools and spawner, the
// note conductor on the music-analysis component, scoring and hearts, the
// aircraft with its cross-hair and shots, the goal marker, effects, the start
// prompt and the endless banner, dressed with the equipped aircraft and node
// skin and the theme the game manager drew for this play. The scene plays
// `play`: its clip, its catalogue song (none for an own file); its replay and
// next-song exits hand new requests to the session's play start.
namespace vt {

class GameSession;
class Scene;
struct PlayRequest;

void BuildInGameScene(Scene& scene, GameSession& session, const PlayRequest& play);

// Templates the game manager instantiates by name (the themes' scenery);
// registered once per session.
void RegisterThemeTemplates(GameSession& session);

}  // namespace vt
