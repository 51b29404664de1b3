#pragma once
// The home scene "Home": the title panel with the start logic (MainUI), the
// song map (genre bar, recycled song list, mode picker), the information bar
// with its buttons and home music, the alert, the settings popup, a spinner
// while a chosen song's clip is decoded, and Escape going back. A chosen
// song's clip is handed to the session before the in-game scene loads.
// The loading scene "Loading" shows its bar and then loads "Home".
namespace vt {

class GameSession;
class Scene;

inline constexpr const char* HOME_SCENE = "Home";
inline constexpr const char* LOADING_SCENE = "Loading";

void BuildHomeScene(Scene& scene, GameSession& session);
void BuildLoadingScene(Scene& scene);

}  // namespace vt
